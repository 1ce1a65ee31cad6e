/*
 * Adds the riders' own conditions to the shared attack: where and from which movement a sword may
 * be swung, which hand it takes, and when a thrower gives up.
 */
#include "ai/behaviours/attacks/BehaveAttackBike.h"

#include "actors/moves/MovementSystemBike.h"
#include "actors/moves/SwipeMoves.h"
#include "actors/moves/ThrowMoves.h"

uint32_t BehaveAttackMelee::MoveHash() const { return MoveSwipeWithBuildUp::MOVE_STATIC_HASH; }

bool BehaveAttackMelee::IsGoodMoment() const {
    const MovementSystemBike* moves = _pActorBike()->_pMoveSysBike();
    if (moves && moves->_pIsDoingATaunt()) return false;
    // A rider at z 100 may strike at targets from z 94.5 to 105.5.
    if (std::abs(_ourPosCurrent.z - _ownerBrain->_pTargetInfo()._positionTarget.z) > Z_DIFF_MAX) return false;
    const int move = _ownerBrain->GetCurrentBehaviourIdFromType(eBType::MOVE);
    return move == eBehaviourProject::MOVE_TO_TARGET_OFFSET_WITH_FALLBACK && BehaveAttack::IsGoodMoment();
}

bool BehaveAttackMelee::Suits(const Weapon& weapon) const {
    // Sides are compared along the world's x axis, whatever the heading. A target at the same x
    // counts as left.
    return weapon._pLeftHanded() == (_ownerBrain->_pTargetInfo()._positionTarget.x <= _ourPosCurrent.x);
}

uint32_t BehaveAttackThrow::MoveHash() const { return MoveProjectileWithBuildUp::MOVE_STATIC_HASH; }

void BehaveAttackThrow::UpdateIdle() {
    // Return at once, since finishing has taken away the owner that the base version uses.
    if (!HasAmmo()) return SwitchToState(eState::A_FINISHED);
    BehaveAttack::UpdateIdle();
}
