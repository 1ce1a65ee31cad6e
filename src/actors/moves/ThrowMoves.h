/// The star throws and mine drops. An event of the rider's clip releases the projectile.
#pragma once

#include "actors/moves/MoveAttack.h"

/// A throw without a wind-up.
class MoveProjectile final : public MoveAttack {
public:
    static constexpr uint32_t MOVE_STATIC_HASH = 702219689;
    static constexpr int MOVE_PRIORITY = MOVE_PRIORITY_ATTACK;
    static constexpr float DOTPROD_TO_USE_VERTICAL_ANIMS = 0.707f;

    /// The values are those of the animator's "ThrowDir".
    enum class eSide { FORWARD, BACK, LEFT, RIGHT };

    explicit MoveProjectile(MovementSystemBase& system) : MoveAttack(system, MOVE_STATIC_HASH, MOVE_PRIORITY, false) {}

    bool Start() override;

private:
    void UpdateAttack() override;
    void OnFinishAndAbort() override;

    int _animState = 0;
};

/// The throw that the player and the enemies use.
class MoveProjectileWithBuildUp final : public MoveAttackWithBuildUp {
public:
    static constexpr uint32_t MOVE_STATIC_HASH = 2178419194;
    static constexpr int MOVE_PRIORITY = MOVE_PRIORITY_ATTACK + 2;
    static constexpr float DOTPROD_TO_USE_VERTICAL_ANIMS = 0.737f;

    using eSide = MoveProjectile::eSide;

    explicit MoveProjectileWithBuildUp(MovementSystemBase& system)
        : MoveAttackWithBuildUp(system, MOVE_STATIC_HASH, MOVE_PRIORITY, false) {}

    bool Start() override;

private:
    void OnWindUpDone() override;
    void OnFinishAndAbort() override;
    int BuildUpTrigger() const;

    bool _mine = false;
};
