/*
 * Drives a bike to the target's position plus an offset, and by way of a point in front of the
 * target when it has to change sides or the slot is off the road. UpdateState runs the step of the
 * current state, while SwitchToState adds what a change entails, such as stopping the bike or
 * finishing. When the slot is off the road the base class keeps its offset and waits in front
 * until there is room, whereas the hovering class flips the offset to the other side.
 */
#include "ai/behaviours/steering/BehaveMoveToTargetOffset.h"

#include "core/defines/GlobalDefines.h"
#include "core/math/MathHelper.h"

using namespace engine;
using enum eOffsetState;
using GameDefines::GlobalDefines;

namespace {
constexpr float DIST_LEVEL = 3;
}

void BehaveMoveToTargetOffset::_pOffset(Vector3 offset) {
    _offset = offset;
    // Restarts the approach from any state, which also stops the bike's present movement.
    SwitchToState(MTTO_MOVING_TO_DEST);
}

void BehaveMoveToTargetOffset::SwitchToState(eState stateNew) {
    BehaveWithStates::SwitchToState(stateNew);
    if (stateNew == MTTO_UNSET || stateNew == MTTO_MOVING_TO_DEST) StopMovement();
    if (stateNew == MTTO_FINISHED) Finish();
}

void BehaveMoveToTargetOffset::UpdateState() {
    if (_stateCurrent == MTTO_UNSET) return UpdateUnset();
    if (!_pHasTarget()) return SwitchToState(MTTO_UNSET);
    if (_stateCurrent == MTTO_MOVING_TO_DEST) return UpdateMovingToDest(Target()->_pPosition());
    if (_stateCurrent == MTTO_MOVING_TO_FRONT) return UpdateMovingToFront(Target()->_pPosition());
}

void BehaveMoveToTargetOffset::UpdateUnset() {
    Cruise();
    // A zero offset stands for none given, so the bike goes on cruising.
    if (_offset != Vector3::Zero()) SwitchToState(MTTO_MOVING_TO_DEST);
}

void BehaveMoveToTargetOffset::UpdateMovingToDest(Vector3 targetPos) {
    const Vector3 point = targetPos + _offset;
    if (std::abs(point.x) > WIDTH_ROAD) {
        OnOffsetOffRoad();
        return SwitchToState(MTTO_MOVING_TO_FRONT);
    }
    const Vector3 ourPos = _pOwnerActor()->_pPosition();
    // Both must hold: the bike is beside the target, and the slot is beside it too rather than
    // ahead or behind.
    const bool isLevel = GlobalDefines::IsApproximately(targetPos.z, ourPos.z, DIST_LEVEL) &&
                         GlobalDefines::IsApproximately(targetPos.z, point.z, DIST_LEVEL);
    // The straight way to the slot would now lead through the target. With the target at x = 0,
    // the bike at -4 and an offset of 5, the bike goes round the front.
    if (isLevel && MathHelper::OppositeSidesOfZero(ourPos.x - targetPos.x, _offset.x)) {
        return SwitchToState(MTTO_MOVING_TO_FRONT);
    }
    CalculateAndSetSteerValues(point);
}

void BehaveMoveToTargetOffset::UpdateMovingToFront(Vector3 targetPos) {
    const Vector3 front = targetPos + Vector3(0, 0, DIST_FRONT);
    if (OffsetTo(front).LengthSquared() <= MathHelper::Square(_ownerBrain->_pArrivalRange())) {
        if (std::abs(targetPos.x + _offset.x) < WIDTH_ROAD) return SwitchToState(MTTO_MOVING_TO_DEST);
        OnOffsetOffRoad();
    }
    CalculateAndSetSteerValues(front);
}

void BehaveMoveToTargetOffset::CalculateAndSetSteerValues(Vector3 aim) {
    const Vector3 error = OffsetTo(aim);
    SetSteerValues(aim, Response{DeadZone(), DIST_MAX_STEER_INV, STEER_HORIZ_MAX}.To(error.x),
                   STEER_VERT_DEFAULT + Response{DeadZone(), DIST_MAX_STEER_INV, STEER_VERT_VARIATION}.To(error.z));
}

void BehaveMoveFreeDriveHoverTarget::OnUpdate() {
    // While time stands still the whole step is skipped, so neither state nor steering changes.
    if (Time::Scale() != 0) BehaveMoveToTargetOffset::OnUpdate();
}

void BehaveMoveFreeDriveHoverTarget::UpdateUnset() {
    Cruise();
    // The difference is target minus bike, so a bike at x = 3 beside a target at 0 gets -3 and
    // takes the slot at +5, on its own side.
    if (_pHasTarget()) _pOffset({OffsetTo(Target()->_pPosition()).x <= 0 ? OFFSET : -OFFSET, 0, 1});
}
