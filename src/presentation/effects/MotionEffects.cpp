/*
 * Drives a pulse in scale and a steady turn from the per-frame callback. StartEffect sets flags
 * and a start time, and OnFrame works out the scale from the clock, so the pulse passes through
 * up, down and idle whatever the frame rate.
 */
#include "presentation/effects/MotionEffects.h"

#include "core/math/Easing.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"

using namespace engine;

void EffectPulse::Describe(Type<EffectPulse>& type) {
    type.Field("_startScale", &EffectPulse::_startScale)
        .Field("_scale", &EffectPulse::_scale)
        .Method("StartEffect", &EffectPulse::StartEffect);
}

void EffectPulse::StartEffect() {
    _scaleUp = true;
    _scaleDown = false;
    _scaleStartTime = Time::Now();
}

// From 0 to 1: 0.1 s into a 0.4 s stage gives 0.25, and a late frame is held at 1.
float EffectPulse::Progress() const { return Clamp01((Time::Now() - _scaleStartTime) / SCALE_ANIM_DURATION); }

void EffectPulse::OnFrame() {
    const auto scaleBetween = [this](Easing::EaseType easing, float from, float to) {
        Owner()->SetLocalScale(Vector3::One() * Easing::Ease(easing, Progress(), 1, from, to));
    };
    if (_scaleUp) {
        scaleBetween(Easing::EaseType::EaseOutBack, _startScale, _scale);
        if (Progress() < 1) return;
        _scaleUp = false;
        _scaleDown = true;
        _scaleStartTime = Time::Now();
    }
    // Not an else: the way down begins in the same frame that ends the way up, on the clock just
    // reset.
    if (_scaleDown) {
        scaleBetween(Easing::EaseType::EaseInOut, _scale, _startScale);
        _scaleDown = Progress() < 1;
    }
}

void EffectRotate::Describe(Type<EffectRotate>& type) {
    type.Field("_rotate", &EffectRotate::_rotate)
        .Field("_velocity", &EffectRotate::_velocity)
        .Field("_direction", &EffectRotate::_direction)
        .Method("StartEffect", &EffectRotate::StartEffect)
        .Method("StopEffect", &EffectRotate::StopEffect);
}

void EffectRotate::OnFrame() {
    if (_rotate) Owner()->Rotate({0, 0, (_direction == _EDirection::FORWARD ? _velocity : -_velocity) * Time::Delta()});
}
