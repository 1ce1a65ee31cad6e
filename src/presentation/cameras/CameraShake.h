/// Two ways to shake a camera: by random offsets, or by an animation.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

class SimpleCameraShake : public engine::Component {
public:
    static void Describe(engine::Type<SimpleCameraShake>& type);

    /// Keeps the last intensity and fall-off.
    void Shake(float duration) { _shakeDuration = _totalDuration = duration; }
    void Shake(float duration, float intensity, bool hasFallOff = false);
    void TestShake() { Shake(10); }

private:
    void OnWake() override;
    void OnEnable() override { _originalPos = _camTransform->LocalPosition(); }
    void OnFrame() override;

    engine::Ref<engine::SceneObject> _camTransform;  // its own object, when not set
    float _shakeDuration = 0;                        // seconds left
    float _shakeIntensity = 0.7f;
    float _decreaseFactor = 1;
    bool _stableZ = false;
    bool _hasFallOff = false;
    float _totalDuration = 0;
    engine::Vector3 _originalPos;
};

class CameraShake : public engine::Component {
public:
    static void Describe(engine::Type<CameraShake>& type);

    void ShakeCamera();

private:
    engine::Ref<engine::Animator> CamerShakeAnimator;
};
