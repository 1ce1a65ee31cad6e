/*
 * Runs air tricks through the animator flag ANIMBOOL_TRICK: BeginTrick sets it, UpdateTrick clears
 * it after the jump and waits for the idle state, and OnFinishAndAbort clears it if the move ends
 * sooner. MoveJumpTrick is one such cycle. MoveSpecial lasts as long as the special move, can go
 * through several cycles in that time, and sets off the blades on input.
 */
#include "actors/moves/TrickMoves.h"

#include "actors/bike/ActorLogicBike.h"
#include "actors/input/InputBase.h"
#include "actors/moves/MovementSystemBase.h"
#include "actors/weapons/SpecialAttackObject.h"
#include "actors/weapons/Weapon.h"
#include "ai/driving/BikeAvoidance.h"
#include "core/defines/GlobalDefines.h"
#include "engine/animation/Animator.h"
#include "ride/ControllerGameFeatures.h"
#include "ride/controllers/ControllerSpecialMove.h"

using namespace engine;
using GameDefines::GlobalDefines;

void MoveWithTricks::BeginTrick() {
    _pAnimator()->SetBool(GlobalDefines::ANIMBOOL_TRICK, true);
    _pAnimator()->SetInteger(GlobalDefines::ANIMINT_TRICK_ID, ControllerGameFeatures::GetNextTrickId());
}

bool MoveWithTricks::UpdateTrick() {
    // The flag itself tells the two phases apart. The call that clears it still returns false, so
    // the trick ends at a later call at the earliest, once the blend back to idle is over.
    if (!_pAnimator()->GetBool(GlobalDefines::ANIMBOOL_TRICK)) {
        return _movementSystem->IsInAnimatorState(GlobalDefines::ANIMSTATE_IDLE_SPEED0_TRICKS,
                                                  GlobalDefines::ANIMLAYER_TRICKS);
    }
    if (!_pOwner()->_pJumpedRamp()) ClearBool(GlobalDefines::ANIMBOOL_TRICK);
    return false;
}

void MoveWithTricks::OnFinishAndAbort() {
    ClearBool(GlobalDefines::ANIMBOOL_TRICK);
    MoveBike::OnFinishAndAbort();
}

bool MoveJumpTrick::ShouldStart() {
    return _pSystemsCheckFull() && !_movementSystem->_pIsAttacking() && _pOwner()->_pJumpedRamp();
}

bool MoveJumpTrick::Start() {
    if (!_pSystemsCheckFull()) return false;
    // Left true by the previous jump, it would end this one at once.
    _hasCompleted = false;
    BeginTrick();
    return MoveWithTricks::Start();
}

void MoveJumpTrick::UpdatePlaying() {
    MoveWithTricks::UpdatePlaying();
    if (_pSystemsCheckFull() && !_hasCompleted) _hasCompleted = UpdateTrick();
}

bool MoveSpecial::_pAttackPressed() const {
    // Reading the action uses it up, so it is fetched once and compared twice.
    const auto& input = _pOwner()->_pUserInput();
    const InputBase::EAction action = input ? input->GetAction() : InputBase::EAction::NONE;
    return action == InputBase::EAction::MELEE || action == InputBase::EAction::RANGED;
}

// Independent of the trick: the special move may end in mid-air, and OnFinishAndAbort then clears
// the animator flag.
bool MoveSpecial::_pHasCompleted() const { return !ControllerSpecialMove::_pSpecialActive(); }

bool MoveSpecial::ShouldStart() { return _pSystemsCheckFull() && ControllerSpecialMove::_pSpecialActive(); }

bool MoveSpecial::Start() {
    // ShouldStart does not ask for a player or for blades, so a bike lacking either is turned away
    // here.
    if (!_pSystemsCheckFull() || !_pOwner()->_pIsPlayer() || _pOwner()->_pWeaponsSpecial().empty()) return false;
    SetAttackingHands(true, true);
    _tricking = false;
    return MoveWithTricks::Start();
}

void MoveSpecial::UpdatePlaying() {
    if (!_pSystemsCheckFull()) return;
    MoveWithTricks::UpdatePlaying();
    // Comes before the attack, which picks its blades by the side found in this update.
    UpdateTargetSide();
    if (!_tricking && _pOwner()->_pJumpedRamp()) {
        _tricking = true;
        BeginTrick();
    }
    // Once a trick is over the flag drops, and the next ramp jump can begin another.
    if (_tricking) _tricking = !UpdateTrick();
    if (_pAttackPressed()) AttackIfPossible();
}

void MoveSpecial::UpdateTargetSide() {
    _targetSide = eSide::NONE;
    const BikeAvoidance* neighbours = Neighbours();
    if (!neighbours) return;
    if (neighbours->_pBikeOnBothSides()) {
        _targetSide = eSide::BOTH;
    } else if (neighbours->_pBikeOnLeft()) {
        _targetSide = eSide::LEFT;
    } else if (neighbours->_pBikeOnRight()) {
        _targetSide = eSide::RIGHT;
    }
}

void MoveSpecial::AttackIfPossible() {
    for (const Ref<SpecialAttackWeapon> blade : _pOwner()->_pWeaponsSpecial()) {
        const Ref<Weapon> weapon = blade ? blade->_pWeapon() : nullptr;
        if (!weapon) continue;
        // With the target on the RIGHT, a left-handed blade faces away. With BOTH or NONE no blade
        // does, so none is held back. Only melee blades are skipped, and only while the individual
        // attack feature is on.
        const bool facesAway = _targetSide == (weapon->_pLeftHanded() ? eSide::RIGHT : eSide::LEFT);
        if (weapon->_pIsMelee() && facesAway && ControllerGameFeatures::_pIndividualSpecialAttack()) continue;
        blade->Attack();
    }
}
