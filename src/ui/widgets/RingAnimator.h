/// A ring that again and again expands and fades after a pause.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

class RingAnimator : public engine::Component {
public:
    static void Describe(engine::Type<RingAnimator>& type);

private:
    void OnEnable() override;
    void OnFrame() override;
    void SetColour(engine::Color colour);

    engine::Ref<engine::Image> _innnerRing;
    engine::Ref<engine::Image> _outerRing;
    engine::Ref<engine::Image> _iconScaler;
    engine::Ref<engine::Image> _starBurst;
    // Growth on top of 1, so the default of 1.5 ends near a scale of 2.5; the icon's own scale
    // gains a quarter of it.
    float _scaleMax = 1.5f;
    float _scaleMaxPlus = 0.5f;
    float _animTime = 2;
    float _delayTime = 2;
    float _animTimer = 0;
    float _delayTimer = 0;
    // True while waiting; decides which of the two timers OnFrame advances.
    bool _doDelay = true;
};
