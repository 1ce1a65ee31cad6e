/*
 * Gives a bike's moves typed access to their owner, brain and movement system, on top of the
 * general pointers in the base. The lookups are made afresh on each call, so a move sees the loss
 * of its owner and must check for null.
 */
#include "actors/moves/MoveBike.h"

#include "actors/bike/ActorLogicBike.h"
#include "actors/moves/MovementSystemBike.h"
#include "ai/brains/BrainBike.h"
#include "engine/animation/Animator.h"

using namespace engine;

Ref<ActorLogicBike> MoveBike::_pOwner() const { return _actorOwnerLog.As<ActorLogicBike>(); }

BrainBike* MoveBike::_pBrain() const {
    // Held in a local so that the check and the use see the same owner.
    const auto owner = _pOwner();
    return owner ? owner->_pBrainBike() : nullptr;
}

// Null when the move belongs to a system of another kind.
MovementSystemBike* MoveBike::_pMoveSysBike() const { return dynamic_cast<MovementSystemBike*>(_movementSystem); }

const BikeAvoidance* MoveBike::Neighbours() const {
    const BrainBike* brain = _pBrain();
    return brain ? brain->_pBikeAvoidance() : nullptr;
}

void MoveBike::SetAttackingHands(bool left, bool right) {
    // Both hands are written each time, so passing false twice ends the attack for both. The move
    // must belong to a MovementSystemBike.
    _pMoveSysBike()->_pIsAttackingWithLeftHand(left);
    _pMoveSysBike()->_pIsAttackingWithRightHand(right);
}

void MoveBike::ResetTrigger(int trigger) {
    if (const auto animator = _pAnimator()) animator->ResetTrigger(trigger);
}

void MoveBike::ClearBool(int parameter) {
    if (const auto animator = _pAnimator()) animator->SetBool(parameter, false);
}
