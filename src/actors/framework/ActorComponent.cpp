/*
 * Derives an actor's velocity and speed from the change in position since the last remembered
 * pose, so the pose must be remembered again after each measurement.
 */
#include "actors/framework/ActorComponent.h"

#include "core/defines/GlobalDefines.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace TavrinActor {

bool ActorComponent::_pIsMoving() const {
    return !GameDefines::GlobalDefines::IsApproximately(_pVelocity(), Vector3::Zero(), VectorEpsilon);
}

void ActorComponent::HandleFirstUpdate() {
    if (std::exchange(_firstUpdate, false)) RememberPose();
}

void ActorComponent::MeasureVelocity() {
    // Avoids dividing by zero; 2 units in 0.5 seconds give a speed of 4.
    if (Time::Delta() == 0) return;
    _actorVelocity = (_pPosition() - _actorLastPos) / Time::Delta();
    _speedCurrent = _actorVelocity.Length();
}

void ActorComponent::RememberPose() {
    _actorLastPos = _pPosition();
    _actorLastForward = _pForward();
}

}  // namespace TavrinActor
