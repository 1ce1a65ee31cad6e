/// The base of a bike's moves.
#pragma once

#include "actors/moves/MoveBase.h"

class ActorLogicBike;
class BikeAvoidance;
class BrainBike;
class MovementSystemBike;

class MoveProject : public MoveBase {
public:
    using MoveBase::MoveBase;

    /// Called once, right after construction.
    virtual void InitialiseData() {}
};

class MoveBike : public MoveProject {
public:
    static constexpr int MOVE_PRIORITY_DEATH = 20;
    static constexpr int MOVE_PRIORITY_SPECIAL = 15;
    static constexpr int MOVE_PRIORITY_ATTACK = 10;
    static constexpr int MOVE_PRIORITY_TRICK = 5;

    MoveBike(MovementSystemBase& movementSystem, uint32_t hashId, int priority)
        : MoveProject(movementSystem), _hashId(hashId), _priority(priority) {}

    int _pPriority() const final { return _priority; }
    uint32_t _pHashId() const final { return _hashId; }

    engine::Ref<ActorLogicBike> _pOwner() const;
    BrainBike* _pBrain() const;
    MovementSystemBike* _pMoveSysBike() const;

protected:
    /// What the brain knows of the bikes alongside; null without one.
    const BikeAvoidance* Neighbours() const;
    void SetAttackingHands(bool left, bool right);
    /// These two do nothing once the rider is gone, as it may be when a move is cleaned up.
    void ResetTrigger(int trigger);
    void ClearBool(int parameter);

private:
    uint32_t _hashId;
    int _priority;
};
