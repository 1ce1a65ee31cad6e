/*
 * Splits each attack between two callbacks: OnUpdate turns the actor to its target, and
 * OnFixedUpdate checks range or aim and asks the brain for an attack. There are no states here, so
 * a request is repeated for as long as its conditions hold, and the melee version spaces requests
 * out only while the actor is on its way.
 */
#include "ai/behaviours/attacks/BehaveAttackCore.h"

#include "actors/framework/ActorLogicBase.h"
#include "core/defines/GlobalDefines.h"
#include "engine/math/Random.h"

using namespace engine;
using GameDefines::GlobalDefines;

namespace {

constexpr float FACING_TOLERANCE = 0.15f;
constexpr int FIRST_ATTACK = 1;

void FaceTarget(const BrainActorBase& brain) {
    brain._pOwnerActor()->_pForward((brain._pTargetInfo()._positionTarget - brain._pOurPos()).Normalized());
}

}  // namespace

void BehaveAttackMeleeCore::OnUpdate() {
    // An actor with ranged attacks as well is not turned here; BehaveAttackRangedCore does its own
    // turning.
    if (!_ownerBrain->_pHasAttacksRanged() && _ownerBrain->_pHasTargetValid()) FaceTarget(*_ownerBrain);
}

void BehaveAttackMeleeCore::OnFixedUpdate() {
    const TargetInfo target = _ownerBrain->_pTargetInfo();
    if (!_ownerBrain->_pHasTargetValid() || target._distToTarget > _rangeMelee) return;
    const Vector3 forward = _ownerBrain->_pOurForward();
    if (!GlobalDefines::IsApproximately(target._dirToTarget.x, forward.x, FACING_TOLERANCE)) return;
    if (!GlobalDefines::IsApproximately(target._dirToTarget.z, forward.z, FACING_TOLERANCE)) return;
    // At its destination the actor may ask at every fixed step. On the way, with a delay of 3, a
    // request at 10 seconds holds back the next until 13.
    if (!_ownerBrain->_pIsAtCurrentDestination() && Time::Now() - _timeOfLastRequest < _movingAttackDelay) return;
    _timeOfLastRequest = Time::Now();
    // The gate requires at least one melee attack, so the upper bound is not below the lower.
    _ownerBrain->RequestAttack(Random::Range(FIRST_ATTACK, _numMeleeAttacks));
}

bool BehaveAttackRangedCore::_pShouldUpdate() const {
    return BehaveBase::_pShouldUpdate() && _ownerAllegiance != eAllegiance::NEUTRAL;
}

bool BehaveAttackRangedCore::IsAiming() const {
    // A player's actor is neither turned nor made to fire by this behaviour.
    return !_pOwnerActor()->_pIsPlayer() && _ownerBrain->_pHasTargetValid();
}

void BehaveAttackRangedCore::OnUpdate() {
    if (IsAiming()) FaceTarget(*_ownerBrain);
}

void BehaveAttackRangedCore::OnFixedUpdate() {
    if (IsAiming() && Angle(_ownerBrain->_pTargetInfo()._dirToTarget, _ownerBrain->_pOurForward()) <= _cFireAngle) {
        _ownerBrain->RequestAttack(FIRST_ATTACK);
    }
}
