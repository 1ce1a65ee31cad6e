/*
 * Drives a behaviour through its life under a brain. The three update calls pass the
 * _pShouldUpdate gate before they reach the subclass hooks, and Update also refreshes the cached
 * allegiance, positions and heading, which the fixed and late hooks then read as the last Update
 * left them. Pausing closes the gate, and Shutdown cuts the tie to the brain.
 */
#include "ai/behaviours/BehaveBase.h"

#include "actors/framework/ActorLogicBase.h"
#include "engine/base/Global.h"

using namespace engine;

namespace {

struct LiveBehaviours {
    int _nextIdBehave = 0;
    std::vector<BehaveBase*> _behaves;
};

}  // namespace

BehaveBase::BehaveBase() : _idBehave(Global<LiveBehaviours>()._nextIdBehave++) {
    Global<LiveBehaviours>()._behaves.push_back(this);
}

BehaveBase::~BehaveBase() {
    // At shutdown the list goes before the pool does.
    if (auto* live = FindGlobal<LiveBehaviours>()) std::erase(live->_behaves, this);
}

const std::vector<BehaveBase*>& BehaveBase::_pListBehaves() { return Global<LiveBehaviours>()._behaves; }

void BehaveBase::_pOwnerBrain(Ref<BrainActorBase> brain) {
    _ownerBrain = brain;
    // Subclasses that refuse neutral owners depend on this line: Update refreshes the allegiance
    // only past the gate, so from the initial NEUTRAL they would never start. A null brain leaves
    // the old value.
    if (brain) _ownerAllegiance = brain->_pAllegiance();
}

bool BehaveBase::_pShouldUpdate() const { return !_paused && _pHasOwner() && _pOwnerActor()->_pIsAlive(); }

void BehaveBase::Update() {
    if (!_pShouldUpdate()) return;
    _ownerAllegiance = _ownerBrain->_pAllegiance();
    // Save the old position before the next line replaces it.
    _ourPosLast = _ourPosCurrent;
    _ourPosCurrent = _ownerBrain->_pOurPos();
    _ourForward = _ownerBrain->_pOurForward();
    OnUpdate();
}

void BehaveBase::FixedUpdate() {
    if (_pShouldUpdate()) OnFixedUpdate();
}

void BehaveBase::LateUpdate() {
    if (_pShouldUpdate()) OnLateUpdate();
}

void BehaveBase::Pause() {
    _paused = true;
    OnPause();
}

void BehaveBase::UnPause() {
    _paused = false;
    OnUnPause();
}

void BehaveBase::Shutdown() {
    // The hook runs while the owner is still set, so that it can stop the actor.
    OnShutdown();
    _ownerBrain = nullptr;
    _paused = false;
}

void BehaveBase::Finish() {
    if (_ownerBrain) _ownerBrain->PopBehaviour(_pBehaviourType(), _type);
}

void BehaveBase::StopMovement() const {
    if (_ownerBrain) _ownerBrain->StopAllMovement();
}
