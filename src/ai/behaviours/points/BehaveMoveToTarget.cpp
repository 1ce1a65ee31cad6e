/*
 * Alternates between standing and approaching, with a gap between the two thresholds so that the
 * actor does not flicker at the edge. While approaching, it renews the move order when the target
 * has strayed too far from the last ordered position or the actor has stopped.
 */
#include "ai/behaviours/points/BehaveMoveToTarget.h"

#include "actors/framework/ActorLogicBase.h"
#include "core/defines/GlobalDefines.h"

using enum eApproachState;

void BehaveMoveToTarget::UpdateState() {
    if (_stateCurrent == MTT_UNSET) return SwitchToState(MTT_STANDING);
    const bool hasTarget = _ownerBrain->_pHasTarget();
    const TargetInfo target = _ownerBrain->_pTargetInfo();
    if (_stateCurrent == MTT_STANDING) {
        // With the default range of 10, it sets off beyond 10 and stops below about 6.7; in
        // between it keeps doing what it was doing.
        if (hasTarget && target._distToTarget > _rangeToAimFor) SwitchToState(MTT_MOVING_TOWARDS);
    } else if (!hasTarget || target._distToTarget < _rangeToAimFor * GameDefines::GlobalDefines::TWO_THIRDS) {
        SwitchToState(MTT_STANDING);
    } else if ((target._actorTarget->_pPosition() - _posAtPathPlanTarget).LengthSquared() >= _replanDistSqrd ||
               (!_ownerBrain->_pIsMoving() && _timerState >= _cTimeBeforePathRePlan)) {
        // A missing target was ruled out above, so GiveOrder can read the target's position.
        GiveOrder();
    }
}

void BehaveMoveToTarget::SwitchToState(eState stateNew) {
    BehaveWithStates::SwitchToState(stateNew);
    if (stateNew != MTT_MOVING_TOWARDS) return StopMovement();
    GiveOrder();
}

void BehaveMoveToTarget::GiveOrder() {
    _posAtPathPlanTarget = _ownerBrain->_pTargetInfo()._actorTarget->_pPosition();
    _ownerBrain->IssueMoveOrder(_posAtPathPlanTarget, 1);
}
