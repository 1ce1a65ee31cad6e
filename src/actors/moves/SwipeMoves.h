/// The sword attacks.
#pragma once

#include "actors/moves/MoveAttack.h"

/// A swipe without a wind-up.
class MoveSwipe final : public MoveAttack {
public:
    static constexpr uint32_t MOVE_STATIC_HASH = 298386336;
    static constexpr int MOVE_PRIORITY = MOVE_PRIORITY_ATTACK;

    enum class eSide { LEFT, RIGHT, BOTH };

    explicit MoveSwipe(MovementSystemBase& system) : MoveAttack(system, MOVE_STATIC_HASH, MOVE_PRIORITY, true) {}

    bool Start() override;

private:
    void UpdateAttack() override;
    void OnFinishAndAbort() override;

    eSide _side = eSide::RIGHT;
};

/// The swipe that the player and the enemies use.
class MoveSwipeWithBuildUp final : public MoveAttackWithBuildUp {
public:
    static constexpr uint32_t MOVE_STATIC_HASH = 1398999025;
    static constexpr int MOVE_PRIORITY = MOVE_PRIORITY_ATTACK;

    using eSide = MoveSwipe::eSide;

    explicit MoveSwipeWithBuildUp(MovementSystemBase& system)
        : MoveAttackWithBuildUp(system, MOVE_STATIC_HASH, MOVE_PRIORITY, true) {}

    bool Start() override;

private:
    void UpdateStrike() override;
    void OnFinishAndAbort() override;

    eSide _side = eSide::RIGHT;
    bool _drawnSwords = false;
};

/// The player's swipe to both sides, which lasts as long as the special move.
class MoveDoubleSwipe final : public MoveAttack {
public:
    static constexpr uint32_t MOVE_STATIC_HASH = 898172513;
    static constexpr int MOVE_PRIORITY = MOVE_PRIORITY_SPECIAL;

    explicit MoveDoubleSwipe(MovementSystemBase& system) : MoveAttack(system, MOVE_STATIC_HASH, MOVE_PRIORITY, true) {}

    bool Start() override;

private:
    void UpdateAttack() override;
    void OnFinishAndAbort() override;
};
