/*
 * Turns parts of the player's bike between a closed pose, taken on waking, and an open pose set in
 * degrees. The base class does one frame's turn at a time and reports arrival, and the derived
 * classes decide which way to turn. A blade cycles through waiting, opening, open and closing,
 * driven by Attack and the special move's state, while a transform follows the start and end of
 * the move.
 */
#include "actors/weapons/SpecialAttackObject.h"

#include <utility>

#include "actors/bike/ActorLogicBike.h"
#include "actors/weapons/Weapon.h"
#include "core/defines/GlobalDefines.h"
#include "core/extensions/SceneObjectExtensions.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"
#include "ride/controllers/ControllerSpecialMove.h"

using namespace engine;
using GameDefines::GlobalDefines;

void SpecialAttackObject::Describe(Type<SpecialAttackObject>& type) {
    type.Field("_test", &SpecialAttackObject::_test)
        .Field("_speedOpen", &SpecialAttackObject::_speedOpen)
        .Field("_speedClose", &SpecialAttackObject::_speedClose)
        .Field("_desiredLocalRotation", &SpecialAttackObject::_desiredLocalRotation);
}

void SpecialAttackObject::OnWake() {
    // Both poses are kept twice: as quaternions to turn towards and as angles to test for arrival.
    // The part must be in its closed pose when it wakes.
    _targetRotation = Quaternion::Euler(_desiredLocalRotation);
    _rotationStart = Owner()->LocalEulerAngles();
    _localRotAtStart = Owner()->LocalRotation();
}

bool SpecialAttackObject::IsPlayers() const { return _ownerBike && _ownerBike->_pIsPlayer(); }

bool SpecialAttackObject::Turn(Quaternion rotation, Vector3 angles, float speed) {
    constexpr float tolerance = 0.15f;  // degrees
    // The turn covers a share of the angle that is left, so it slows towards the end: speed 5 at
    // 0.02 seconds a frame closes a tenth of it. Hence arrival needs a tolerance.
    Owner()->SetLocalRotation(Slerp(Owner()->LocalRotation(), rotation, speed * Time::Delta()));
    return GlobalDefines::IsApproximately(Owner()->LocalEulerAngles(), angles, tolerance);
}

void SpecialAttackWeapon::Describe(Type<SpecialAttackWeapon>& type) {
    type.Base<SpecialAttackObject>()
        .Field("_openForDuration", &SpecialAttackWeapon::_openForDuration)
        .Field("_openTime", &SpecialAttackWeapon::_openTime);
}

void SpecialAttackWeapon::OnWake() {
    SpecialAttackObject::OnWake();
    _weapon = Owner()->GetComponentInChildren<Weapon>();
}

void SpecialAttackWeapon::OnStart() { Extensions::SetLayerRecursively(Owner(), GlobalDefines::LAYER_WEAPON); }

void SpecialAttackWeapon::_pOwner(Ref<ActorLogicBike> owner) {
    SpecialAttackObject::_pOwner(owner);
    // The weapon is looked up in OnWake, so an owner set before that does not reach it from here.
    if (_weapon) _weapon->_pOwnerActor(owner);
}

void SpecialAttackWeapon::Attack() {
    if (!IsPlayers() || (_weapon && Time::Now() - _timeOfLastAttack < _weapon->_pTimeCoolDown())) return;
    _timeOfLastAttack = Time::Now();
    _opening = true;
    _waiting = false;
}

// Closing has no flag of its own: it is the state in which _waiting, _opening and _open are all
// false.
void SpecialAttackWeapon::OnFrame() {
    if (std::exchange(_test, false)) Attack();
    if (!IsPlayers()) return;
    const bool isSpecial = ControllerSpecialMove::_pSpecialActive();
    if (_waiting) {
        if (!_openForDuration || !isSpecial) return;
        _waiting = false;
        _opening = true;
    }

    if (_opening) {
        if (!TurnOpen()) return;
        _opening = false;
        _open = true;
        _timerOpen = _openTime;
    } else if (_open) {
        _timerOpen -= Time::Delta();
        // The end of the special move closes the blade even if time is left on the timer.
        _open = isSpecial && (_openForDuration || _timerOpen > 0);
    } else if (TurnClosed()) {
        _waiting = true;
        // The cooldown starts again once the blade has closed, so the time spent open does not
        // count towards it.
        _timeOfLastAttack = Time::Now();
    }
}

void SpecialAttackTransform::OnSpecialMove(bool start) {
    if (!IsPlayers()) return;
    // A change of mind halfway needs no reset, since Turn goes on from the current rotation.
    _opening = start;
    _closing = !start;
}

void SpecialAttackTransform::OnFrame() {
    // True just in the frame in which _test changes, so ticking the box opens the part and
    // clearing it closes it.
    if (std::exchange(_testWas, _test) != _test) OnSpecialMove(_test);
    if (_opening) {
        _opening = !TurnOpen();
    } else if (_closing) {
        _closing = !TurnClosed();
    }
}
