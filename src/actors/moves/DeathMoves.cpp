#include "actors/moves/DeathMoves.h"

//INC ActorLogicBike ActorLogicNpc ActorVisualBike CollectionExtensions GlobalDefines Animator Scalar Time ControllerDeath ControllerGame

using namespace engine;
using GameDefines::GlobalDefines;

namespace {

constexpr float ARRIVAL_TOLERANCE = 0.01f;

ControllerDeath::ChosenData& ChosenDeath(Ref<ActorLogicBike> bike) { return bike->_pDeathData()->_pChosenData(); }

}  // namespace

bool MoveDeathFlight::Start() {
    const Ref<ActorLogicBike> bike = _pOwner();
    if (!_pSystemsCheckFull() || !bike->_pIsPlayer() || !bike->_pIsDead()) return false;
    _pawnlet = bike->_pActorVis() ? bike->_pActorVis()->_pPawnletTransform() : nullptr;
    if (!_pawnlet || !bike->_pDeathData() || !bike->_pDeathData()->_pHasChosenLocation() || !TakeOff()) return false;

    _pawnlet->SetParent(nullptr);
    _posStartBike = bike->_pPosition();
    _posOnPath = _posStartRider = _pawnlet->Position();
    _flying = true;
    return MoveBike::Start();
}

void MoveDeathFlight::UpdatePlaying() {
    if (!_pSystemsCheckFull()) return;
    MoveBike::UpdatePlaying();
    _pOwner()->_pPosition({_posStartBike.x, _pOwner()->_pPosition().y, _posStartBike.z});
    UpdateDestination();

    const float whole = (_posDest - _posStartRider).LengthSquared();
    const float left = (_posDest - _posOnPath).LengthSquared();
    const float progress = whole > 0 ? std::min(1.0f, (whole - left) / whole) : 1;
    _posOnPath = MoveTowards(_posOnPath, _posDest, _speed * Time::Delta());
    _pawnlet->SetPosition(_posOnPath + Vector3::Up() * (_flying ? _arcHeight * std::sin(Pi * progress) : 0));
    _pawnlet->SetForward(RotateTowards(_pawnlet->Forward(), _forward, SPEED_ROTATE * Time::Delta(), 0));
    if (!_flying) return;

    _flying = !GlobalDefines::IsApproximately(_pawnlet->Position(), _posDest, ARRIVAL_TOLERANCE);
    Time::SetScale(_flying ? std::max(TIMESCALE_MIN, progress) : 1);
    if (_flying) return;
    OnArrival();
    if (const auto ride = ControllerGame::_pInstance()) ride->StartEndDelay(false);
}

void MoveDeathFlight::OnFinishAndAbort() {
    MoveBike::OnFinishAndAbort();
    if (!_pAnimator()) return;
    _pAnimator()->SetTrigger(GlobalDefines::ANIMTRIGGER_REBORN);
    _pAnimator()->SetInteger(GlobalDefines::ANIMINT_DEATHANIM, 0);
}

bool MoveDeath::TakeOff() {
    _pAnimator()->SetTrigger(GlobalDefines::ANIMTRIGGER_DEATH);
    return true;
}

void MoveDeath::UpdateDestination() {
    auto& death = ChosenDeath(_pOwner());
    _posDest = death._position;
    _forward = death._forward;
    if (death._type == ControllerDeath::DeathType::SKIP && death._skip) _posDest = death._skip->_pPosition();
    if (death._type != ControllerDeath::DeathType::LOCATION) return;
    if (death._deathLoc) {
        _posDest = death._deathLoc->Position();
        _forward = death._deathLoc->Forward();
    } else {
        death._animId = CollectionExtensions::GetRandom(GlobalDefines::ANIMINDEX_ROAD_DEATH);
    }
}

void MoveDeath::OnArrival() {
    _pAnimator()->SetInteger(GlobalDefines::ANIMINT_DEATHANIM, ChosenDeath(_pOwner())._animId);
}

bool MoveDeathSkip::TakeOff() {
    if (!ChosenDeath(_pOwner())._skip) return false;
    _pAnimator()->SetInteger(GlobalDefines::ANIMINT_DEATHANIM, GlobalDefines::ANIMINDEX_SKIP);
    return true;
}

void MoveDeathSkip::UpdateDestination() {
    const auto& death = ChosenDeath(_pOwner());
    _posDest = death._skip ? death._skip->_pTargetPos() : death._position;
    _forward = death._forward;
}
