#include "presentation/cameras/CameraShake.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"

using namespace engine;

void SimpleCameraShake::Describe(Type<SimpleCameraShake>& type) {
    type.Field("_camTransform", &SimpleCameraShake::_camTransform)
        .Field("_shakeIntensity", &SimpleCameraShake::_shakeIntensity)
        .Field("_decreaseFactor", &SimpleCameraShake::_decreaseFactor)
        .Field("_stableZ", &SimpleCameraShake::_stableZ)
        .Field("_hasFallOff", &SimpleCameraShake::_hasFallOff)
        .Method("TestShake", &SimpleCameraShake::TestShake);
}

void SimpleCameraShake::OnWake() {
    if (!_camTransform) _camTransform = Owner();
}

void SimpleCameraShake::Shake(float duration, float intensity, bool hasFallOff) {
    Shake(duration);
    _shakeIntensity = intensity;
    _hasFallOff = hasFallOff;
}

void SimpleCameraShake::OnFrame() {
    if (!_camTransform) return;
    if (_shakeDuration <= 0) {
        _shakeDuration = 0;
        return _camTransform->SetLocalPosition(_originalPos);
    }
    Vector3 offset = Random::InsideUnitSphere() * _shakeIntensity * (_hasFallOff ? _shakeDuration / _totalDuration : 1);
    if (_stableZ) offset.z = 0;
    _camTransform->SetLocalPosition(_originalPos + offset);
    _shakeDuration -= Time::Delta() * _decreaseFactor;
}

void CameraShake::Describe(Type<CameraShake>& type) {
    type.Field("CamerShakeAnimator", &CameraShake::CamerShakeAnimator).Method("ShakeCamera", &CameraShake::ShakeCamera);
}

void CameraShake::ShakeCamera() { CamerShakeAnimator->SetTrigger("CameraShakeTrigger"); }
