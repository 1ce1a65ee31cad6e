/*
 * Takes an actor to a point with two state machines that share the Journey helper. Each waits in
 * its unset state until it has a point, gives the move order on entering the moving state, and
 * enters that state again when the actor stalls. The first is given its point from outside and
 * pops itself on arrival; the second asks the brain for its home.
 */
#include "ai/behaviours/points/BehaveMoveToPosition.h"

#include "actors/framework/ActorLogicBase.h"

using namespace engine;
using enum eToPositionState;
using enum eHomeState;

void BehaveMoveToPosition::InitialiseData() {
    BehaveWithStates::InitialiseData();
    if (_pHasOwner()) _healthOnStart = _pOwnerActor()->_pHealth();
}

void BehaveMoveToPosition::UpdateState() {
    // A change of health in either direction counts: starting at 100, both 90 and 110 end the
    // trip. This holds even before a point is set.
    const bool isDisturbed = (_finishOnDamage && _pOwnerActor()->_pHealth() != _healthOnStart) ||
                             (_finishOnThreat && _ownerBrain->_pHasTargetValid());
    if (isDisturbed || (_stateCurrent == MTP_MOVING && _ownerBrain->_pIsAtCurrentDestination())) {
        SwitchToState(MTP_FINISHED);
    } else if (_stateCurrent == MTP_UNSET ? _moveToPos != Vector3::Zero() : _journey.HasStalled(*_ownerBrain)) {
        SwitchToState(MTP_MOVING);
    }
}

void BehaveMoveToPosition::SwitchToState(eState stateNew) {
    BehaveWithStates::SwitchToState(stateNew);
    switch (stateNew) {
        // _moveToPos is kept here, so a behaviour that was covered sets off again when it resumes.
        case MTP_UNSET: return StopMovement();
        case MTP_MOVING: return _journey.Begin(*_ownerBrain, _moveToPos);
        // Forget the point before the pop, or the instance would carry it to its next user.
        case MTP_FINISHED: _moveToPos = Vector3::Zero(); return Finish();
    }
}

void BehaveReturnHome::UpdateState() {
    if (_stateCurrent == RH_UNSET) {
        _homePos = _ownerBrain->_pHomePosition();
        if (_homePos != Vector3::Zero()) SwitchToState(RH_MOVING);
    } else if (_stateCurrent == RH_MOVING) {
        // Arrival is tested before stalling, because an actor standing at its goal would otherwise
        // count as stalled and be sent off again.
        if (_ownerBrain->_pIsAtCurrentDestination()) return SwitchToState(RH_FINISHED);
        if (_journey.HasStalled(*_ownerBrain)) SwitchToState(RH_MOVING);
    }
}

void BehaveReturnHome::SwitchToState(eState stateNew) {
    BehaveWithStates::SwitchToState(stateNew);
    switch (stateNew) {
        // Clearing the point is harmless to a later resumption, since the unset state reads it
        // from the brain again.
        case RH_UNSET: _homePos = Vector3::Zero(); return StopMovement();
        case RH_MOVING: return _journey.Begin(*_ownerBrain, _homePos);
        case RH_FINISHED: return Arrive();
    }
}

void BehaveReturnHome::Arrive() {
    if (_destroyOnArrival) return _pOwnerActor()->ReturnActor();
    BrainActorBase& brain = *_ownerBrain;  // finishing takes the owner away
    Finish();
    // Comes after the pop, so that the default movement does not land on top of this behaviour.
    brain.PushBehaviour(eBehaviourCore::USE_DEFAULT, eBType::MOVE, false);
}
