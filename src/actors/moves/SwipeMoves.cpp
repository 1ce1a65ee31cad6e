/*
 * Drives the sword attacks through the animator: Start marks the attacking hands and sets a
 * trigger, the updates watch for the matching animator state, and OnFinishAndAbort resets the
 * trigger and the hands. The two swipes that choose a side do so once, in Start, and look up their
 * trigger and weapon hand from _side afterwards. _side therefore has to keep its value until the
 * clean-up.
 */
#include "actors/moves/SwipeMoves.h"

#include "actors/bike/ActorLogicBike.h"
#include "actors/weapons/Weapon.h"
#include "ai/driving/BikeAvoidance.h"
#include "core/defines/GlobalDefines.h"
#include "engine/animation/Animator.h"
#include "ride/ControllerGameFeatures.h"
#include "ride/controllers/ControllerSpecialMove.h"

using namespace engine;
using namespace GameDefines;

namespace {

struct Swipe {
    int trigger;
    int buildUpTrigger;
    int state;   // of the swipe without a wind-up
    int handed;  // -1 for the left hand, 1 for the right and 0 for both
};

// The rows follow the order of eSide, whose value is the index: RIGHT is 1 and finds the second
// row, with handed 1. A change to the enum's order needs the same change here.
Swipe SwipeTo(MoveSwipe::eSide side) {
    using G = GlobalDefines;
    constexpr Swipe bySide[] = {
        {G::ANIMTRIGGER_SWIPE_LEFT, G::ANIMTRIGGER_SWIPE_LEFT_BUILDUP, G::ANIMSTATE_SWIPE_LEFT, -1},
        {G::ANIMTRIGGER_SWIPE_RIGHT, G::ANIMTRIGGER_SWIPE_RIGHT_BUILDUP, G::ANIMSTATE_SWIPE_RIGHT, 1},
        {G::ANIMTRIGGER_SWIPE_BOTH, G::ANIMTRIGGER_SWIPE_BOTH_BUILDUP, G::ANIMSTATE_SWIPE_BOTH, 0},
    };
    return bySide[static_cast<int>(side)];
}

MoveSwipe::eSide ChooseSide(const BikeAvoidance* neighbours) {
    using enum MoveSwipe::eSide;
    // Without neighbour data the swipe goes right, as it does when the side reported below is zero
    // or positive.
    if (!neighbours) return RIGHT;
    if (ControllerGameFeatures::_pDoubleSwipeAttack() && neighbours->_pBikeOnBothSidesClose()) return BOTH;
    return neighbours->_pSideWithClosestBike() < 0 ? LEFT : RIGHT;
}

}  // namespace

bool MoveSwipe::Start() {
    if (!_pSystemsCheckFull()) return false;
    _side = ChooseSide(Neighbours());
    // LEFT gives true and false, RIGHT gives false and true, and BOTH sets the two flags.
    SetAttackingHands(_side != eSide::RIGHT, _side != eSide::LEFT);
    _pAnimator()->SetTrigger(SwipeTo(_side).trigger);
    _pOwner()->DrawWeaponsOfType(eWeaponType::KATANA, SwipeTo(_side).handed);
    StampAttackTime();
    return MoveAttack::Start();
}

void MoveSwipe::UpdateAttack() {
    // Completion is not considered until the state of the chosen side has been accepted.
    if (AwaitAttackState(SwipeTo(_side).state)) CompleteWhenAtRest();
}

void MoveSwipe::OnFinishAndAbort() {
    ResetTrigger(SwipeTo(_side).trigger);
    SetAttackingHands(false, false);
    MoveAttack::OnFinishAndAbort();
}

bool MoveSwipeWithBuildUp::Start() {
    // The base goes first, so a refused start leaves the side, the hands and the trigger
    // untouched.
    if (!MoveAttackWithBuildUp::Start()) return false;
    // The same move object is played again and again, so the flag of the last swipe must be
    // cleared.
    _drawnSwords = false;
    _side = ChooseSide(Neighbours());
    if (_pOwner()->_pIsPlayer()) OnSwipeStarted();
    SetAttackingHands(_side != eSide::RIGHT, _side != eSide::LEFT);
    _pAnimator()->SetTrigger(SwipeTo(_side).buildUpTrigger);
    return true;
}

void MoveSwipeWithBuildUp::UpdateStrike() {
    // Draws the swords once per swipe, at the first update that finds one of the strike states.
    // The two-handed strike has a state of its own here, not the one in the table of SwipeTo.
    if (_drawnSwords) return;
    _drawnSwords = IsInAttackState(GlobalDefines::ANIMSTATE_SWIPE_BOTH_BU) ||
                   IsInAttackState(GlobalDefines::ANIMSTATE_SWIPE_RIGHT) ||
                   IsInAttackState(GlobalDefines::ANIMSTATE_SWIPE_LEFT);
    if (_drawnSwords) _pOwner()->DrawWeaponsOfType(eWeaponType::KATANA, SwipeTo(_side).handed);
}

void MoveSwipeWithBuildUp::OnFinishAndAbort() {
    MoveAttackWithBuildUp::OnFinishAndAbort();
    // An empty owner skips only this signal; the trigger and the hands are still reset.
    if (_pOwner() && _pOwner()->_pIsPlayer()) OnSwipeEnded();
    ResetTrigger(SwipeTo(_side).buildUpTrigger);
    SetAttackingHands(false, false);
}

bool MoveDoubleSwipe::Start() {
    if (!_pSystemsCheckFull()) return false;
    SetAttackingHands(true, true);
    // OnFinishAndAbort leaves this trigger alone, so one still set from an earlier run is cleared
    // before the new swipe begins.
    ResetTrigger(GlobalDefines::ANIMTRIGGER_SWIPE_BOTH_FINISH);
    _pAnimator()->SetTrigger(GlobalDefines::ANIMTRIGGER_SWIPE_SPECIAL);
    StampAttackTime();
    return MoveAttack::Start();
}

void MoveDoubleSwipe::UpdateAttack() {
    if (!AwaitAttackState(GlobalDefines::ANIMSTATE_SPECIAL_SWIPE)) return;
    if (IsInAttackState(GlobalDefines::ANIMSTATE_SPECIAL_SWIPE_SPECIAL)) {
        _pOwner()->DrawWeaponsOfType(eWeaponType::KATANA, 0);
    }
    // The move holds on while the special move is active. If that ends before the swipe state is
    // reached, the wait above still comes first, and the finish trigger follows later.
    if (ControllerSpecialMove::_pSpecialActive()) return;
    _hasCompleted = true;
    _pAnimator()->SetTrigger(GlobalDefines::ANIMTRIGGER_SWIPE_BOTH_FINISH);
}

void MoveDoubleSwipe::OnFinishAndAbort() {
    ResetTrigger(GlobalDefines::ANIMTRIGGER_SWIPE_SPECIAL);
    SetAttackingHands(false, false);
    MoveAttack::OnFinishAndAbort();
}
