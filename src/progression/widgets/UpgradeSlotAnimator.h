/// Pulses a ring around an equip slot, with a sheen that passes while it grows.
#pragma once

#include "progression/WidgetParts.h"

class UpgradeSlotAnimator : public engine::Component {
public:
    static void Describe(engine::Type<UpgradeSlotAnimator>& type);

    void ShowSheen();
    void HideSheen();

    engine::Ref<engine::SceneObject> _ringTrans;

private:
    void OnEnable() override;
    void OnFrame() override;

    std::vector<engine::Ref<engine::Sprite>> _sheenAnims;
    engine::Ref<engine::Image> _sheenImage;
    float _animTime = 0.75f;  // seconds
    float _maxScale = 0.15f;
    float _animTimer = 0;
    int _animDir = 1;
};
