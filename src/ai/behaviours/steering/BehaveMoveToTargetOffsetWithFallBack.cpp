/*
 * Keeps a bike at its slot beside the target, judging on each update whether the slot's x lies
 * between the edges of the target's road. If not, the bike makes for the interim point and, once
 * close to it in z, for the fallback; when the slot is back on the road it returns by the interim
 * state too. Losing the target or its road leads back to MTTOWF_UNSET, where the bike cruises
 * until both offsets are set and it has road data of its own.
 */
#include "ai/behaviours/steering/BehaveMoveToTargetOffsetWithFallBack.h"

#include "actors/bike/ActorDataBike.h"
#include "ai/driving/BikeAvoidance.h"
#include "ride/controllers/ControllerSpecialMove.h"
#include "ride/road/RoadData.h"

using namespace engine;
using enum eSlotState;

bool BehaveMoveToTargetOffsetWithFallBack::_pHasMovementOffsetAndFallback() const {
    return _offset != Vector3::Zero() && _offsetFallback != Vector3::Zero();
}

bool BehaveMoveToTargetOffsetWithFallBack::_pHasTargetBike() const {
    const Ref<ActorLogicBase> target = Target();
    return target && ActorDataBike::GetRoadDataForBike(target->_pIdActor());
}

// The state is left alone, so a bike already under way heads for the new points from its next
// update.
void BehaveMoveToTargetOffsetWithFallBack::SetOffsetAndFallback(Vector3 offset, Vector3 offsetFallback) {
    _offset = offset;
    _offsetFallback = offsetFallback;
    // Still in the slot's own lane, so that the bike does not cut across the target.
    const Vector3 between = (offset + offsetFallback).Normalized() * ((offset.Length() + offsetFallback.Length()) / 2);
    // With a slot of (6, 0, 0) and a fallback of (0, 0, -8), the direction is (0.6, 0, -0.8) and
    // the mean length 7, so the interim point is (6, 0, -5.6).
    _offsetInterim = offset + Vector3(0, between.y, between.z);
}

void BehaveMoveToTargetOffsetWithFallBack::UpdateState() {
    if (_stateCurrent == MTTOWF_UNSET) {
        Cruise();
        if (_pHasMovementOffsetAndFallback() && _pBrainBike()->_pRoadData()) SwitchToState(MTTOWF_MOVING_TO_OFFSET);
        return;
    }
    // This guard has to precede the lookup below, whose result is dereferenced without a check of
    // its own.
    if (!_pHasTargetBike()) return SwitchToState(MTTOWF_UNSET);
    const Ref<ActorLogicBase> target = Target();
    const RoadData* road = ActorDataBike::GetRoadDataForBike(target->_pIdActor());

    const Vector3 origin = target->_pTargetPos();
    const float slotX = origin.x + _offset.x;
    const bool offsetIsOffTrack = slotX < road->_leftXCurrent || slotX > road->_rightXCurrent;
    switch (_stateCurrent) {
        case MTTOWF_MOVING_TO_OFFSET:
            if (offsetIsOffTrack) return SwitchToState(MTTOWF_MOVING_TO_INTERIM_POINT);
            return CalculateAndSetSteerValues(origin + _offset);
        case MTTOWF_MOVING_TO_INTERIM_POINT:
            if (!offsetIsOffTrack) return SwitchToState(MTTOWF_MOVING_TO_OFFSET);
            // Only z is compared, because the interim point has the slot's x, which is off the
            // road at this time.
            if (std::abs(OffsetTo(origin + _offsetInterim).z) <= _ownerBrain->_pArrivalRange()) {
                return SwitchToState(MTTOWF_MOVING_TO_FALLBACK);
            }
            return CalculateAndSetSteerValues(origin + _offsetInterim);
        default:
            // The fallback state: the way back starts with the interim state, which passes on to
            // the slot at the next update if there is still room.
            if (!offsetIsOffTrack) return SwitchToState(MTTOWF_MOVING_TO_INTERIM_POINT);
            return CalculateAndSetSteerValues(origin + _offsetFallback);
    }
}

void BehaveMoveToTargetOffsetWithFallBack::CalculateAndSetSteerValues(Vector3 aim) {
    if (ControllerSpecialMove::_pSpecialActive()) aim.z -= DIST_FALLBACK_SPECIAL;
    const Vector3 error = OffsetTo(aim);
    float steer = Response{DEAD_ZONE, DIST_MAX_STEER_HORIZ_INV, STEER_HORIZ_MAX}.To(error.x);
    const BikeAvoidance& neighbours = *_pBrainBike()->_pBikeAvoidance();
    // Steering towards the player's side is halved: an error of 15 gives 15 / 30 = 0.5, and 0.25
    // with the player on the right. A steer of 0 takes the right-hand test, where halving changes
    // nothing.
    if (steer < 0 ? neighbours._pPlayerOnLeft() : neighbours._pPlayerOnRight()) steer /= 2;
    SetSteerValues(aim, steer,
                   STEER_VERT_DEFAULT + Response{DEAD_ZONE, DIST_MAX_STEER_VERT_INV, STEER_VERT_VARIATION}.To(error.z));
}
