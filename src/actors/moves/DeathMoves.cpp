/*
 * Takes the rider off the dead bike and flies it to a destination that is worked out afresh on
 * each update, so a moving target is followed. Start() copies the chosen death and lets TakeOff()
 * accept or refuse it; UpdatePlaying() then moves the rider, bends the path into an arc and sets
 * the time scale. On landing, OnArrival() runs once and the ride's end delay starts, while later
 * updates keep the rider at the destination.
 */
#include "actors/moves/DeathMoves.h"

#include "actors/bike/ActorLogicBike.h"
#include "actors/traffic/ActorLogicObstacle.h"
#include "actors/visuals/ActorVisualBike.h"
#include "core/collections/CollectionExtensions.h"
#include "core/defines/GlobalDefines.h"
#include "engine/animation/Animator.h"
#include "engine/math/Scalar.h"
#include "engine/scene/Time.h"
#include "ride/GameController.h"
#include "ride/death/ControllerDeath.h"
#include "ride/death/DeathLocation.h"

using namespace engine;
using GameDefines::GlobalDefines;

namespace {

constexpr float ARRIVAL_TOLERANCE = 0.01f;

}  // namespace

bool MoveDeathFlight::Start() {
    const Ref<ActorLogicBike> bike = _pOwner();
    if (!_pSystemsCheckFull() || !bike->_pIsPlayer() || !bike->_pIsDead()) return false;
    _pawnlet = bike->_pActorVis() ? bike->_pActorVis()->_pPawnletTransform() : nullptr;
    if (!_pawnlet || !bike->_pDeathData() || !bike->_pDeathData()->_pHasChosenLocation()) return false;
    // A copy, so MoveDeath can change _animId without touching the controller's data.
    _deathData = *bike->_pDeathData()->_pChosenData();
    // The last check that can refuse, since it already sets animator parameters. The rider is
    // detached only after it, so a refused start leaves the rider on the bike.
    if (!TakeOff()) return false;

    _pawnlet->SetParent(nullptr);
    _posStartBike = bike->_pPosition();
    _posOnPath = _posStartRider = _pawnlet->Position();
    _flying = true;
    return MoveBike::Start();
}

void MoveDeathFlight::UpdatePlaying() {
    if (!_pSystemsCheckFull()) return;
    MoveBike::UpdatePlaying();
    // Pins the bike where it was at the start of the flight, but leaves its height alone.
    _pOwner()->_pPosition({_posStartBike.x, _pOwner()->_pPosition().y, _posStartBike.z});
    UpdateDestination();

    const float whole = (_posDest - _posStartRider).LengthSquared();
    const float left = (_posDest - _posOnPath).LengthSquared();
    // Built from squared distances, so it runs ahead of the distance flown: halfway along a path
    // of 10, it is (100 - 25) / 100 = 0.75. A path of no length counts as flown.
    const float progress = whole > 0 ? std::min(1.0f, (whole - left) / whole) : 1;
    // The point on the straight path is kept apart from the rider's position; otherwise the arc's
    // height would feed back into the next step.
    _posOnPath = MoveTowards(_posOnPath, _posDest, _speed * Time::Delta());
    _pawnlet->SetPosition(_posOnPath + Vector3::Up() * (_flying ? _arcHeight * std::sin(Pi * progress) : 0));
    _pawnlet->SetForward(RotateTowards(_pawnlet->Forward(), _forward, SPEED_ROTATE * Time::Delta(), 0));
    if (!_flying) return;

    // Tests the raised position. Progress was taken before this update's step, so a flight with an
    // arc lands one update after the path reaches its end, when the height is back to about zero.
    _flying = !GlobalDefines::IsApproximately(_pawnlet->Position(), _posDest, ARRIVAL_TOLERANCE);
    // Time runs at 0.2 until progress passes that, then speeds up with it, and is back to 1 on
    // landing.
    Time::SetScale(_flying ? std::max(TIMESCALE_MIN, progress) : 1);
    if (_flying) return;
    OnArrival();
    if (const auto ride = GameController::_pInstance()) ride->StartEndDelay(false);
}

void MoveDeathFlight::OnFinishAndAbort() {
    MoveBike::OnFinishAndAbort();
    // The rider may be gone by the time the move is ended.
    if (!_pAnimator()) return;
    _pAnimator()->SetTrigger(GlobalDefines::ANIMTRIGGER_REBORN);
    _pAnimator()->SetInteger(GlobalDefines::ANIMINT_DEATHANIM, 0);
}

bool MoveDeath::TakeOff() {
    _pAnimator()->SetTrigger(GlobalDefines::ANIMTRIGGER_DEATH);
    return true;
}

void MoveDeath::UpdateDestination() {
    _posDest = _deathData._position;
    _forward = _deathData._forward;
    if (_deathData._type == DeathType::SKIP && _deathData._skip) _posDest = _deathData._skip->_pPosition();
    if (_deathData._type != DeathType::LOCATION) return;
    if (_deathData._deathLoc) {
        _posDest = _deathData._deathLoc->Owner()->Position();
        _forward = _deathData._deathLoc->Owner()->Forward();
    } else {
        // Drawn again on each update; OnArrival() uses the draw of the update that lands.
        _deathData._animId = CollectionExtensions::GetRandom(GlobalDefines::ANIMINDEX_ROAD_DEATH);
    }
}

void MoveDeath::OnArrival() { _pAnimator()->SetInteger(GlobalDefines::ANIMINT_DEATHANIM, _deathData._animId); }

bool MoveDeathSkip::TakeOff() {
    if (!_deathData._skip) return false;
    // The pose is set at take-off, so this flight needs no OnArrival().
    _pAnimator()->SetInteger(GlobalDefines::ANIMINT_DEATHANIM, GlobalDefines::ANIMINDEX_SKIP);
    return true;
}

void MoveDeathSkip::UpdateDestination() {
    // Falls back to the stored position if the skip goes away during the flight.
    _posDest = _deathData._skip ? _deathData._skip->_pTargetPos() : _deathData._position;
    _forward = _deathData._forward;
}
