/// A camera's recorded pose and lens, and an eased blend between two such records.
#pragma once

#include <functional>

#include "core/math/Easing.h"
#include "engine/render/Camera.h"

namespace TavrinEngine {

struct CameraState {
    CameraState() = default;
    CameraState(engine::Ref<engine::Camera> camera) { CopyFrom(camera); }

    void CopyFrom(engine::Ref<engine::Camera> camera);
    void CopyFrom(const CameraState& state) { *this = state; }
    void CopyTo(engine::Ref<engine::Camera> camera) const;
    /// Becomes the blend of the two; t is clamped.
    void Lerp(const CameraState& start, const CameraState& end, float t);

    engine::Vector3 _pPosition() const { return _position; }
    void _pPosition(engine::Vector3 value) { _position = value; }
    engine::Quaternion _pRotation() const { return _rotation; }
    void _pRotation(engine::Quaternion value) { _rotation = value; }
    float _pNearClip() const { return _nearClip; }
    void _pNearClip(float value) { _nearClip = value; }
    float _pFarClip() const { return _farClip; }
    void _pFarClip(float value) { _farClip = value; }
    float _pFieldOfView() const { return _fieldOfView; }
    void _pFieldOfView(float value) { _fieldOfView = value; }

private:
    engine::Vector3 _position;
    engine::Quaternion _rotation;
    float _nearClip = 0;
    float _farClip = 0;
    float _fieldOfView = 0;
};

class CameraBlend {
public:
    /// Puts the camera in the start state at once.
    CameraBlend(engine::Ref<engine::Camera> blendCamera, const CameraState& start, const CameraState& target,
                float duration, Easing::EaseType easeType, std::function<void()> onComplete);

    /// The callback runs in every update from the end of the blend on.
    void Update(float dt);
    /// Follows a moving target.
    void Update(engine::Ref<engine::Camera> target, float dt);

private:
    engine::Ref<engine::Camera> _blendCamera;
    float _duration;
    Easing::EaseType _easeType;
    std::function<void()> _onComplete;
    CameraState _startState;
    CameraState _targetState;
    CameraState _blendState;
    float _clock = 0;
};

}  // namespace TavrinEngine
