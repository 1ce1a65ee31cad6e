/// The moves that play air tricks: the plain jump trick, and the special attack, which has tricks of its own.
#pragma once

#include "actors/moves/MoveBike.h"

class MoveWithTricks : public MoveBike {
public:
    using MoveBike::MoveBike;

protected:
    void BeginTrick();
    /// Ends the trick on landing; true once the rider is back at rest.
    bool UpdateTrick();
    void OnFinishAndAbort() override;
};

class MoveJumpTrick final : public MoveWithTricks {
public:
    static constexpr uint32_t MOVE_STATIC_HASH = 602080561;
    static constexpr int MOVE_PRIORITY = MOVE_PRIORITY_TRICK;

    explicit MoveJumpTrick(MovementSystemBase& system) : MoveWithTricks(system, MOVE_STATIC_HASH, MOVE_PRIORITY) {}

    bool _pHasCompleted() const override { return _hasCompleted; }
    bool _pCanAbort() const override { return true; }
    bool ShouldStart() override;
    bool Start() override;

private:
    void UpdatePlaying() override;

    bool _hasCompleted = false;
};

/// Lets the player work the bike's blades while the special move lasts.
class MoveSpecial final : public MoveWithTricks {
public:
    static constexpr uint32_t MOVE_STATIC_HASH = 433128537;
    static constexpr int MOVE_PRIORITY = MOVE_PRIORITY_SPECIAL;

    enum class eSide { NONE, LEFT, RIGHT, BOTH };

    explicit MoveSpecial(MovementSystemBase& system) : MoveWithTricks(system, MOVE_STATIC_HASH, MOVE_PRIORITY) {}

    bool _pIsTricking() const { return _tricking; }
    /// Consumes the input module's action.
    bool _pAttackPressed() const;
    bool _pAttackLeft() const { return _targetSide == eSide::LEFT || _targetSide == eSide::BOTH; }
    bool _pAttackRight() const { return _targetSide == eSide::RIGHT || _targetSide == eSide::BOTH; }
    bool _pHasCompleted() const override;
    bool ShouldStart() override;
    bool Start() override;

private:
    void UpdatePlaying() override;
    void UpdateTargetSide();
    void AttackIfPossible();

    bool _tricking = false;
    eSide _targetSide = eSide::NONE;
};
