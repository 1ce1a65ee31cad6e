/*
 * Runs an attack as a state machine: idle until there is a valid target, waiting until the moment
 * and a weapon are right, then attacking until the move has ended. The side effects sit in
 * SwitchToState, so that each way out of A_ATTACK drops the weapon, restarts the cooldown clock
 * and tells the squad. Subclasses supply the move, the region, the weapons and further conditions.
 */
#include "ai/behaviours/attacks/BehaveAttack.h"

#include "actors/moves/MoveBase.h"
#include "actors/moves/MovementSystemBase.h"
#include "actors/weapons/Weapon.h"
#include "ai/squads/SquadBase.h"

using namespace engine;
using enum eAttackState;

void BehaveAttack::UpdateState() {
    _timeSinceLastAttackFinished += Time::Delta();
    switch (_stateCurrent) {
        case A_IDLE: return UpdateIdle();
        case A_HASTARGET: return UpdateHasTarget();
        case A_ATTACK: return UpdateAttacking();
        case A_FINISHED: return;
    }
}

void BehaveAttack::SwitchToState(eState stateNew) {
    // This test needs the state being left, so it must come before the base class overwrites
    // _stateCurrent.
    if (_stateCurrent == A_ATTACK) {
        _timeSinceLastAttackFinished = 0;
        _pWeaponInUse(nullptr);
        TellSquad(false);
    }
    BehaveWithStates::SwitchToState(stateNew);
    // Finish pops the behaviour, whose shutdown takes the owner away and sets the state back to
    // A_IDLE. What follows must therefore go by stateNew, not by _stateCurrent.
    if (stateNew == A_FINISHED) Finish();
    if (stateNew == A_ATTACK) {
        // A true value left from the last attack would end this one on the first update that finds
        // no move playing.
        _moveStarted = false;
        // If the move is refused, the nested switch to A_HASTARGET runs the exit steps above,
        // which withdraw this report, clear the weapon and restart the cooldown clock.
        TellSquad(true);
        // Waiting for a move that has refused would keep the squad's permit for ever.
        if (!_pOwnerActor()->_pMovementSystem()->PlayMove(MoveHash(), true, false)) SwitchToState(A_HASTARGET);
    }
}

void BehaveAttack::UpdateIdle() {
    if (IsAble() && _ownerBrain->_pHasTargetValid()) SwitchToState(A_HASTARGET);
}

void BehaveAttack::UpdateHasTarget() {
    if (!IsAble() || !_ownerBrain->_pHasTargetValid()) return SwitchToState(A_IDLE);
    if (const Ref<Weapon> weapon = IsGoodMoment() ? FindWeapon() : nullptr) {
        // Set the weapon first, because the switch starts the move at once.
        _pWeaponInUse(weapon);
        SwitchToState(A_ATTACK);
    }
}

void BehaveAttack::UpdateAttacking() {
    if (!IsAble()) return SwitchToState(A_IDLE);
    const MovementSystemBase& moves = *_pOwnerActor()->_pMovementSystem();
    // Until the move has been seen as the current one, an idle movement system only means that it
    // has not begun. Once seen, the attack lasts until no move at all is playing.
    if (moves._pCurrentMoveHash() == MoveHash()) _moveStarted = true;
    if (_moveStarted && !moves._pIsPlayingAnyMove()) {
        SwitchToState(_ownerBrain->_pHasTargetValid() ? A_HASTARGET : A_IDLE);
    }
}

bool BehaveAttack::IsGoodMoment() const {
    const ActorLogicBase& bike = *_pOwnerActor();
    if (!bike._pIsInCameraViewFull() || _pBrainBike()->_pCurrentRegion() != AttackRegion()) return false;
    const MoveBase* move = bike._pMovementSystem()->_pCurrentMove();
    if (move && !move->_pCanAbort()) return false;
    // A bike without a squad needs no permission.
    return !bike._pSquad() || bike._pSquad()->CanBeAttacked(_ownerBrain->_pIdActorBestTarget(), bike._pIdActor());
}

// Takes the first weapon in list order that suits, has the target within its range, ends included,
// and has cooled down. One clock serves the whole list: 1 second after an attack, a weapon with a
// cooldown of 2 is passed over, while a later one with 0.5 can be chosen.
Ref<Weapon> BehaveAttack::FindWeapon() const {
    const float distance = _ownerBrain->_pTargetInfo()._distToTarget;
    for (const Ref<Weapon> weapon : Weapons()) {
        if (!weapon || !Suits(*weapon) || distance < weapon->_pRangeMin() || distance > weapon->_pRangeMax()) continue;
        if (weapon->_pTimeCoolDown() < _timeSinceLastAttackFinished) return weapon;
    }
    return nullptr;
}

void BehaveAttack::OnPause() {
    BehaveWithStates::OnPause();
    // The change of state alone would leave the move playing.
    AbortAttackMove();
}

void BehaveAttack::Finish() {
    // Sheathing and aborting need the owner, so they come before the pop.
    if (const auto bike = _pActorBike()) bike->SheathAllWeapons();
    AbortAttackMove();
    BehaveWithStates::Finish();
}

void BehaveAttack::AbortAttackMove() {
    const auto bike = _pActorBike();
    if (bike && bike->_pMovementSystem() && bike->_pIsPlayingMoveFromAttackBehaviour()) {
        bike->_pMovementSystem()->AbortCurrentMove();
    }
    TellSquad(false);
}

void BehaveAttack::_pWeaponInUse(Ref<Weapon> weapon) {
    if (const auto brain = _pBrainBike()) brain->_pWeaponInUse(weapon);
}

void BehaveAttack::TellSquad(bool attacking) const {
    const Ref<ActorLogicBase> bike = _pOwnerActor();
    if (bike && bike->_pSquad()) bike->_pSquad()->UpdateAttackStatus(bike->_pIdActor(), attacking);
}
