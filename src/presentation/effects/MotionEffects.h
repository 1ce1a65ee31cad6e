/// A pulse and a spin, for cards and buttons.
#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

class EffectPulse : public engine::Component {
public:
    static constexpr float SCALE_ANIM_DURATION = 0.4f;  // seconds, each way

    static void Describe(engine::Type<EffectPulse>& type);

    void StartEffect();

    float _startScale = 1;
    float _scale = 1.25f;

private:
    void OnFrame() override;
    float Progress() const;

    bool _scaleUp = false;
    bool _scaleDown = false;
    float _scaleStartTime = -engine::Infinity;
};

/// Turns about its own z.
class EffectRotate : public engine::Component {
public:
    ENGINE_NESTED_ENUM(_EDirection, FORWARD, BACKWARD);

    static void Describe(engine::Type<EffectRotate>& type);

    void StartEffect() { _rotate = true; }
    void StopEffect() { _rotate = false; }

private:
    void OnFrame() override;

    bool _rotate = true;
    float _velocity = 1.25f;  // degrees per second
    _EDirection _direction = _EDirection::FORWARD;
};
