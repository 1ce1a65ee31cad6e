/// A move: a small state object that drives the rider's animator and reports when it has completed.
#pragma once

#include <cstdint>
#include <vector>

#include "actors/framework/ActorFwd.h"
#include "engine/base/Ref.h"

namespace engine {
class Animator;
}
class MovementSystemBase;

// Start() begins a play, and Finish() or Abort() ends it; the object remains and can be started
// again. The movement system calls these and the updates, and derived moves fill in the protected
// hooks.
class MoveBase {
public:
    static constexpr const char* DEBUG_LOG_PREFIX = "MoveBase - ";

    explicit MoveBase(MovementSystemBase& movementSystem);
    // Moves are linked to each other by plain pointers, which a copy would not match.
    MoveBase(const MoveBase&) = delete;
    virtual ~MoveBase() = default;

    MovementSystemBase* _pMoveSys() const { return _movementSystem; }
    engine::Ref<engine::Animator> _pAnimator() const;
    bool _pIsPlaying() const { return _isPlaying; }
    float _pTimeSinceStart() const { return _timeSinceStart; }
    bool _pShouldStart() { return ShouldStart(); }

    // A move with next moves ends only by handing over to one of them.
    const std::vector<MoveBase*>& _pMovesNext() const { return _movesNext; }
    // Such a move stays active after completing, until a next move wants to start.
    bool _pHasMovesNext() const { return !_movesNext.empty(); }
    void _pMoveNext(MoveBase* move);
    void _pMovePrevious(MoveBase* move);

    virtual bool _pAllowsMovement() const { return false; }
    virtual bool _pAllowsOrientation() const { return false; }
    virtual bool _pAllowsInput() const { return false; }
    virtual bool _pHasCompleted() const { return false; }
    // False makes Abort() do nothing; Finish() does not ask.
    virtual bool _pCanAbort() const { return false; }
    // The order matters: the animator check goes through the movement system, so that pointer is
    // tested first.
    virtual bool _pSystemsCheckFull() const { return _pHasOwnerValid() && _pHasMoveSysValid() && _pHasAnimatorValid(); }
    virtual bool _pHasMoveSysValid() const { return _movementSystem != nullptr; }
    virtual bool _pHasAnimatorValid() const;
    virtual bool _pHasOwnerValid() const;
    // The higher number wins when several moves want to start or are queued.
    virtual int _pPriority() const = 0;
    virtual uint32_t _pHashId() const = 0;

    // False means refused, and the movement system then does not make a chain's first move active.
    virtual bool Start();
    virtual void Finish() { OnFinishAndAbort(); }
    virtual void Abort();
    /// Whether it wants to start unasked.
    virtual bool ShouldStart();

    void Update();
    void FixedUpdate();
    void LateUpdate();

protected:
    virtual void UpdatePlaying();
    virtual void FixedUpdatePlaying() {}
    virtual void LateUpdatePlaying() {}
    // Called through Update() while the move is not playing, both for idle chains and for the next
    // moves of the active one.
    virtual void UpdateWaitingToStart() {}
    /// Once for each play, however it ends.
    virtual void OnFinishAndAbort() { _isPlaying = false; }

    MovementSystemBase* _movementSystem;
    engine::Ref<ActorLogicBase> _actorOwnerLog;
    // True during the first UpdatePlaying() of each play; Update() clears it afterwards.
    bool _firstUpdatePlaying = true;

private:
    bool _isPlaying = false;
    float _timeSinceStart = 0;
    // Both lists point at moves that they do not own.
    std::vector<MoveBase*> _movesNext;
    std::vector<MoveBase*> _movesPrevious;
};
