/*
 * Works out from the z distance to the ride camera whether the actor is in view, and moves
 * position and rotation towards the last pose it was sent.
 */
#include "actors/framework/ActorVisualProject.h"

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "ride/cameras/ControllerCamera.h"

using namespace engine;

namespace {

constexpr float RemoteBlendRate = 9;  // per second

}  // namespace

void ActorVisualProject::OnFrame() {
    ActorVisualBase::OnFrame();
    _fraction += Time::Delta();
}

void ActorVisualProject::UpdateInCameraView() {
    const auto camera = ControllerCamera::_pCamera();
    const float ahead = camera ? _pPosition().z - camera->Owner()->Position().z : 0;
    // With the camera at z 100, an actor at 300 is in view and one at 350 is not. Without a camera
    // `ahead` is 0, which counts as out of view.
    _isInCameraViewPart = _isInCameraViewFull = ahead > 0 && ahead < CAMERA_FAR_DISTANCE;
}

void ActorVisualProject::OnOurUpdateMessage(Vector3 position, Quaternion rotation) {
    _posPackage = position;
    _rotPackage = rotation;
    _posOnPackage = _pPosition();
    _fraction = 0;
}

void ActorVisualProject::UpdatePositionFromNetwork() {
    _fraction += RemoteBlendRate * Time::Delta();
    Owner()->SetLocalPosition(Lerp(_posOnPackage, _posPackage, _fraction));
}

void ActorVisualProject::UpdateRotationFromNetwork() {
    // At 0.02 seconds a frame the turn is at most 7.2 degrees.
    Owner()->SetRotation(RotateTowards(Owner()->Rotation(), _rotPackage, ROT_MAX_DELTA_DEGREES * Time::Delta()));
}
