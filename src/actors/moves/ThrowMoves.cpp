/*
 * Plays the throws, choosing a direction from where the target lies and giving it to the animator
 * as ANIMINT_THROW_DIR. MoveProjectile settles the direction in Start, while
 * MoveProjectileWithBuildUp waits until the wind-up is done, so that it uses the target's latest
 * place.
 */
#include "actors/moves/ThrowMoves.h"

#include "actors/bike/ActorLogicBike.h"
#include "actors/weapons/Weapon.h"
#include "ai/brains/BrainBike.h"
#include "core/defines/GlobalDefines.h"
#include "engine/animation/Animator.h"
#include "ride/controllers/TargetMarker.h"

using namespace engine;
using namespace GameDefines;

namespace {

// With a threshold of 0.707, a z of 0.8 gives FORWARD and -0.8 gives BACK, while 0.3 leaves the
// choice to the x positions, where a tie goes LEFT.
MoveProjectile::eSide ChooseDirection(const ActorLogicBike& bike, float threshold) {
    using enum MoveProjectile::eSide;
    const TargetInfo target = bike._pBrainBike()->_pTargetInfo();
    const float ahead = target._dirToTargetFlat.z;
    if (ahead >= threshold) return FORWARD;
    if (ahead <= -threshold) return BACK;
    return target._positionTarget.x <= bike._pPosition().x ? LEFT : RIGHT;
}

}  // namespace

bool MoveProjectile::Start() {
    const auto marker = TargetMarker::_pInstance();
    if (!_pSystemsCheckFull() || !marker || !marker->_pInUse() || !SuitableWeapon()) return false;

    // In the order of eSide, because one number serves as index and as animator value: BACK is 1
    // and picks ANIMSTATE_STAR_BACK.
    constexpr int states[] = {GlobalDefines::ANIMSTATE_STAR_FORWARD, GlobalDefines::ANIMSTATE_STAR_BACK,
                              GlobalDefines::ANIMSTATE_STAR_LEFT, GlobalDefines::ANIMSTATE_STAR_RIGHT};
    const int side = static_cast<int>(ChooseDirection(*_pOwner(), DOTPROD_TO_USE_VERTICAL_ANIMS));
    _animState = states[side];
    _pOwner()->DrawWeaponsOfType(eWeaponType::STAR, 0);
    // Set ahead of the trigger, so that the direction is in place when the throw begins.
    _pAnimator()->SetInteger(GlobalDefines::ANIMINT_THROW_DIR, side);
    _pAnimator()->SetTrigger(GlobalDefines::ANIMTRIGGER_STAR);
    StampAttackTime();
    return MoveAttack::Start();
}

void MoveProjectile::UpdateAttack() {
    if (AwaitAttackState(_animState)) CompleteWhenAtRest();
}

void MoveProjectile::OnFinishAndAbort() {
    ResetTrigger(GlobalDefines::ANIMTRIGGER_STAR);
    MoveAttack::OnFinishAndAbort();
}

int MoveProjectileWithBuildUp::BuildUpTrigger() const {
    return _mine ? GlobalDefines::ANIMTRIGGER_MINE_BUILDUP : GlobalDefines::ANIMTRIGGER_STAR_BUILDUP;
}

bool MoveProjectileWithBuildUp::Start() {
    if (!_pOwner() || !_pOwner()->_pHasTarget() || !MoveAttackWithBuildUp::Start()) return false;
    // Must be known before BuildUpTrigger is called, and must not change until OnFinishAndAbort
    // resets the same trigger.
    _mine = SuitableWeapon()->_pTypeWeapon() == eWeaponType::MINE;
    _pAnimator()->SetTrigger(BuildUpTrigger());
    _pOwner()->DrawWeaponsOfType(_mine ? eWeaponType::MINE : eWeaponType::STAR, 0);
    SetAttackingHands(_mine, !_mine);
    return true;
}

void MoveProjectileWithBuildUp::OnWindUpDone() {
    // The target can be lost during the wind-up; the throw then goes FORWARD without reading
    // target data. This class's threshold is stricter: a z of 0.72 counts as ahead for
    // MoveProjectile but as sideways here.
    const eSide side =
        _pOwner()->_pHasTarget() ? ChooseDirection(*_pOwner(), DOTPROD_TO_USE_VERTICAL_ANIMS) : eSide::FORWARD;
    _pAnimator()->SetInteger(GlobalDefines::ANIMINT_THROW_DIR, static_cast<int>(side));
}

void MoveProjectileWithBuildUp::OnFinishAndAbort() {
    MoveAttackWithBuildUp::OnFinishAndAbort();
    ResetTrigger(BuildUpTrigger());
}
