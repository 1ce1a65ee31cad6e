/*
 * Computes where the camera and its look-at point should be from the bike's follow point plus
 * eased offsets, then lets the actual points trail behind. CurrentView picks the figures for the
 * special move, the shooting view or normal riding, and the other methods read them from there.
 * OnFrame does the computing and OnLateFrame moves the scene object, so both share the
 * _posCameraCurrent and _posLookAtCurrent points. The static functions reach the instance that
 * OnWake registers, so a target can be set after that, and until then OnFrame does nothing.
 */
#include "ride/cameras/ControllerCamera.h"

#include "actors/bike/ActorLogicBike.h"
#include "core/math/Smoothing.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/reflection/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Gizmos.h"
#include "presentation/cameras/CameraShake.h"
#include "ride/controllers/ControllerSpecialMove.h"
#include "ride/controllers/ControllerStuckReset.h"
#include "ride/controllers/ControllerTime.h"
#include "ride/controllers/TargetMarker.h"
#include "ride/road/RoadData.h"

using namespace engine;

namespace {

constexpr const char* DEBUG_LOG_PREFIX = "ControllerCamera - ";
// The sideways gap, in world units, at which Follow moves at exactly the given speed. Half the gap
// gives half the speed, and a wider gap a higher one.
constexpr float DISP_CAMERA_MAX = 15;
constexpr float DISP_CAMERA_MAX_INV = 1 / DISP_CAMERA_MAX;
constexpr float DELTA_FOV_MAX = 25;
constexpr float OFFSET_X_SAFE_VALUE = 1.0f;
constexpr float OFFSET_Y_SAFE_VALUE = 1.5f;
constexpr float ROLL_HALF_LIFE = 0.08f;  // seconds
constexpr float DEBUG_SPHERE_RADIUS = 0.2f;
/// How far the shooting view turns from the road towards the star's target.
constexpr float SHOOTING_LOOK_SHARE = 0.25f;

/// Only x lags, and by a step that shrinks with the way still to go.
Vector3 Follow(Vector3 current, Vector3 desired, float speed) {
    // The step is proportional to the gap, so the point slows down as it arrives. With speed 30, a
    // gap of 3 and a frame of 0.02 s it is 0.02 * 30 * 3 / 15 = 0.12 units.
    const float step = Time::Delta() * speed * std::abs(current.x - desired.x) * DISP_CAMERA_MAX_INV;
    // Height and distance are taken over at once, so the bike can't ride away from the camera when
    // it speeds up.
    return {MoveTowards(current.x, desired.x, step), desired.y, desired.z};
}

}  // namespace

void ControllerCamera::Describe(Type<ControllerCamera>& type) {
    type.Field("_targetFov", &ControllerCamera::_targetFov)
        .Field("_posCamOffset", &ControllerCamera::_posCamOffset)
        .Field("_posCamOffsetSpecial", &ControllerCamera::_posCamOffsetSpecial)
        .Field("_posCamOffsetShoot", &ControllerCamera::_posCamOffsetShoot)
        .Field("_posLookOffset", &ControllerCamera::_posLookOffset)
        .Field("_posLookOffsetSpecial", &ControllerCamera::_posLookOffsetSpecial)
        .Field("_speedPosMax", &ControllerCamera::_speedPosMax)
        .Field("_speedPosMaxSpecial", &ControllerCamera::_speedPosMaxSpecial)
        .Field("_speedLookMax", &ControllerCamera::_speedLookMax)
        .Field("_speedLookMaxSpecial", &ControllerCamera::_speedLookMaxSpecial)
        .Field("_specialZoomOutSpeed", &ControllerCamera::_specialZoomOutSpeed)
        .Field("_speecialZoomInSpeed", &ControllerCamera::_speecialZoomInSpeed)
        .Field("_specialFOVOutSpeed", &ControllerCamera::_specialFOVOutSpeed)
        .Field("_specialFOVInSpeed", &ControllerCamera::_specialFOVInSpeed)
        .Field("_shootCameraTimer", &ControllerCamera::_shootCameraTimer)
        .Field("_shootCameraFOV", &ControllerCamera::_shootCameraFOV)
        .Field("_shootFOVSpeed", &ControllerCamera::_shootFOVSpeed)
        .Field("_shootSpeed", &ControllerCamera::_shootSpeed)
        .Field("_maxRoll", &ControllerCamera::_maxRoll)
        .Field("_rollThreshold", &ControllerCamera::_rollThreshold)
        .Field("_transLookAt", &ControllerCamera::_transLookAt)
        .Field("_speedLines", &ControllerCamera::_speedLines)
        .Field("_cameraShaker", &ControllerCamera::_cameraShaker)
        .Field("_debugRender", &ControllerCamera::_debugRender)
        .Field("_shouldFollow", &ControllerCamera::_shouldFollow);
}

Ref<ControllerCamera> ControllerCamera::_pInstance() { return Global<Ref<ControllerCamera>>(); }
Ref<Camera> ControllerCamera::_pCamera() { return _pInstance() ? _pInstance()->_camera : nullptr; }

// Turning this off holds back the placing in OnLateFrame, while OnFrame goes on tracking the bike
// and the field of view keeps easing. When it is turned on again, the camera therefore jumps to
// the tracked point.
void ControllerCamera::_pShouldFollow(bool value) {
    if (_pInstance()) _pInstance()->_shouldFollow = value;
}

// The bike is dereferenced at once, so it must not be null.
void ControllerCamera::_pTarget(Ref<ActorLogicBike> bike) {
    const auto self = _pInstance();
    if (!self) {
        return Log::Warning(std::string(DEBUG_LOG_PREFIX) + "setting target but camera not made yet, request ignored.");
    }
    self->_target = bike->_pTransCameraFollow();
    self->_bike = bike;
    const bool isSpecial = ControllerSpecialMove::_pSpecialActive();
    // Both offsets are set to their end values before the forced update. Otherwise the camera
    // would jump to the new bike with the old offsets and then drift for a while.
    self->_offsetPosCurrent = isSpecial ? self->_posCamOffsetSpecial : self->_posCamOffset;
    self->_offsetLookCurrent = isSpecial ? self->_posLookOffsetSpecial : self->_posLookOffset;
    self->FindDesiredPositions(true);
}

void ControllerCamera::OnWake() {
    Global<Ref<ControllerCamera>>() = this;
    _camera = GetComponent<Camera>();
    // OnLateFrame eases the field of view even before there is a target, so it needs a sensible
    // goal from the start.
    _fovDesired = _targetFov;
}

void ControllerCamera::ShakeCamera(float length, float intensity, bool fallOff) {
    Log::Info("Shake Camera");
    if (_cameraShaker) _cameraShaker->Shake(length, intensity, fallOff);
}

// The special move wins over the shooting view, whose timer keeps running underneath. The three
// steps already contain the frame time, whereas speedPos and speedLook don't, because Follow
// multiplies by it itself.
ControllerCamera::View ControllerCamera::CurrentView() const {
    const float dt = Time::Delta();
    if (ControllerSpecialMove::_pSpecialActive()) {
        return {ControllerSpecialMove::_pCameraFov(),
                _posLookOffsetSpecial,
                _posCamOffsetSpecial,
                _specialFOVOutSpeed * dt,
                _specialZoomOutSpeed * dt,
                _specialZoomOutSpeed * dt,
                _speedPosMaxSpecial,
                _speedLookMaxSpecial};
    }
    if (_isShootingCamera) {
        // Unscaled time keeps the change to this view equally quick when the game's time is slowed
        // down. Follow still uses scaled time.
        const float realDt = Time::UnscaledDelta();
        return {_shootCameraFOV,
                _enemyTargetLookOffset,
                _posCamOffsetShoot,
                _shootFOVSpeed * realDt,
                _speecialZoomInSpeed * realDt,
                _shootSpeed * realDt,
                _speedPosMax,
                _speedLookMax};
    }
    return {_targetFov,
            _posLookOffset,
            _posCamOffset,
            _specialFOVInSpeed * dt,
            _speecialZoomInSpeed * dt,
            _speecialZoomInSpeed * dt,
            _speedPosMax,
            _speedLookMax};
}

// Each call moves the offsets on by one frame's step, so a second call within a frame would make
// the view change twice as fast. With forceImmediate the actual points skip the trailing and the
// object is placed straight away.
void ControllerCamera::FindDesiredPositions(bool forceImmediate) {
    const View view = CurrentView();
    _speedLinesOn = ControllerSpecialMove::_pSpecialActive();
    _fovDesired = view.fov;
    _offsetLookCurrent = MoveTowards(_offsetLookCurrent, view.lookOffset, view.lookOffsetStep);
    _offsetPosCurrent = MoveTowards(_offsetPosCurrent, view.cameraOffset, view.cameraOffsetStep);
    _posLookAtDesired = _target->Position() + _offsetLookCurrent;
    _posCameraDesired = _target->Position() + _offsetPosCurrent;
    // Corrects the camera's point but not the look-at point, so it has to come after
    // _posCameraDesired is computed and before that is copied or followed.
    KeepOnRoad();

    if (!forceImmediate) return;
    _posLookAtCurrent = _posLookAtDesired;
    _posCameraCurrent = _posCameraDesired;
    PlaceCamera();
    Owner()->LookAt(_posLookAtCurrent);
}

void ControllerCamera::KeepOnRoad() {
    const RoadData* road = _bike ? _bike->_pRoadData() : nullptr;
    // Without a bike or road data the desired point stays as it is.
    if (!road) return;
    Vector3& position = _posCameraDesired;
    if (position.x < road->_leftXCurrent + OFFSET_X_SAFE_VALUE) {
        position.x = road->_leftXCurrent;
    } else if (position.x > road->_rightXCurrent + OFFSET_X_SAFE_VALUE) {
        position.x = road->_rightXCurrent;
    }
    const float floor = road->_centreCurrent.y + OFFSET_Y_SAFE_VALUE;
    // Mirrors a point below the minimum height to the same distance above it. With the road's
    // centre at y = 10 the minimum is 11.5, and a camera at 11 goes to 11.5 + 0.5 = 12.
    if (position.y < floor) position.y = floor + (floor - position.y);
}

// The position set here is absolute and would cancel the parent's movement, so the parent's local
// offset, which is the shake, is added by hand. Without a parent there is no shake.
void ControllerCamera::PlaceCamera() {
    const auto shaken = Owner()->Parent();
    Owner()->SetPosition(_posCameraCurrent + (shaken ? shaken->LocalPosition() : Vector3::Zero()));
}

void ControllerCamera::OnFrame() {
    if (!_target) return;
    // Has to run before the desired positions are computed, since it decides whether the shooting
    // view is on and writes the look offset that CurrentView returns for it.
    UpdateShootingView();
    FindDesiredPositions(false);
    const View view = CurrentView();
    _posCameraCurrent = Follow(_posCameraCurrent, _posCameraDesired, view.speedPos);
    _posLookAtCurrent = Follow(_posLookAtCurrent, _posLookAtDesired, view.speedLook);
    UpdateRoll();
    // Has to follow both Follow calls. It gives the camera the look-at point's x, so the view
    // isn't turned sideways by the two points trailing at different speeds.
    ForceLookStraightAhead();
    // The comparison limits SetActive to the frames on which the state really changes.
    if (_speedLines && _speedLines->IsActive() != _speedLinesOn) _speedLines->SetActive(_speedLinesOn);
    if (_debugRender) DrawDebug();
}

// Switches the shooting view on when the bike starts shooting and off after _shootCameraTimer real
// seconds. A new start while the view is on doesn't restart the timer, which is reset when it runs
// out.
void ControllerCamera::UpdateShootingView() {
    if (_bike->_pShootingStateChange() && _bike->_pIsShooting()) {
        _isShootingCamera = true;
        // The stuck controller is switched off while this view lasts, and on again when the timer
        // runs out below.
        if (ControllerTime::_pInstance()) _bike->_pStuckController()->_pEnabled(false);
    }
    if (!_isShootingCamera) return;

    const auto marker = TargetMarker::_pInstance();
    const auto enemy = marker ? marker->_pTarget() : nullptr;
    // Falls back to the normal look offset on each frame, so the view eases back to the road once
    // the target is gone or dead.
    _enemyTargetLookOffset = _posLookOffset;
    if (enemy && enemy->_pIsAlive()) {
        // With a look offset of (0, 1, 10) and an enemy at (4, 1, 30) from the follow point, a
        // share of 0.25 gives (1, 1, 15).
        _enemyTargetLookOffset = Lerp(_posLookOffset, enemy->_pPosition() - _target->Position(), SHOOTING_LOOK_SHARE);
    }

    _currentShootCamTimer += Time::UnscaledDelta();
    if (_currentShootCamTimer > _shootCameraTimer) {
        _currentShootCamTimer = 0;
        _isShootingCamera = false;
        _bike->_pStuckController()->_pEnabled(true);
    }
}

void ControllerCamera::UpdateRoll() {
    const float bikeRoll = _bike->_pRoll();
    // Small rolls are treated as none while the bike keeps its line, so the horizon doesn't
    // tremble. During a sideways move even a small roll counts.
    const bool isLevel = !_bike->_pIsMovingLateraly() && std::abs(bikeRoll) < _rollThreshold;
    // The gap to the goal halves every 0.08 s. From 0 towards 20 degrees the roll is 10 after 0.08
    // s and 15 after 0.16 s.
    _roll = MathHelper::EaseTowards(_roll, isLevel ? 0 : Clamp(bikeRoll, -_maxRoll, _maxRoll), ROLL_HALF_LIFE);
    // The roll goes to the look-at object, whose up vector OnLateFrame hands to LookAt. That is
    // how the camera itself gets tilted.
    _transLookAt->SetRotation(Quaternion::AngleAxis(_roll, Vector3::Forward()));
}

void ControllerCamera::OnLateFrame() {
    if (_shouldFollow) {
        PlaceCamera();
        // The point is in world space but is set as a local position, which agrees as long as the
        // parent sits unrotated and unscaled at the origin. It has to be set before LookAt reads
        // the position back.
        _transLookAt->SetLocalPosition(_posLookAtCurrent);
        Owner()->LookAt(_transLookAt->Position(), _transLookAt->Up());
    }
    if (_camera) {
        // The speeds count in units of 25 degrees, so a speed of 2 changes the field of view by up
        // to 50 degrees per second. This runs even when the camera isn't following.
        _camera->SetFieldOfView(
            MoveTowards(_camera->FieldOfView(), _fovDesired, CurrentView().fovStep * DELTA_FOV_MAX));
    }
}

void ControllerCamera::DrawDebug() const {
    const auto drawPair = [](Vector3 desired, Color desiredColor, Vector3 current, Color currentColor) {
        Gizmos::SetColor(desiredColor);
        Gizmos::DrawSphere(desired, DEBUG_SPHERE_RADIUS);
        Gizmos::SetColor(currentColor);
        Gizmos::DrawSphere(current, DEBUG_SPHERE_RADIUS);
        Gizmos::DrawLine(current, desired);
    };
    // Shows how far each actual point trails its desired one. The white line below is the line of
    // sight the camera is heading for.
    drawPair(_posLookAtDesired, Color::Green(), _posLookAtCurrent, Color::Yellow());
    drawPair(_posCameraDesired, Color::Red(), _posCameraCurrent, Color::Cyan());
    Gizmos::SetColor(Color::White());
    Gizmos::DrawLine(_posCameraDesired, _posLookAtDesired);
}
