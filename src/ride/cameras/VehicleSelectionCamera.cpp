/*
 * Moves the camera along a row of evenly spaced bikes, one place per swipe. _currentPos and
 * _targetPos carry the state: they differ while a slide is under way, and Slide makes them equal
 * again on arrival. A move changes the target and notes the time, and OnFrame then does the
 * sliding. Pressing start at an unlocked bike stops all of this until the component is enabled
 * again.
 */
#include "ride/cameras/VehicleSelectionCamera.h"

#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"
#include "engine/storage/KeyValueStore.h"
#include "flow/FlowFacade.h"
#include "presentation/cameras/CameraHelpers.h"
#include "ride/controllers/ControllerSwipe.h"
#include "ride/selection/OrrinValet.h"
#include "ride/selection/ParkedVehiclesController.h"
#include "screens/menu/Screen_Start.h"

using namespace engine;

namespace {
constexpr const char* KEY_SHOW_PURCHASED_BIKE = "ShowPurchasedBike";
}

void VehicleSelectionCamera::Describe(Type<VehicleSelectionCamera>& type) {
    type.Field("_parkedVehiclesController", &VehicleSelectionCamera::_parkedVehiclesController)
        .Field("_pawnlet", &VehicleSelectionCamera::_pawnlet)
        .Field("_step", &VehicleSelectionCamera::_step)
        .Field("_flyTime", &VehicleSelectionCamera::_flyTime)
        .Field("_fovLandscape", &VehicleSelectionCamera::_fovLandscape)
        .Field("_fovPortraight", &VehicleSelectionCamera::_fovPortraight)
        .Field("_movementSpeedOverTime", &VehicleSelectionCamera::_movementSpeedOverTime);
}

void VehicleSelectionCamera::OnEnable() {
    _swipeController = ControllerSwipe::_pInstance();
    ControllerSwipe::_onSwipe().Add(this, &VehicleSelectionCamera::OnSwipe);
    // getZ counts from this z, so the camera has to stand at the first bike when it is enabled.
    // With a step of 11 the bike at index 3 is at _startZ + 33.
    _startZ = Owner()->Position().z;
    _startButtonPressed = false;
}

void VehicleSelectionCamera::OnDisable() { ControllerSwipe::_onSwipe().RemoveAll(this); }

void VehicleSelectionCamera::OnStart() {
    _camera = GetComponent<Camera>();
    _bikeCount = static_cast<int>(_parkedVehiclesController->_bikes.size());
    MoveToSelectedBike();
    ListenToStartScreen();
}

// The start screen may be made after the scene has started, and again on each visit to it.
void VehicleSelectionCamera::ListenToStartScreen() {
    const auto screen = Screen_Start::_pInstance();
    // The comparison keeps the handler from being added to the same screen again on each frame.
    if (!screen || screen == _startScreen) return;
    _startScreen = screen;
    screen->_onStartPressed.Add(this, &VehicleSelectionCamera::OnStartPressed);
}

void VehicleSelectionCamera::MoveToSelectedBike() {
    _unlockedBikes = false;
    // Setting both to the same index also ends a slide that is under way.
    _currentPos = _targetPos = _parkedVehiclesController->StoredSelection();
    SetZ(getZ(_currentPos));
    _pawnlet->SetCharPosition(getZ(_currentPos));
}

void VehicleSelectionCamera::SetZ(float z) {
    const Vector3 position = Owner()->Position();
    Owner()->SetPosition({position.x, position.y, z});
}

void VehicleSelectionCamera::OnSwipe(float angle) {
    // Swipes during a slide are dropped, not queued.
    if (!_isStationary() || _startButtonPressed) return;
    const auto flow = Facades<FlowFacade>::Instance();
    // Without a flow facade the location isn't checked and the swipe counts.
    if (flow && flow->CurrentLocation() != "StartScreen") return;

    const float degrees = angle * Rad2Deg;
    // The angle is in radians and expected from 0 to a full turn, so the range around 0 has two
    // parts: both 10 and 350 degrees move left. Steep swipes, such as 90 degrees, do nothing.
    if (degrees < 30 || degrees > 330) MoveLeft();
    if (degrees > 150 && degrees < 210) MoveRight();
}

void VehicleSelectionCamera::MoveLeft() {
    // The bounds are tested against _currentPos, which changes on arrival, so a caller should
    // check _isStationary first, as OnSwipe does.
    if (_currentPos <= 0) return;
    _startMovementTime = Time::Now();
    _pawnlet->MoveLeft();
    // From here until Slide arrives the two positions differ, which is what makes OnFrame slide.
    --_targetPos;
}

void VehicleSelectionCamera::MoveRight() {
    if (_currentPos >= _bikeCount - 1) return;
    _startMovementTime = Time::Now();
    _pawnlet->MoveRight();
    ++_targetPos;
}

void VehicleSelectionCamera::OnStartPressed() {
    if (_isStationary() && _parkedVehiclesController->IsVehicleUnlocked(_currentPos)) _startButtonPressed = true;
}

void VehicleSelectionCamera::OnFrame() {
    if (_startButtonPressed) return;
    ListenToStartScreen();
    if (!_isStationary()) Slide();
    // Also on the frame on which a slide ends.
    if (_isStationary() && KeyValueStore::GetInt(KEY_SHOW_PURCHASED_BIKE) == 1) {
        // The request is cleared first, so the jump happens once. The selection has to be stored
        // before MoveToSelectedBike, which reads it back.
        KeyValueStore::SetInt(KEY_SHOW_PURCHASED_BIKE, 0);
        KeyValueStore::SetInt(ParkedVehiclesController::KEY_SELECTED_BIKE, 1);
        MoveToSelectedBike();
    }
    MoveFovForOrientation(*_camera, _fovLandscape, _fovPortraight, FOV_CHANGE_SPEED);
}

void VehicleSelectionCamera::Slide() {
    // With a fly time of 1.5 s the fraction is 0.5 after 0.75 s. If the curve gives 0.5 there, the
    // camera is 5.5 units into a step of 11.
    const float fraction = (Time::Now() - _startMovementTime) / _flyTime;
    if (fraction < 1) return SetZ(Lerp(getZ(_currentPos), getZ(_targetPos), _movementSpeedOverTime.Evaluate(fraction)));
    // Arrival sets the exact place, whatever value the curve ends on.
    _currentPos = _targetPos;
    SetZ(getZ(_targetPos));
}
