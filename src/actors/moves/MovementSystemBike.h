/// The bike's movement system: its ten moves, and what they say about the rider.
#pragma once

#include "actors/moves/MovementSystemBase.h"

namespace engine {
template <class T>
class Type;
}
class ActorLogicBike;

/// Adds the hands that the current attack uses. A throw or the special attack leaves them set.
class MovementSystemProject : public MovementSystemBase {
public:
    using MovementSystemBase::MovementSystemBase;

    bool _pIsAttackingWithLeftHand() const { return _attackingWithLeftHand; }
    void _pIsAttackingWithLeftHand(bool value) { _attackingWithLeftHand = value; }
    bool _pIsAttackingWithRightHand() const { return _attackingWithRightHand; }
    void _pIsAttackingWithRightHand(bool value) { _attackingWithRightHand = value; }

private:
    bool _attackingWithLeftHand = false;
    bool _attackingWithRightHand = false;
};

class MovementSystemBike final : public MovementSystemProject {
public:
    static void Describe(engine::Type<MovementSystemBike>& type);

    explicit MovementSystemBike(engine::Ref<ActorLogicBase> owner);

    bool _pIsJumping() const override;
    /// False during a wind-up.
    bool _pIsAttacking() const override;
    bool _pIsWindingUpAttack() const;
    bool _pIsPlayingRangedAttackMove() const;
    bool _pIsDoingATrick() const;
    bool _pIsDoingATaunt() const;

    int GetMovePriority(uint32_t hashId) const override;
    std::string GetMoveNameFromHash(uint32_t hashId) const override;
    void Update() override;

private:
    void SetUpMoveChains() override;

    engine::Ref<ActorLogicBike> _owner;
};
