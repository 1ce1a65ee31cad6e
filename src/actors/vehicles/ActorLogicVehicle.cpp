/*
 * Turns throttle and steering from the input module into accelerations on the rigid body. Each
 * fixed step measures the angles against the limit offset, applies drive and steering if the
 * ground was touched, and then holds the rotation within its limits; the contacts that follow set
 * _isGrounded for the next step. Each frame updates the input, leans the visible body, shifts the
 * camera's follow point and checks for a fall.
 */
#include "actors/vehicles/ActorLogicVehicle.h"

#include "actors/input/InputBase.h"
#include "actors/physics/Blast.h"
#include "actors/vehicles/ActorDataVehicle.h"
#include "actors/vehicles/ActorMessagesVehicle.h"
#include "actors/vehicles/ActorVisualVehicle.h"
#include "ai/brains/BrainVehicle.h"
#include "core/defines/GlobalDefines.h"
#include "core/math/MathHelper.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflection/Type.h"
#include "progression/cards/StudsReward.h"
#include "ride/GameController.h"
#include "ride/cameras/ControllerCamera.h"
#include "ride/controllers/ControllerSpecialMove.h"
#include "ride/road/RoadData.h"
#include "ride/studs/StudsReleaserComponent.h"

using namespace engine;
using namespace GameDefines;

namespace {

// Full steering with a turn gain of 2 pushes sideways at 40 units per second squared.
constexpr float SteeringPush = 20;
// Degrees per second at full demand.
constexpr float SteeringYawRate = 100;
// Multiplies a demand of 0.01 per degree: 10 degrees off course asks for 60 degrees per second
// back.
constexpr float CorrectionYawRate = 600;
constexpr float BodyRollHalfLife = 0.1f;
// Depths below the road.
constexpr float OffRoadDepth = 10;
constexpr float FatalDepth = 20;

}  // namespace

void ActorLogicVehicle::Describe(Type<ActorLogicVehicle>& type) {
    type.Base<ActorLogicProject>()
        .Field("_body", &ActorLogicVehicle::_body)
        .Field("_debugStopBike", &ActorLogicVehicle::_debugStopBike)
        .Field("_transCameraFollow", &ActorLogicVehicle::_transCameraFollow)
        .Field("_steerCameraOffset", &ActorLogicVehicle::_steerCameraOffset)
        .Field("_steerCameraOffsetR", &ActorLogicVehicle::_steerCameraOffsetR)
        .Field("_steerCameraOffsetL", &ActorLogicVehicle::_steerCameraOffsetL)
        .Field("_posOffsetTransMoveSpeed", &ActorLogicVehicle::_posOffsetTransMoveSpeed)
        .Field("_offsetCameraRollThreshold", &ActorLogicVehicle::_offsetCameraRollThreshold)
        .State("_localVel", &ActorLogicVehicle::_localVel)
        .State("_lastDriveAccelerationAdded", &ActorLogicVehicle::_lastDriveAccelerationAdded);
}

ActorLogicVehicle::ActorLogicVehicle() = default;
ActorLogicVehicle::~ActorLogicVehicle() = default;

Ref<ActorDataVehicle> ActorLogicVehicle::_pActorData() const { return _actorData.As<ActorDataVehicle>(); }
Ref<ActorVisualVehicle> ActorLogicVehicle::_pActorVis() const { return _actorVis.As<ActorVisualVehicle>(); }
Ref<ActorMessagesVehicle> ActorLogicVehicle::_pActorMsgs() const { return _actorMsgs.As<ActorMessagesVehicle>(); }

RoadData* ActorLogicVehicle::_pRoadData() const {
    auto* brain = dynamic_cast<BrainVehicle*>(_pBrain());
    return brain ? brain->_pRoadData() : nullptr;
}

Vector3 ActorLogicVehicle::_pVelocity() const { return _rigidBody ? _rigidBody->Velocity() : _actorVelocity; }
Vector3 ActorLogicVehicle::_pWorldCentreOfMass() const { return _rigidBody->WorldCenterOfMass(); }
// Skid starts when sideways speed passes a fifth of the target speed; a share of 0.6 gives (0.6 -
// 0.2) / 0.8 = 0.5.
float ActorLogicVehicle::_pNormSkid() const { return InverseLerp(0.2f, 1, std::abs(_localVelNorm.x)); }

float ActorLogicVehicle::_pSpeedBase() const {
    const auto data = _pActorData();
    return data ? data->_pSpeedBase() : 0;
}

float ActorLogicVehicle::_pSpeedNormalised() const { return _pSpeedBase() != 0 ? _pSpeed() / _pSpeedBase() : 0; }

float ActorLogicVehicle::_pSteering_User() const {
    return _userInput->Steer() * _pLimitAnglesSteeringRestrictionFactor();
}

float ActorLogicVehicle::_pSteering_AutoCorrection() const {
    // Correction works only on the ground and with the steering at exactly 0, so it does not fight
    // the user.
    if (!_isGrounded || !_doCorrectSteering || _userInput->Steer() != 0) return 0;
    return Clamp(_anglesRelativeToLimitOffset.y * -STEERING_CORRECTION_SPEED, -1, 1);
}

float ActorLogicVehicle::_pLimitAnglesSteeringRestrictionFactor() const {
    const float yaw = _anglesRelativeToLimitOffset.y;
    // At a yaw of 15 degrees, steering further out counts half, while steering back counts in
    // full.
    return _doLimitAngles && MathHelper::SameSideOfZero(yaw, _userInput->Steer()) ? 1 - std::abs(yaw / MAX_ANGLE_Y) : 1;
}

void ActorLogicVehicle::_pFrictionMode(eFrictionMode mode) {
    _frictionMode = mode;
    const bool isFallen = mode == eFrictionMode::FALLEN;
    for (const Ref<Collider> collider : _colliders) {
        if (!collider) continue;
        // Running colliders have no friction of their own, since the sideways grip comes from
        // AddLinearForces.
        collider->SetFriction(isFallen ? 0.2f : 0);
        collider->SetBounciness(isFallen ? 0.5f : 0.2f);
    }
}

void ActorLogicVehicle::OnWake() {
    groundLayer = Physics::NameToLayer("Ground");
    ActorLogicProject::OnWake();
    // A plain module, so that there is something to read until another is set.
    _userInput = std::make_shared<InputBase>();
    _rigidBody = GetComponent<Rigidbody>();
    if (_rigidBody) {
        // Recorded before anything can change them, because Reset restores these values for a new
        // life.
        _initialMass = _rigidBody->Mass();
        _initialDrag = _rigidBody->Drag();
        _initialDragAngular = _rigidBody->AngularDrag();
        _initialCenterOfMass = _rigidBody->CenterOfMass();
    }
    _studsReleaser = std::make_unique<StudsReleaserComponent>();
    _studsReleaser->_pOrigin(_targetMarker ? _targetMarker : Owner());
    _colliders = Owner()->GetComponentsInChildren<Collider>();
}

void ActorLogicVehicle::OnStart() {
    InitialiseActor();
    _angleLimitsOffset = Owner()->Rotation();
    if (const auto data = _pActorData()) _studsReleaser->Init(StudsReward(data->_pMinStuds(), data->_pMaxStuds()));
}

void ActorLogicVehicle::Reset(bool doResetRotation) {
    _doCorrectSteering = true;
    // A vehicle with base speed 0 gets neither drive nor angle limits.
    _driveEnabled = _doLimitAngles = _pSpeedBase() != 0;
    _bodyRollAngle = 0;
    _isGrounded = false;

    if (_rigidBody) {
        _rigidBody->SetVelocity(Vector3::Zero());
        _rigidBody->SetAngularVelocity(Vector3::Zero());
        _rigidBody->SetMass(_initialMass);
        _rigidBody->SetAngularDrag(_initialDragAngular);
        _rigidBody->SetDrag(_initialDrag);
        _rigidBody->SetCenterOfMass(_initialCenterOfMass);
    }

    // Emptied first, or a second Reset at base speed 40 would sum to 80. The terms are functions,
    // so later changes to the data or the adjustment count too.
    _speedTarget.Reset();
    _speedTarget.Add([this] { return _pSpeedBase(); });
    _speedTarget.Add([this] { return _tempSpeedAdjustment; });

    if (doResetRotation) {
        _angleLimitsOffset = Quaternion::Identity();
        Owner()->SetRotation(_angleLimitsOffset);
    }
    // OnStart initialises the first life, so the first call skips it. It must follow the rotation
    // above, because traffic takes its angle limits from the way it then faces.
    if (!std::exchange(_firstReset, false)) InitialiseActor();
    _pFrictionMode(eFrictionMode::RUNNING);
    _userInput->enabled = true;
}

void ActorLogicVehicle::BlastAway() {
    if (_rigidBody) BlastBody(*_rigidBody, ControllerSpecialMove::_pImpulseObstacles());
}

void ActorLogicVehicle::AwardHealthAsPercentOfMax(float percent) {
    // Fractions are dropped: a quarter of a maximum of 150 adds 37.
    if (_pIsAlive() && _pHealth() < _pHealthMax()) _pHealth(_pHealth() + std::trunc(_pHealthMax() * percent));
}

void ActorLogicVehicle::OnFixedStep() {
    if (!_pIsLocalActor()) return;
    ActorLogicProject::OnFixedStep();
    // The rotation as seen from the limit offset. With an offset yaw of 90 and a rotation of 80
    // the difference may read 350, which wraps to -10 and can be compared with the limits.
    const Quaternion relative = _angleLimitsOffset.Inverse() * Owner()->Rotation();
    _anglesRelativeToLimitOffset = MathHelper::WrapAngles(relative.EulerAngles());
    if (_rigidBody) {
        if (const auto data = _pActorData(); data && !data->_pStatic()) Drive(*data);
        if (_doLimitAngles) LimitAngles();
    }
    // The coming physics step sets it again if the ground is still touched.
    _isGrounded = false;
}

void ActorLogicVehicle::OnContactStay(const Contact& contact) {
    if (contact.object && contact.object->Layer() == groundLayer) _isGrounded = true;
}

void ActorLogicVehicle::Drive(const ActorDataVehicle& data) {
    const float targetSpeed = _speedTarget;
    _localVel = Owner()->InverseTransformDirection(_rigidBody->Velocity());
    // With a target of 0 the last shares stay, as there is nothing to divide by.
    if (targetSpeed != 0) _localVelNorm = _localVel / targetSpeed;

    // In the air no force is added, so the vehicle flies on with the speed and spin it has.
    if (_debugStopBike || !_isGrounded) {
        _lastDriveAccelerationAdded = Vector3::Zero();
        return;
    }
    // Braking asks for speed 0, and the drive term then slows the vehicle.
    const float speed = _doBrake ? 0 : targetSpeed * _userInput->AccelAmount();
    const float steering = _pSteering_User();
    AddLinearForces(speed, data._pLateralFriction(), steering * data._pTurnAccel() * SteeringPush);
    AddAngularForces(_pSteering_AutoCorrection() * CorrectionYawRate + steering * SteeringYawRate, data._pTurnAccel());
}

void ActorLogicVehicle::AddLinearForces(float speed, float gain, float lateralPush) {
    // The push is proportional to the missing speed: asked for 40, at 30 and with a gain of 2, it
    // is 20 units per second squared. Without drive the vehicle coasts but keeps its sideways
    // grip.
    _lastDriveAccelerationAdded = _driveEnabled ? _pForward() * ((speed - _localVel.z) * gain) : Vector3::Zero();
    _lastLateralFrictionForceAdded = -_localVel.x * gain;
    _lastLateralAccelerationForceAdded = lateralPush;
    _rigidBody->AddForce(_lastDriveAccelerationAdded + _pRight() * (_lastLateralFrictionForceAdded + lateralPush),
                         ForceMode::Acceleration);
}

void ActorLogicVehicle::AddAngularForces(float yawDegreesPerSecond, float gain) {
    // Angular velocity is in radians, hence the conversion. A demand of 100 degrees is about 1.75
    // radians per second; at 1 already, a gain of 2 gives a torque of about 1.5.
    const float shortfall = yawDegreesPerSecond * Deg2Rad - Dot(_rigidBody->AngularVelocity(), _pUp());
    _rigidBody->AddTorque(_pUp() * (shortfall * gain), ForceMode::Acceleration);
}

void ActorLogicVehicle::LimitAngles() {
    const Vector3 limits(MAX_ANGLE_X, MAX_ANGLE_Y, MAX_ANGLE_Z);
    // In the order of the angles: pitch turns about right, yaw about up, roll about forward.
    const Vector3 axes[] = {_pRight(), _pUp(), _pForward()};
    Vector3& angles = _anglesRelativeToLimitOffset;
    for (int i = 0; i < 3; ++i) {
        if (MathHelper::IsInClosedRange(angles[i], -limits[i], limits[i])) continue;
        angles[i] = Clamp(angles[i], -limits[i], limits[i]);
        // The spin is clipped along with the angle, or it would drive the body into the limit
        // again in the next step. A roll of 50 degrees becomes 40.
        _rigidBody->SetAngularVelocity(MathHelper::ClipVector3(_rigidBody->AngularVelocity(), axes[i]));
    }
    Owner()->SetRotation(_angleLimitsOffset * Quaternion::Euler(angles));
}

// The lean has to be updated before the camera, which reads it.
void ActorLogicVehicle::OnFrame() {
    if (!_pIsLocalActor()) return;
    ActorLogicProject::OnFrame();
    _userInput->Update();
    UpdateBodyRoll();
    UpdateCameraOffset();
    CheckOnTrack();
}

void ActorLogicVehicle::UpdateBodyRoll() {
    if (_pSpeedBase() == 0 || !_rigidBody) return;
    // Turning right at 0.5 radians per second leans the body to -15 degrees; from 1 radian per
    // second on it stays at -30. In the air it eases back upright.
    const float lean = Clamp(_rigidBody->AngularVelocity().y * -MAX_BODY_ROLL, -MAX_BODY_ROLL, MAX_BODY_ROLL);
    _bodyRollAngle = MathHelper::EaseTowards(_bodyRollAngle, _isGrounded ? lean : 0, BodyRollHalfLife);
    if (_body) _body->SetLocalEulerAngles({0, 0, _bodyRollAngle});
}

void ActorLogicVehicle::UpdateCameraOffset() {
    if (!_transCameraFollow) return;
    float target = _steerCameraOffset.x;
    // Both the push and the lean must point the same way, so a brief tap of the steering does not
    // move the camera before the body has leaned past the threshold.
    if (_lastLateralAccelerationForceAdded > 1 && _bodyRollAngle < -_offsetCameraRollThreshold) {
        target = _steerCameraOffsetR.x;
    } else if (_lastLateralAccelerationForceAdded < -1 && _bodyRollAngle > _offsetCameraRollThreshold) {
        target = _steerCameraOffsetL.x;
    }
    Vector3 position = _transCameraFollow->LocalPosition();
    position.x = MoveTowards(position.x, target, _posOffsetTransMoveSpeed * Time::Delta());
    _transCameraFollow->SetLocalPosition(position);
}

float ActorLogicVehicle::RoadHeight() const {
    if (const RoadData* road = _pRoadData()) return road->_centreCurrent.y;
    // Without a road record, a ray is cast at x 0 and the vehicle's z, so drifting sideways does
    // not move it. It reaches from 100 above the vehicle to 100 below; a miss counts as height 0.
    const Vector3 above(0, _pPosition().y + 100, _pPosition().z);
    const auto hit = Physics::Raycast(above, Vector3::Down(), 200, 1 << GlobalDefines::LAYER_GROUND);
    return hit ? hit->point.y : 0;
}

// Only a living player's vehicle off the ground is tested. At 12 below the road the camera stops
// following and the ride begins to end; at 21 the vehicle also takes its whole health as damage.
void ActorLogicVehicle::CheckOnTrack() {
    if (!_pIsPlayer() || _isGrounded || _pIsDead()) return;
    const float depth = RoadHeight() - _pPosition().y;
    if (depth <= OffRoadDepth) return;

    ControllerCamera::_pShouldFollow(false);
    if (const auto ride = GameController::_pInstance()) {
        ride->StopRegeneratingTrack();
        ride->StartEndDelay(true);
    }
    if (depth > FatalDepth) TakeDamage(_pHealth(), _pPosition(), Vector3::Up(), -1, true, eDamageTypeProject::FALLING);
}
