/*
 * Keeps the state of one move and sends each update either to the playing hooks or to the waiting
 * one. Start() sets the playing flag and OnFinishAndAbort() clears it, so overrides of either must
 * call the base. The links between moves let a follower see when the move before it has completed.
 */
#include "actors/moves/MoveBase.h"

#include <algorithm>

#include "actors/framework/ActorLogicBase.h"
#include "actors/moves/MovementSystemBase.h"
#include "engine/scene/Time.h"

using namespace engine;

MoveBase::MoveBase(MovementSystemBase& movementSystem)
    : _movementSystem(&movementSystem), _actorOwnerLog(movementSystem._pActorOwner()) {}

Ref<Animator> MoveBase::_pAnimator() const { return _movementSystem->_pAnimatorOwner(); }

bool MoveBase::_pHasAnimatorValid() const { return _movementSystem->_pHasAnimatorValid(); }

bool MoveBase::_pHasOwnerValid() const { return _actorOwnerLog && _actorOwnerLog->_pIsAlive(); }

void MoveBase::_pMoveNext(MoveBase* move) {
    // Null and repeated links are ignored. The back link is made here too, so callers set only
    // this side.
    if (!move || std::ranges::count(_movesNext, move) > 0) return;
    _movesNext.push_back(move);
    move->_pMovePrevious(this);
}

void MoveBase::_pMovePrevious(MoveBase* move) {
    if (move && std::ranges::count(_movesPrevious, move) == 0) _movesPrevious.push_back(move);
}

bool MoveBase::Start() {
    _timeSinceStart = 0;
    _isPlaying = true;
    _firstUpdatePlaying = true;
    return true;
}

void MoveBase::Abort() {
    if (_pCanAbort()) OnFinishAndAbort();
}

bool MoveBase::ShouldStart() {
    // The earlier move must still be playing when this is asked. A move with nothing before it
    // does not start unasked unless it overrides this.
    return std::ranges::any_of(_movesPrevious,
                               [](const MoveBase* move) { return move->_isPlaying && move->_pHasCompleted(); });
}

void MoveBase::Update() {
    if (!_isPlaying) return UpdateWaitingToStart();
    UpdatePlaying();
    _firstUpdatePlaying = false;
}

void MoveBase::FixedUpdate() {
    if (_isPlaying) FixedUpdatePlaying();
}

void MoveBase::LateUpdate() {
    if (_isPlaying) LateUpdatePlaying();
}

// Overrides must call this, or the time since the start stands still.
void MoveBase::UpdatePlaying() { _timeSinceStart += Time::Delta(); }
