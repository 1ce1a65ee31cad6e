/// The base of the swipes and throws. They draw weapons and animate; hit boxes and projectiles deal the damage.
#pragma once

#include "actors/moves/MoveBike.h"
#include "engine/base/Event.h"

class Weapon;

class MoveAttack : public MoveBike {
public:
    // Of the player's sword.
    static engine::Event<>& _OnSwipeStarted();
    static engine::Event<>& _onSwipeEnd();

    MoveAttack(MovementSystemBase& movementSystem, uint32_t hashId, int priority, bool isMelee)
        : MoveBike(movementSystem, hashId, priority), _isMelee(isMelee) {}

    /// False during a wind-up.
    bool _pHasStartedAttack() const { return _hasStartedAttack; }
    bool _pHasCompleted() const override { return _hasCompleted; }
    bool Start() override;

protected:
    static void OnSwipeStarted() { _OnSwipeStarted()(); }
    static void OnSwipeEnded() { _onSwipeEnd()(); }

    void UpdatePlaying() final;
    /// The playing update of an attack that has neither completed nor lost its rider.
    virtual void UpdateAttack() = 0;
    void OnFinishAndAbort() override;

    /// The brain's weapon in use, if it is of this attack's kind.
    engine::Ref<Weapon> SuitableWeapon() const;
    /// The brain's cool-downs count from the stamp.
    void StampAttackTime();
    bool IsInAttackState(int stateHash) const;
    /// The attack starts when the rider reaches that state; says whether it has.
    bool AwaitAttackState(int stateHash);
    void CompleteWhenAtRest();

    bool _hasStartedAttack = false;
    bool _hasCompleted = false;

private:
    bool _isMelee;
};

/// An attack that holds a pose for the weapon's wind-up time first. A stun pauses it.
class MoveAttackWithBuildUp : public MoveAttack {
public:
    using MoveAttack::MoveAttack;

    bool Start() override;

protected:
    virtual void OnWindUpDone() {}
    virtual void UpdateStrike() {}
    void OnFinishAndAbort() override;

private:
    void UpdateAttack() final;

    float _timeBuildUp = 0;
    float _timerBuildUp = 0;
};
