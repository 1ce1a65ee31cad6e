/*
 * Moves a marker between the player's bike and the brain's current target, depending on whether a
 * throw is possible. While waiting, it trails the bike and tests for a target; once in use, it
 * follows a point just in front of the target and faces the camera. Both modes share the _inUse
 * flag, which OnFrame also copies to the visible holder, so a change of mode shows there one frame
 * later.
 */
#include "ride/controllers/TargetMarker.h"

#include "actors/bike/ActorDataBike.h"
#include "actors/bike/ActorLogicBike.h"
#include "actors/weapons/WeaponRanged.h"
#include "ai/brains/BrainBike.h"
#include "core/math/MathHelper.h"
#include "engine/base/Global.h"
#include "engine/reflection/Type.h"
#include "engine/render/Camera.h"
#include "ride/cameras/ControllerCamera.h"
#include "ride/controllers/ControllerSpecialMove.h"
#include "ride/tutorial/ControllerFtue.h"

using namespace engine;

namespace {

constexpr float SPEED_MOVE = 15;  // per second
constexpr float DIST_FROM_TARGET_MARKER = 2.0f;
constexpr float HEIGHT_FROM_TARGET_MARKER = 0.0f;
constexpr float DISP_HORIZ_MAX = 20.0f;
constexpr float DIST_TO_CONSIDER_LOCKED_SQRD = 1.0f;

struct MarkerStatics {
    Ref<TargetMarker> _instance;
    Event<> _onTargetLock;
};

}  // namespace

void TargetMarker::Describe(Type<TargetMarker>& type) {
    type.Field("_transTargetHolder", &TargetMarker::_transTargetHolder);
}

Ref<TargetMarker> TargetMarker::_pInstance() { return Global<MarkerStatics>()._instance; }
Event<>& TargetMarker::_OnTargetLock() { return Global<MarkerStatics>()._onTargetLock; }
Ref<BrainBike> TargetMarker::_pBrain() const { return _owner ? _owner->_pBrainBike() : nullptr; }

void TargetMarker::OnWake() { Global<MarkerStatics>()._instance = this; }
void TargetMarker::OnStart() { _owner = ActorDataBike::GetPlayerBike(); }

void TargetMarker::OnFrame() {
    // A missing owner gives no brain either, so this one check covers both for the code below.
    if (!_pBrain()) return;
    if (!_weapon && _owner->_pIsAlive()) {
        _weapon = _owner->GetWeaponOfType(GameDefines::eWeaponType::STAR).As<WeaponRanged>();
    }
    if (_transTargetHolder->IsActive() != _inUse) _transTargetHolder->SetActive(_inUse);
    _inUse ? UpdateInUse() : UpdateWaitingForUse();
}

bool TargetMarker::OwnerCanThrow() const {
    // The weapon check matters beyond this method: AcquireTarget reads the weapon's range without
    // testing it, so it has to be called after this has passed.
    return !_owner->_pIsDead() && _owner->_pCouldUseStars() && _pBrain()->_pHasTargetValid() && _weapon;
}

bool TargetMarker::AcquireTarget() {
    // Stored before the tests, so _pTarget can give an enemy that is dead or out of reach; _pInUse
    // tells whether it counts.
    _target = _pBrain()->_pTargetInfo()._actorTarget;
    if (!_target || _target->_pIsDead()) return false;
    const Vector3 offset = _target->_pTargetPos() - _owner->_pTargetPos();
    // Sideways the limit holds for both directions, while the range applies to signed z, so an
    // enemy behind has a negative offset. Height plays no part.
    return std::abs(offset.x) <= DISP_HORIZ_MAX &&
           MathHelper::IsInClosedRange(offset.z, _weapon->_pRangeMin(), _weapon->_pRangeMax());
}

void TargetMarker::FlyTowards(Vector3 point) {
    // At 60 frames per second this covers a quarter of the remaining gap each frame. The gap
    // shrinks without quite closing, which is why a lock needs a tolerance.
    Owner()->SetPosition(Lerp(Owner()->Position(), point, Time::Delta() * SPEED_MOVE));
}

void TargetMarker::UpdateInUse() {
    const auto camera = ControllerCamera::_pCamera();
    _inUse = camera && OwnerCanThrow() && AcquireTarget() && !ControllerSpecialMove::_pSpecialActive();
    if (!_inUse) return;

    const Vector3 eye = camera->Owner()->Position();
    const Vector3 target = _target->_pTargetPos();
    // The point lies 2 units from the target towards the camera, so the marker is drawn in front
    // of it.
    const Vector3 aim =
        target + (eye - target).Normalized() * DIST_FROM_TARGET_MARKER + Vector3::Up() * HEIGHT_FROM_TARGET_MARKER;
    // It travels with its target: at riding speed it would else lag too far behind ever to lock.
    Owner()->SetPosition(Owner()->Position() + _target->_pVelocity() * Time::Delta());
    FlyTowards(aim);
    Owner()->LookAt(eye);

    const float distanceSquared = (Owner()->Position() - aim).LengthSquared();
    // The lock is raised on crossing the limit, not while inside it: going from 1.4 to 0.8 raises
    // it, and 0.8 to 0.5 does not. The starting maximum makes the first measurement count as
    // coming from away.
    const bool wasAway = std::exchange(_distToTargetWasSqrd, distanceSquared) > DIST_TO_CONSIDER_LOCKED_SQRD;
    if (wasAway && distanceSquared <= DIST_TO_CONSIDER_LOCKED_SQRD) _OnTargetLock()();
}

void TargetMarker::UpdateWaitingForUse() {
    FlyTowards(ActorDataBike::GetPositionOfPlayerBike());
    const bool isAllowed = !ControllerFtue::_pFtueActive() || ControllerFtue::_pTargetMarkerUsed();
    _inUse = OwnerCanThrow() && !ControllerSpecialMove::_pSpecialActive() && isAllowed && AcquireTarget();
}
