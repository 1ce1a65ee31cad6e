/*
 * Works out the wanted state on each update and switches only when it differs from the current
 * one. Entering a moving state gives an order; if the actor then stands still, the order is
 * repeated once the state's timer allows.
 */
#include "ai/behaviours/points/BehaveMoveWithinRange.h"

using enum eRangeState;

eRangeState BehaveMoveWithinRange::WantedState() const {
    if (_stateCurrent == MWR_UNSET || !_ownerBrain->_pHasTarget()) return MWR_STANDING;
    // With a range of 10 to 30 the middle is 20: an actor at 8 backs off until it is past 20, and
    // one at 32 closes in until it is below 20.
    const float distance = _ownerBrain->_pTargetInfo()._distToTarget;
    if (distance > _rangeMax) return MWR_MOVING_TOWARDS;
    if (distance < _rangeMin) return MWR_MOVING_AWAY;
    // Once on its way it goes on to the middle of the range.
    if (_stateCurrent == MWR_MOVING_TOWARDS && distance >= _rangeMid) return MWR_MOVING_TOWARDS;
    if (_stateCurrent == MWR_MOVING_AWAY && distance <= _rangeMid) return MWR_MOVING_AWAY;
    return MWR_STANDING;
}

void BehaveMoveWithinRange::UpdateState() {
    const eState wanted = WantedState();
    if (wanted != _stateCurrent) return SwitchToState(wanted);
    if (wanted != MWR_STANDING && !_ownerBrain->_pIsMoving() && _timerState >= _cTimeBeforePathRePlan) {
        GiveOrder(wanted);
    }
}

void BehaveMoveWithinRange::SwitchToState(eState stateNew) {
    BehaveWithStates::SwitchToState(stateNew);
    if (stateNew == MWR_UNSET || stateNew == MWR_STANDING) return StopMovement();
    GiveOrder(stateNew);
}

void BehaveMoveWithinRange::GiveOrder(eState state) {
    const TargetInfo target = _ownerBrain->_pTargetInfo();
    // Backing off aims at the far edge of the range: with the target at x 50 and the actor at x
    // 42, the goal is x 20. The middle is passed before that, which ends the move.
    const float standOff = state == MWR_MOVING_AWAY ? _rangeMax : 0;
    _ownerBrain->IssueMoveOrder(target._positionFloor - target._dirToTarget * standOff, 1);
}
