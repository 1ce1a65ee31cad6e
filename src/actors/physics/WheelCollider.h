/// A wheel for the eye only: it follows the ground, turns, and leaves skid marks and smoke.
#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

class ActorLogicVehicle;
class TyreSkidTrail;
class TyreSmoke;

class WheelCollider : public engine::Component {
public:
    ENGINE_NESTED_ENUM(ESide, Left, Right);
    ENGINE_NESTED_ENUM(EEnd, Front, Back);

    static void Describe(engine::Type<WheelCollider>& type);

    engine::Ref<ActorLogicVehicle> ParentVehicle() const { return parentVehicle; }
    void ParentVehicle(engine::Ref<ActorLogicVehicle> vehicle);
    engine::Vector3 RaycastOrigin() const { return Owner()->Position() + Owner()->Up(); }
    float RaycastDist() const { return _radius + _suspensionLengthMax + 1; }
    void Reset();

    bool IsGrounded = false;
    engine::Vector3 GroundNormal;
    engine::Vector3 BasePoint;  // where the tyre meets the ground

private:
    void OnWake() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void SetSkid(float intensity);

    float _suspensionLengthMax = 0.2f;
    float _suspensionPeriod = 1;
    float _suspensionDamping = 10;
    float _restingCompression = 0.5f;
    float _radius = 0;
    bool _steerable = false;
    ESide _side = ESide::Left;
    EEnd _end = EEnd::Front;
    engine::Ref<engine::SceneObject> modelContainer;
    engine::Ref<ActorLogicVehicle> parentVehicle;

    engine::Ref<TyreSkidTrail> skidTrail;
    engine::Ref<TyreSmoke> smoke;
    float suspensionTravelDistance = 0;  // of the hub, below its mounting point
    float roll = 0;                      // degrees
    float steer = 0;                     // degrees
    float springConstant = 0;
};
