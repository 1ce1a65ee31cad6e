/*
 * Each update refreshes the want and force flags by which the tactic chooses a region, then picks
 * the attack for the region the bike holds at that time. The flags are set before the check for a
 * playing move, so they stay current even while a move bars a change of attack. ConsiderRetreat
 * has to run before the force flags are worked out, because each of them combines a want with the
 * retreat decision.
 */
#include "ai/behaviours/roots/BehaveRootBikeArmed.h"

#include <algorithm>

#include "actors/moves/MovementSystemBase.h"
#include "actors/weapons/Weapon.h"
#include "ai/squads/SquadBikers.h"
#include "engine/math/Random.h"

using namespace engine;
using namespace eBehaviourProject;
using GameDefines::eWeaponType;

void BehaveRootBikeArmed::ConsiderRetreat() {
    const ActorLogicBase& bike = *_pOwnerActor();
    if (!RETREAT_SHOULD_CONSIDER || _hasConsideredRetreat) return;
    if (bike._pHealthNormalised() > RETREAT_HEALTH_TO_CONSIDER) return;
    // Set before the draw, so a rider draws once until InitialiseData clears the flag. A health of
    // exactly 0.4 is already low enough to get here.
    _hasConsideredRetreat = true;
    _wantsRetreat = Random::Value() <= RETREAT_CHANCE;
    if (const auto squad = bike._pSquad().As<SquadBikers>(); squad && _wantsRetreat) squad->TriggerMemberPosReCalc();
}

bool BehaveRootBikeArmed::IsRangedWeaponInRange(eWeaponType type) const {
    if (!_ownerBrain->_pHasTargetValid()) return false;
    const float distance = _ownerBrain->_pTargetInfo()._distToTarget;
    // Empty weapon slots are skipped, and a distance exactly on either limit counts as in range.
    return std::ranges::any_of(_pActorBike()->_pWeaponsRanged(), [&](Ref<Weapon> weapon) {
        return weapon && (type == eWeaponType::ANY || weapon->_pTypeWeapon() == type) &&
               weapon->_pRangeMin() <= distance && distance <= weapon->_pRangeMax();
    });
}

bool BehaveRootBikeArmed::IsFreeToChangeAttack() const {
    const MovementSystemBase* moves = _pOwnerActor()->_pMovementSystem();
    return moves && !moves->_pIsPlayingAnyMove();
}

bool BehaveRootBikeArmed::ChangeAttack(int behaviour) {
    if (_ownerBrain->GetCurrentBehaviourIdFromType(eBType::ATTACK) == behaviour) return false;
    _ownerBrain->PushBehaviour(behaviour, eBType::ATTACK, true);
    return true;
}

void BehaveRootBikeRangeIfPoss::UpdateAttacking() {
    _wantsRangedCombat = _pActorBike()->_pCouldUseStars();
    ConsiderRetreat();
    _forceRangedCombat = _wantsRangedCombat && _wantsRetreat;
    if (!IsFreeToChangeAttack()) return;

    // Any region but MELEE lets this rider throw, and a forced throw ignores the region. With
    // nothing in range it takes the sword even while it wants to retreat.
    const bool wouldThrow = (_wantsRangedCombat && _region != Region::MELEE) || _forceRangedCombat;
    ChangeAttack(wouldThrow && IsRangedWeaponInRange(eWeaponType::ANY) ? ATTACK_RANGED : ATTACK_MELEE);
}

void BehaveRootBikeAllAttackTypes::UpdateAttacking() {
    _wantsRangedCombat = _pActorBike()->_pCouldUseStars();
    _wantsObstacleCombat = _pActorBike()->_pCouldUseMines();
    ConsiderRetreat();
    _forceObstacleCombat = _wantsObstacleCombat && _wantsRetreat;
    // Mines take precedence: a retreating rider who could use both forces only the obstacle
    // region, so the two force flags are never set together.
    _forceRangedCombat = !_forceObstacleCombat && _wantsRangedCombat && _wantsRetreat;
    if (!IsFreeToChangeAttack()) return;

    const bool wouldDrop = (_wantsObstacleCombat && _region == Region::OBSTACLE) || _forceObstacleCombat;
    if (wouldDrop && IsRangedWeaponInRange(eWeaponType::MINE) && ChangeAttack(ATTACK_OBSTACLE)) return;
    const bool wouldThrow = (_wantsRangedCombat && _region == Region::RANGED) || _forceRangedCombat;
    if (wouldThrow && IsRangedWeaponInRange(eWeaponType::STAR) && ChangeAttack(ATTACK_RANGED)) return;
    // In another region, with no mine or star to use, the running attack is left as it is.
    if (_region == Region::MELEE) ChangeAttack(ATTACK_MELEE);
}
