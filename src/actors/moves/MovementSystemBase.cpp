/*
 * Plays at most one move at a time for its owner. With no move active, an update first serves the
 * queue, and only when that is empty asks each chain's first move whether it wants to start. An
 * active move is updated until it completes, or until one of its next moves takes over. Moves stay
 * in their chains between plays, and _moveActive merely points at the current one.
 */
#include "actors/moves/MovementSystemBase.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "actors/moves/MoveBase.h"
#include "core/defines/GlobalDefines.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"

using namespace engine;
using GameDefines::GlobalDefines;

MovementSystemBase::MovementSystemBase(Ref<ActorLogicBase> owner) : _actorOwner(owner) {}

MovementSystemBase::~MovementSystemBase() = default;

// Takes ownership of the first move. Only first moves can be found by hash in StartMoveChain().
void MovementSystemBase::AddMoveChain(std::unique_ptr<MoveBase> first) { _moveChains.push_back(std::move(first)); }

uint32_t MovementSystemBase::_pCurrentMoveHash() const {
    return _moveActive ? _moveActive->_pHashId() : GlobalDefines::INVALID_UID;
}

bool MovementSystemBase::IsPlayingMove(uint32_t hashId) const {
    return _moveActive && _moveActive->_pHashId() == hashId;
}

bool MovementSystemBase::PlayMove(uint32_t hashId, bool abortCurrentIfPoss, bool queueOtherwise) {
    // A move refused here is not queued, even with queueOtherwise set, and a current move that was
    // aborted to make room stays ended.
    if (!_moveActive || (abortCurrentIfPoss && AbortCurrentMove())) return StartMoveChain(hashId);
    // A move already waiting is not added twice, but the caller still gets true.
    if (queueOtherwise && std::ranges::count(_moveQueue, hashId) == 0) _moveQueue.push_back(hashId);
    return queueOtherwise;
}

bool MovementSystemBase::AbortCurrentMove() {
    if (!_moveActive) return true;
    if (!_moveActive->_pCanAbort()) return false;
    // The pointer is cleared before the call, so anything that the clean-up sets off sees no
    // active move and cannot end this one again.
    std::exchange(_moveActive, nullptr)->Abort();
    return true;
}

void MovementSystemBase::ForceStopAllMoves() {
    // Emptied first, so no queued move follows. Finish() is used because it also ends moves that
    // cannot be aborted.
    _moveQueue.clear();
    if (_moveActive) std::exchange(_moveActive, nullptr)->Finish();
}

void MovementSystemBase::Update() {
    if (!_actorOwner) return;
    // While a move is active, the queue waits and idle chains are not updated.
    if (_moveActive) return UpdateCurrentChain();
    if (_pHasQueuedMoves()) return FindAndStartQueuedMove();
    for (const auto& move : _moveChains) move->Update();
    CheckShouldStarts();
}

void MovementSystemBase::FixedUpdate() {
    if (_actorOwner && _moveActive) _moveActive->FixedUpdate();
}

void MovementSystemBase::LateUpdate() {
    if (_actorOwner && _moveActive) _moveActive->LateUpdate();
}

bool MovementSystemBase::StartMoveChain(uint32_t hashId) {
    const auto found = std::ranges::find(_moveChains, hashId, &MoveBase::_pHashId);
    if (found == _moveChains.end()) {
        Log::Warning(std::string(DEBUG_LOG_PREFIX) +
                     "StartMove - Move requested not present in dictionary. Move: " + GetMoveNameFromHash(hashId));
        return false;
    }
    // The move becomes active only after it has accepted, so a refusal leaves _moveActive as it
    // was.
    if (!(*found)->Start()) return false;
    _moveActive = found->get();
    return true;
}

// Call it only with something in the queue. With priorities 5, 10 and 10 waiting, it takes the
// second and leaves the others for later updates.
void MovementSystemBase::FindAndStartQueuedMove() {
    // Each priority is asked once: an unknown move warns once a scan. The oldest of equal priority wins.
    auto best = _moveQueue.begin();
    // The lowest int, so that any greater priority replaces it; failing that, the first entry
    // stands.
    int bestPriority = std::numeric_limits<int>::min();
    for (auto queued = _moveQueue.begin(); queued != _moveQueue.end(); ++queued) {
        const int priority = GetMovePriority(*queued);
        if (priority <= bestPriority) continue;
        bestPriority = priority;
        best = queued;
    }
    // Copied out because the erase invalidates the iterator. The entry goes before the start, so a
    // move that refuses is dropped rather than tried again.
    const uint32_t hashId = *best;
    _moveQueue.erase(best);
    StartMoveChain(hashId);
}

namespace {

/// Makes the move the best if it wants to start and outranks the best so far.
void Consider(MoveBase& move, MoveBase*& best) {
    // ShouldStart() is asked first, so it runs even for moves that cannot win, and may change
    // their state. On equal priority the earlier move stays.
    if (move.ShouldStart() && (!best || move._pPriority() > best->_pPriority())) best = &move;
}

}  // namespace

void MovementSystemBase::CheckShouldStarts() {
    MoveBase* best = nullptr;
    for (const auto& move : _moveChains) Consider(*move, best);
    if (best) StartMoveChain(best->_pHashId());
}

void MovementSystemBase::UpdateCurrentChain() {
    _moveActive->Update();
    if (!_moveActive) return;  // its update ended the owner
    if (!_moveActive->_pHasMovesNext()) {
        // Finished in the same update that completes it; a replacement is looked for on the next
        // one.
        if (_moveActive->_pHasCompleted()) std::exchange(_moveActive, nullptr)->Finish();
        return;
    }

    MoveBase* best = nullptr;
    for (MoveBase* next : _moveActive->_pMovesNext()) {
        // A next move is not playing yet, so this reaches its UpdateWaitingToStart().
        next->Update();
        Consider(*next, best);
    }
    if (!best) return;
    // Comes after the choice, because the default ShouldStart() needs the earlier move to be still
    // playing. The new move gets its first playing update on the next call.
    _moveActive->Finish();
    _moveActive = best;
    best->Start();
}

bool MovementSystemBase::HasLayer(int layerIndex) const {
    // Also covers a missing animator, so the state queries below answer false instead of reading
    // through null.
    return _animatorOwner && layerIndex < _animatorOwner->LayerCount();
}

bool MovementSystemBase::IsInAnimatorState(int stateHash, int layerIndex) const {
    // During a blend the current state is the one being left, so this stays true until the blend
    // ends.
    return HasLayer(layerIndex) && _animatorOwner->CurrentState(layerIndex).Is(stateHash);
}

bool MovementSystemBase::IsBlendingIntoState(int stateHash, int layerIndex) const {
    return HasLayer(layerIndex) && _animatorOwner->IsInTransition(layerIndex) &&
           _animatorOwner->NextState(layerIndex).Is(stateHash);
}

bool MovementSystemBase::IsBlendingOutOfState(int stateHash, int layerIndex) const {
    return IsInAnimatorState(stateHash, layerIndex) && _animatorOwner->IsInTransition(layerIndex);
}

bool MovementSystemBase::IsBlendingOrInAnimatorState(int stateHash, int layerIndex) const {
    // True from the start of the blend in until the blend out begins. A rider already leaving the
    // state no longer counts, unlike in IsInAnimatorState().
    return IsBlendingIntoState(stateHash, layerIndex) ||
           (IsInAnimatorState(stateHash, layerIndex) && !_animatorOwner->IsInTransition(layerIndex));
}
