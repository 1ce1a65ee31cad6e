#include "presentation/cameras/CameraBlend.h"

using namespace engine;

namespace TavrinEngine {

void CameraState::CopyFrom(Ref<Camera> camera) {
    _position = camera->Owner()->Position();
    _rotation = camera->Owner()->Rotation();
    _nearClip = camera->NearClip();
    _farClip = camera->FarClip();
    _fieldOfView = camera->FieldOfView();
}

void CameraState::CopyTo(Ref<Camera> camera) const {
    camera->Owner()->SetPosition(_position);
    camera->Owner()->SetRotation(_rotation);
    camera->SetNearClip(_nearClip);
    camera->SetFarClip(_farClip);
    camera->SetFieldOfView(_fieldOfView);
}

void CameraState::Lerp(const CameraState& start, const CameraState& end, float t) {
    _position = engine::Lerp(start._position, end._position, t);
    _rotation = Slerp(start._rotation, end._rotation, t);
    _nearClip = engine::Lerp(start._nearClip, end._nearClip, t);
    _farClip = engine::Lerp(start._farClip, end._farClip, t);
    _fieldOfView = engine::Lerp(start._fieldOfView, end._fieldOfView, t);
}

CameraBlend::CameraBlend(Ref<Camera> blendCamera, const CameraState& start, const CameraState& target, float duration,
                         Easing::EaseType easeType, std::function<void()> onComplete)
    : _blendCamera(blendCamera),
      _duration(duration),
      _easeType(easeType),
      _onComplete(std::move(onComplete)),
      _startState(start),
      _targetState(target),
      _blendState(start) {
    _blendState.CopyTo(_blendCamera);
}

void CameraBlend::Update(float dt) {
    _clock = std::min(_clock + dt, _duration);
    _blendState.Lerp(_startState, _targetState, Easing::Ease(_easeType, _clock, _duration, 0.0f, 1.0f));
    _blendState.CopyTo(_blendCamera);
    if (_clock >= _duration && _onComplete) _onComplete();
}

void CameraBlend::Update(Ref<Camera> target, float dt) {
    _targetState.CopyFrom(target);
    Update(dt);
}

}  // namespace TavrinEngine
