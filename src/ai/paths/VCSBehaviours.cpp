/*
 * Runs a walk as two state machines that hand over to each other through the VcsInfo. Standing at
 * a node lasts a random time, then picks the next node and pushes the behaviour named by the link.
 * Travelling goes to the current node and there either picks the next node itself or pushes the
 * node's own behaviour. When no node or behaviour follows, Finish tells the brain to exit the
 * walk.
 */
#include "ai/paths/VCSBehaviours.h"

#include "ai/paths/PathNode.h"
#include "engine/math/Random.h"

using namespace engine;
using enum eAtNodeState;
using enum eLinkState;

void VCSBehaveBase::Finish() {
    if (_ownerBrain) _ownerBrain->VogonConstructorScriptExit();
    BehaveBase::Finish();
}

bool VCSBehaveBase::MoveOnToNextNode() {
    VcsInfo& walk = *_vcsInfo;
    const Ref<PathNode> next =
        walk._pathNodeCurrent->GetRandomNextNodeWithLink(false, walk._pathNodePrevious, walk._nodeLinkCurrent);
    // The node just left becomes the previous one, which the next search uses to avoid turning
    // back. At a dead end both stay as they are.
    if (next) walk._pathNodePrevious = std::exchange(walk._pathNodeCurrent, next);
    return next != nullptr;
}

void VCSBehaveAtNodeDefault::UpdateState() {
    if (_stateCurrent == VCS_AND_UNSET) return SwitchToState(VCS_AND_STANDING);
    if (_stateCurrent == VCS_AND_STANDING && _timerState >= _timeAtNode) SwitchToState(VCS_AND_LEAVENODE);
}

void VCSBehaveAtNodeDefault::SwitchToState(eState stateNew) {
    BehaveWithStates::SwitchToState(stateNew);
    switch (stateNew) {
        case VCS_AND_UNSET: return StopMovement();
        case VCS_AND_STANDING:
            _timeAtNode = Random::Range(_pPathNode()->_stopTimeMin, _pPathNode()->_stopTimeMax);
            return;
        case VCS_AND_LEAVENODE:
            // The order matters: MoveOnToNextNode stores the link whose behaviour is then pushed.
            if (MoveOnToNextNode() &&
                _ownerBrain->VogonConstructorScriptPushBehaviour(_pPathNodeLink()->_traverseLinkBehaviour, true)) {
                return;
            }
            return SwitchToState(VCS_AND_FINISHED);
        case VCS_AND_FINISHED: return Finish();
    }
}

void VCSBehaveTraverseLinkDefault::UpdateState() {
    if (_stateCurrent == VCS_TLD_UNSET) {
        _moveToPos = _pPathNode()->_pWorldPos();
        // Zero stands for no destination, so the state stays unset and the position is read again
        // on the next update.
        if (_moveToPos != Vector3::Zero()) SwitchToState(VCS_TLD_MOVING);
    } else if (_stateCurrent == VCS_TLD_MOVING) {
        if (_ownerBrain->_pIsAtCurrentDestination()) return SwitchToState(VCS_TLD_ARRIVEATNODE);
        if (MustWait()) return SwitchToState(VCS_TLD_WAITING_ON_THREAT);
        // Entering the same state again begins a new journey to the same place.
        if (_journey.HasStalled(*_ownerBrain)) SwitchToState(VCS_TLD_MOVING);
    } else if (_stateCurrent == VCS_TLD_WAITING_ON_THREAT && !MustWait()) {
        SwitchToState(VCS_TLD_MOVING);
    }
}

void VCSBehaveTraverseLinkDefault::SwitchToState(eState stateNew) {
    BehaveWithStates::SwitchToState(stateNew);
    switch (stateNew) {
        case VCS_TLD_UNSET: _moveToPos = Vector3::Zero(); return StopMovement();
        case VCS_TLD_MOVING: return _journey.Begin(*_ownerBrain, _moveToPos);
        case VCS_TLD_ARRIVEATNODE: return FinishLink();
        case VCS_TLD_FINISHED: return Finish();
        case VCS_TLD_WAITING_ON_THREAT: return StopMovement();
    }
}

void VCSBehaveTraverseLinkDefault::FinishLink() {
    _vcsInfo->_nodeLinkCurrent = nullptr;
    if (!_pPathNode()->_pShouldStopAtNode()) {
        // Unset rather than moving, because _moveToPos still holds the node just reached and only
        // the unset state reads the new one.
        SwitchToState(MoveOnToNextNode() ? VCS_TLD_UNSET : VCS_TLD_FINISHED);
    } else if (!_ownerBrain->VogonConstructorScriptPushBehaviour(_pPathNode()->_atNodeBehaviour, true)) {
        SwitchToState(VCS_TLD_FINISHED);
    }
}
