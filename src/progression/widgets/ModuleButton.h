/// One flat card in a list or a carousel.
#pragma once

#include "progression/WidgetParts.h"

class EffectPulse;
class MaterialModifier;
class Module;

class ModuleButton : public engine::Component {
public:
    static constexpr float IPHONE_X_SCALE = 0.8f;

    static void Describe(engine::Type<ModuleButton>& type);

    void Init(engine::Ref<Module> mod, int index = 0);
    float _pWidth() const;
    engine::Vector3 _pScale() const { return _scale; }
    /// The focused card is larger, and drawn over its neighbours.
    void HasFocus(bool v, bool init = false);
    /// Marks it as locked, in the selected slot or in another.
    void SetState();
    void SetPulse();
    void UpdateLevel();

    engine::Ref<engine::RectTransform> _rt;
    engine::Ref<Module> _mod;
    int _index = 0;

private:
    void OnWake() override;
    void ShowDescription();

    engine::Ref<MaterialModifier> _colorModifierBg;
    engine::Ref<MaterialModifier> _colorModifierIcon;
    engine::Ref<engine::Text> _descriptionLabel;
    engine::Ref<engine::Text> _nameLabel;
    engine::Ref<engine::Text> _levelLabel;
    engine::Ref<engine::SceneObject> _stateEquipped;
    engine::Ref<engine::SceneObject> _stateLocked;
    engine::Ref<engine::SceneObject> _stateSelected;
    engine::Ref<engine::Image> _card;
    engine::Ref<engine::Image> _frame;
    engine::Ref<engine::Image> _icon;
    engine::Ref<EffectPulse> _effectPulse;
    bool _hasFocus = false;
    bool _isSelected = false;
    engine::Vector3 _scale{1, 1, 1};
};
