/*
 * Moves a camera rig along with a vehicle or object while a clip plays, and calls back once when
 * the clip is over. Both Play overloads note whom to follow and pass the starting point to Begin;
 * the late frame update then does the following.
 */
#include "ride/cameras/CinematicVehicleCam.h"

#include "actors/vehicles/ActorLogicVehicle.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/reflection/Type.h"
#include "engine/render/Camera.h"

using namespace engine;

void CinematicVehicleCam::Describe(Type<CinematicVehicleCam>& type) {
    type.Field("_camera", &CinematicVehicleCam::_camera).Field("_animation", &CinematicVehicleCam::_animation);
}

void CinematicVehicleCam::Play(Ref<ActorLogicVehicle> actor, Ref<AnimationClip> clip, Vector3 lookAtOffset,
                               std::function<void()> onComplete) {
    _actor = actor;
    _target = actor->Owner();
    Begin(actor->_pTargetPos(), clip, lookAtOffset, std::move(onComplete));
}

void CinematicVehicleCam::Play(Ref<SceneObject> target, Ref<AnimationClip> clip, Vector3 lookAtOffset,
                               std::function<void()> onComplete) {
    _target = target;
    Begin(target->Position(), clip, lookAtOffset, std::move(onComplete));
}

void CinematicVehicleCam::Begin(Vector3 point, Ref<AnimationClip> clip, Vector3 lookAtOffset,
                                std::function<void()> onComplete) {
    _lookAtOffset = lookAtOffset;
    _onAnimComplete = std::move(onComplete);
    Owner()->SetPosition(point);
    if (clip) {
        _animation->AddClip(clip, clip->Name());
        _animation->Play(clip->Name());
        // Applies the clip's pose now, so that the first LookAt aims from where the clip puts the
        // camera.
        _animation->Sample();
    }
    _camera->Owner()->LookAt(point + _lookAtOffset);
    // Set without a clip too: the next late frame that finds nothing playing still calls
    // onComplete.
    _doCheckForAnimComplete = true;
}

void CinematicVehicleCam::OnLateFrame() {
    if (!_target) return;
    const Vector3 point = _actor ? _actor->_pTargetPos() : _target->Position();
    Owner()->SetPosition(point);
    if (_animation->IsAnyPlaying()) {
        _camera->Owner()->LookAt(point + _lookAtOffset);
    } else if (std::exchange(_doCheckForAnimComplete, false)) {
        _actor = nullptr;
        // The callback is taken out before it runs, so it runs once and may itself call Play with
        // a new one.
        if (const auto onComplete = std::exchange(_onAnimComplete, nullptr)) onComplete();
    }
}
