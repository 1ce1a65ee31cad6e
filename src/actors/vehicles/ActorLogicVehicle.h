/// Drives a rigid body along the road from the demands of an input module.
#pragma once

#include "actors/framework/ActorLogicProject.h"
#include "core/math/FloatCombiner.h"
#include "engine/physics/Listeners.h"

class ActorDataVehicle;
class ActorMessagesVehicle;
class ActorVisualVehicle;
class InputBase;
class RoadData;
class StudsReleaserComponent;

class ActorLogicVehicle : public ActorLogicProject, public engine::ContactListener {
public:
    // Degrees of pitch, yaw and roll, and of the visible body's lean.
    static constexpr float MAX_ANGLE_X = 60;
    static constexpr float MAX_ANGLE_Y = 30;
    static constexpr float MAX_ANGLE_Z = 40;
    static constexpr float MAX_BODY_ROLL = 30;
    static constexpr float STEERING_CORRECTION_SPEED = 0.01f;
    static constexpr float MIN_VEL_FOR_NPC_IMPACT = 50;
    static constexpr float MIN_VEL_FOR_NPC_IMPACT_SQR = 2500;
    static constexpr const char* DEBUG_LOG_PREFIX = "ActorLogicVehicle - ";

    static void Describe(engine::Type<ActorLogicVehicle>& type);

    ActorLogicVehicle();
    ~ActorLogicVehicle() override;

    engine::Ref<ActorDataVehicle> _pActorData() const;
    engine::Ref<ActorVisualVehicle> _pActorVis() const;
    engine::Ref<ActorMessagesVehicle> _pActorMsgs() const;
    engine::Ref<engine::Rigidbody> _pRigidbody() const { return _rigidBody; }
    engine::Ref<engine::SceneObject> _pTransCameraFollow() const { return _transCameraFollow; }
    /// None unless the brain is a vehicle's and has made its record.
    RoadData* _pRoadData() const;
    const std::shared_ptr<InputBase>& _pUserInput() const { return _userInput; }
    void _pUserInput(std::shared_ptr<InputBase> input) { _userInput = std::move(input); }
    virtual bool _pHasAmmo() const { return false; }

    float _pSpeed() const override { return _pVelocity().Length(); }
    engine::Vector3 _pVelocity() const override;
    float _pSpeedBase() const;
    float _pSpeedNormalised() const;
    engine::Vector3 _pLocalVel() const { return _localVel; }
    engine::Vector3 _pWorldCentreOfMass() const;
    /// The lean of the visible body, in degrees; negative to the right.
    float _pRoll() const { return _bodyRollAngle; }
    float _pNormSkid() const;
    bool _pIsMovingLateraly() const { return std::abs(_lastLateralAccelerationForceAdded) > 0.5f; }
    /// Whether it touched the ground in the last physics step.
    bool _pIsGrounded() const { return _isGrounded; }
    void _pIsGrounded(bool value) { _isGrounded = value; }

    float _pSteering_User() const;
    float _pSteering_AutoCorrection() const;
    /// Steering further from the road's direction fades to nothing at the yaw limit.
    float _pLimitAnglesSteeringRestrictionFactor() const;

    void _pDoCorrectSteering(bool value) { _doCorrectSteering = value; }
    void _pDoLimitAngles(bool value) { _doLimitAngles = value; }
    void _pDoBrake(bool value) { _doBrake = value; }
    void _pAngleLimitsOffset(engine::Quaternion value) { _angleLimitsOffset = value; }
    GameDefines::eFrictionMode _pFrictionMode() const { return _frictionMode; }
    void _pFrictionMode(GameDefines::eFrictionMode mode);

    /// Makes it drivable: until the first call its target speed is 0. Later calls also begin a new life.
    void Reset(bool doResetRotation);
    /// Throws it out of the way of the special move.
    void BlastAway();
    void AwardHealthAsPercentOfMax(float percent);

    bool _debugStopBike = false;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnFixedStep() override;
    void OnContactStay(const engine::Contact& contact) override;

    std::unique_ptr<StudsReleaserComponent> _studsReleaser;
    std::shared_ptr<InputBase> _userInput;
    engine::Ref<engine::Rigidbody> _rigidBody;
    float _tempSpeedAdjustment = 0;
    bool _doCorrectSteering = false;
    bool _doLimitAngles = false;

private:
    void Drive(const ActorDataVehicle& data);
    void AddLinearForces(float speed, float gain, float lateralPush);
    void AddAngularForces(float yawDegreesPerSecond, float gain);
    void LimitAngles();
    void UpdateBodyRoll();
    void UpdateCameraOffset();
    void CheckOnTrack();
    float RoadHeight() const;

    engine::Ref<engine::SceneObject> _body;  // the visible part, which leans
    engine::Ref<engine::SceneObject> _transCameraFollow;
    // Only x is used.
    engine::Vector3 _steerCameraOffset;
    engine::Vector3 _steerCameraOffsetR;
    engine::Vector3 _steerCameraOffsetL;
    float _posOffsetTransMoveSpeed = 0;     // units per second
    float _offsetCameraRollThreshold = 10;  // degrees

    int groundLayer = -1;
    bool _driveEnabled = false;
    bool _firstReset = true;
    bool _doBrake = false;
    bool _isGrounded = false;
    float _bodyRollAngle = 0;
    float _lastLateralFrictionForceAdded = 0;
    float _lastLateralAccelerationForceAdded = 0;
    engine::Vector3 _lastDriveAccelerationAdded;
    float _initialMass = 1;
    float _initialDrag = 0;
    float _initialDragAngular = 0;
    engine::Vector3 _initialCenterOfMass;
    FloatCombiner _speedTarget{0, engine::Infinity, FloatCombiner::ECombineMethod::Sum};
    engine::Vector3 _localVel;
    engine::Vector3 _localVelNorm;  // as a share of the target speed
    engine::Quaternion _angleLimitsOffset;
    engine::Vector3 _anglesRelativeToLimitOffset;  // degrees in [-180, 180)
    std::vector<engine::Ref<engine::Collider>> _colliders;
    GameDefines::eFrictionMode _frictionMode = GameDefines::eFrictionMode::RUNNING;
};
