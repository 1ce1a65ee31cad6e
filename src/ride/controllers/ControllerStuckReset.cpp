/*
 * Each enabled physics step either pins a held player bike to the kept road centre or records how
 * far the bike moved along z. The centre is noted first, samples then build up, and a low average
 * over the window moves the bike back. ResetAndHoldBike and ReleaseBike switch between these two
 * modes through one flag, which also drives the brake and the input.
 */
#include "ride/controllers/ControllerStuckReset.h"

#include "actors/bike/ActorLogicBike.h"
#include "actors/input/InputBase.h"
#include "engine/scene/Time.h"
#include "ride/road/RoadData.h"

using namespace engine;

namespace {

void SetHeld(ActorLogicBike& bike, bool isHeld) {
    bike._pDoBrake(isHeld);
    if (const auto& input = bike._pUserInput()) input->enabled = !isHeld;
}

}  // namespace

void ControllerStuckReset::FixedUpdate() {
    if (!_enabled || !_owner || !_owner->_pIsPlayer() || !_owner->_pBrainBike()) return;

    const RoadData* road = _owner->_pRoadData();
    if (_holdingBike) {
        ResetBikeToRoadCentre();
    } else if (road && _owner->_pIsAlive()) {
        if (_lastValidCentre == Vector3::Zero()) {
            _lastValidCentre = road->_centreCurrent;
            return;
        }
        // The kept centre moves only up in z, so a bike that drifts backwards returns to the
        // furthest centre noted.
        if (road->_centreCurrent.z > _lastValidCentre.z) _lastValidCentre = road->_centreCurrent;
        UpdateStuckDetection();
    }
    _lastZ = _owner->_pPosition().z;
}

void ControllerStuckReset::UpdateStuckDetection() {
    const float now = Time::Real();
    bool coversWholeWindow = false;
    while (_previousZs.size() >= 2 && now - _previousZs.back()._time >= TIME_TO_AVERAGE_SPEED_FOR) {
        _previousZs.pop_back();
        // Only a step that drops an expired sample goes on to judge, so a cleared queue gives the
        // bike about two real seconds of grace.
        coversWholeWindow = true;
    }
    _previousZs.push_front({now, _owner->_pPosition().z - _lastZ});
    if (!coversWholeWindow) return;

    float gained = 0;
    for (const ZData& sample : _previousZs) gained += sample._zDelta;
    // Forty units over 100 samples average 0.4 and cause a reset; sixty give 0.6 and do not.
    if (gained / _previousZs.size() < AVERAGE_DELTA_Z_TO_WARRENT_RESET) ResetBikeToRoadCentre();
}

void ControllerStuckReset::ResetAndHoldBike() {
    _previousZs.clear();
    if (!_owner) return;
    _owner->Reset(true);
    SetHeld(*_owner, _holdingBike = true);
}

void ControllerStuckReset::ReleaseBike() {
    if (_owner) SetHeld(*_owner, _holdingBike = false);
}

void ControllerStuckReset::ResetBikeToRoadCentre() {
    _previousZs.clear();
    if (!_owner) return;
    _owner->_pPosition(_lastValidCentre);
    _owner->_pForward(Vector3::Forward());
}
