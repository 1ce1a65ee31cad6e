/*
 * Runs the part that attacks share: the flags for started and completed, the stun shown on the
 * animator, and the clean-up that stamps the cool-down and sheathes the weapons. UpdatePlaying()
 * calls UpdateAttack() until the attack completes. The wind-up variant fills that in with a timer,
 * then a trigger that releases the strike, then a wait for the attack layer to come to rest.
 */
#include "actors/moves/MoveAttack.h"

#include "actors/bike/ActorLogicBike.h"
#include "actors/moves/MovementSystemBase.h"
#include "actors/weapons/Weapon.h"
#include "ai/brains/BrainBike.h"
#include "core/defines/GlobalDefines.h"
#include "engine/animation/Animator.h"
#include "engine/base/Global.h"
#include "engine/scene/Time.h"

using namespace engine;
using GameDefines::GlobalDefines;

namespace {

struct SwipeEvents {
    Event<> started;
    Event<> ended;
};

}  // namespace

Event<>& MoveAttack::_OnSwipeStarted() { return Global<SwipeEvents>().started; }
Event<>& MoveAttack::_onSwipeEnd() { return Global<SwipeEvents>().ended; }

bool MoveAttack::Start() {
    // The same object is played again and again, so the flags of the last play must go.
    _hasStartedAttack = false;
    _hasCompleted = false;
    return MoveBike::Start();
}

void MoveAttack::UpdatePlaying() {
    MoveBike::UpdatePlaying();
    if (_pAnimator() && _pBrain()) _pAnimator()->SetBool(GlobalDefines::ANIMBOOL_STUNNED, _pBrain()->_pIsStunned());
    if (_pSystemsCheckFull() && !_hasCompleted) UpdateAttack();
}

void MoveAttack::OnFinishAndAbort() {
    // Runs for an abort as well, so an attack cut short also starts the cool-down.
    StampAttackTime();
    if (const auto owner = _pOwner()) owner->SheathAllWeapons();
    MoveBike::OnFinishAndAbort();
}

Ref<Weapon> MoveAttack::SuitableWeapon() const {
    const Ref<Weapon> weapon = _pBrain() ? _pBrain()->_pWeaponInUse() : nullptr;
    // A melee attack gets null while a ranged weapon is in use, and the other way round.
    return weapon && weapon->_pIsMelee() == _isMelee ? weapon : nullptr;
}

void MoveAttack::StampAttackTime() {
    BrainBike* brain = _pBrain();
    if (!brain) return;
    if (_isMelee) {
        brain->_pTimeOfLastAttackFinishMelee(Time::Now());
    } else {
        brain->_pTimeOfLastAttackFinishRanged(Time::Now());
    }
}

bool MoveAttack::IsInAttackState(int stateHash) const {
    return _movementSystem->IsInAnimatorState(stateHash, GlobalDefines::ANIMLAYER_ATTACKS);
}

bool MoveAttack::AwaitAttackState(int stateHash) {
    // Latches: it stays true after the rider leaves that state, until the next Start().
    if (IsInAttackState(stateHash)) _hasStartedAttack = true;
    return _hasStartedAttack;
}

void MoveAttack::CompleteWhenAtRest() {
    // Call it only once the attack has started. The layer can be at rest before that too, which
    // would complete the attack at once.
    if (IsInAttackState(GlobalDefines::ANIMSTATE_IDLE_SPEED0_ATTACK)) _hasCompleted = true;
}

bool MoveAttackWithBuildUp::Start() {
    const Ref<Weapon> weapon = _pSystemsCheckFull() ? SuitableWeapon() : nullptr;
    if (!weapon) return false;
    _timeBuildUp = weapon->_pTimeWindUp();
    _timerBuildUp = 0;
    return MoveAttack::Start();
}

void MoveAttackWithBuildUp::UpdateAttack() {
    // Returning here stops the timer and the strike alike, so a stunned rider resumes where it
    // left off.
    if (_pBrain() && _pBrain()->_pIsStunned()) return;
    if (_hasStartedAttack) {
        UpdateStrike();
        CompleteWhenAtRest();
        return;
    }
    _timerBuildUp += Time::Delta();
    // With a wind-up of 0.5 and updates of 0.2 seconds, the third update releases the strike, at
    // 0.6. A wind-up of zero releases it on the first.
    if (_timerBuildUp < _timeBuildUp) return;
    OnWindUpDone();
    _pAnimator()->SetTrigger(GlobalDefines::ANIMTRIGGER_WIND_UP_DONE);
    _hasStartedAttack = true;
}

void MoveAttackWithBuildUp::OnFinishAndAbort() {
    MoveAttack::OnFinishAndAbort();
    // An abort can come before the animator has used the trigger; left set, it could cut the next
    // wind-up short.
    ResetTrigger(GlobalDefines::ANIMTRIGGER_WIND_UP_DONE);
}
