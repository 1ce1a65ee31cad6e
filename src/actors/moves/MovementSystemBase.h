/// Plays an actor's moves, one at a time, and queues those that must wait.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actors/framework/ActorFwd.h"
#include "engine/base/Ref.h"

namespace engine {
class Animator;
}
class MoveBase;

/// Made by name with CreateByName<MovementSystemBase, Ref<ActorLogicBase>>.
class MovementSystemBase : public engine::Object {
public:
    static constexpr const char* DEBUG_LOG_PREFIX = "MovementSystemBase - ";

    explicit MovementSystemBase(engine::Ref<ActorLogicBase> owner);
    ~MovementSystemBase() override;

    engine::Ref<engine::Animator> _pAnimatorOwner() const { return _animatorOwner; }
    void _pAnimatorOwner(engine::Ref<engine::Animator> animator) { _animatorOwner = animator; }
    engine::Ref<ActorLogicBase> _pActorOwner() const { return _actorOwner; }
    bool _pHasAnimatorValid() const { return static_cast<bool>(_animatorOwner); }
    bool _pIsPlayingAnyMove() const { return _moveActive != nullptr; }
    bool _pHasQueuedMoves() const { return !_moveQueue.empty(); }
    MoveBase* _pCurrentMove() const { return _moveActive; }
    /// INVALID_INT while idle.
    uint32_t _pCurrentMoveHash() const;
    bool IsPlayingMove(uint32_t hashId) const;

    virtual bool _pIsJumping() const = 0;
    virtual bool _pIsAttacking() const = 0;
    virtual int GetMovePriority(uint32_t hashId) const = 0;
    virtual std::string GetMoveNameFromHash(uint32_t hashId) const = 0;

    virtual void Initialise() {}
    /// True when the move started or is queued.
    virtual bool PlayMove(uint32_t hashId, bool abortCurrentIfPoss, bool queueOtherwise);
    void AddMoveToQueue(uint32_t hashId) { PlayMove(hashId, false, true); }
    /// False when the active move refuses.
    bool AbortCurrentMove();
    void ForceStopAllMoves();

    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    virtual void OnOwnerDeath() { ForceStopAllMoves(); }
    virtual void ShutDown() { ForceStopAllMoves(); }

    /// During a transition the state is still the one being left.
    bool IsInAnimatorState(int stateHash, int layerIndex) const;
    bool IsBlendingIntoState(int stateHash, int layerIndex) const;
    bool IsBlendingOutOfState(int stateHash, int layerIndex) const;
    bool IsBlendingOrInAnimatorState(int stateHash, int layerIndex) const;

protected:
    /// The constructor of the concrete class calls this.
    virtual void SetUpMoveChains() = 0;
    /// Of moves that want to start with equal priority, the one added first wins.
    void AddMoveChain(std::unique_ptr<MoveBase> first);

private:
    bool StartMoveChain(uint32_t hashId);
    void FindAndStartQueuedMove();
    void CheckShouldStarts();
    void UpdateCurrentChain();
    bool HasLayer(int layerIndex) const;

    MoveBase* _moveActive = nullptr;
    engine::Ref<engine::Animator> _animatorOwner;
    engine::Ref<ActorLogicBase> _actorOwner;
    std::vector<uint32_t> _moveQueue;
    std::vector<std::unique_ptr<MoveBase>> _moveChains;
};
