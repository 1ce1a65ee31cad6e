/*
 * Casts a ray down to the road in each physics step and poses the wheel model from the result in
 * each frame. OnFixedStep leaves the suspension travel, the ground flag and BasePoint behind, and
 * OnFrame reads them to place the model, the skid trail and the smoke. Roll and steering come from
 * the parent vehicle, and without one OnFrame does nothing.
 */
#include "actors/physics/WheelCollider.h"

#include "actors/vehicles/ActorLogicVehicle.h"
#include "core/math/MathHelper.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/Type.h"
#include "presentation/effects/TyreEffects.h"

using namespace engine;

namespace {

constexpr float DroopSpeed = 2;        // units per second
constexpr float MaxRollPerFrame = 23;  // degrees; any faster and the spokes would seem to stand or turn back
constexpr float MaxSteer = 45;         // degrees
constexpr float SteerSpeed = 360;      // degrees per second
constexpr float MarkHeight = 0.1f;     // above the road

// Gives null when the resource can't be loaded, so a wheel works without its effects.
template <class Effect>
Ref<Effect> AddEffect(const char* resource, Ref<SceneObject> wheel) {
    const auto source = Resources::Load<SceneObject>(resource);
    return source ? Instantiate(source, wheel)->GetComponent<Effect>() : nullptr;
}

}  // namespace

void WheelCollider::Describe(Type<WheelCollider>& type) {
    type.Field("_suspensionLengthMax", &WheelCollider::_suspensionLengthMax)
        .Field("_suspensionPeriod", &WheelCollider::_suspensionPeriod)
        .Field("_suspensionDamping", &WheelCollider::_suspensionDamping)
        .Field("_restingCompression", &WheelCollider::_restingCompression)
        .Field("_radius", &WheelCollider::_radius)
        .Field("_steerable", &WheelCollider::_steerable)
        .Field("_side", &WheelCollider::_side)
        .Field("_end", &WheelCollider::_end)
        .Field("modelContainer", &WheelCollider::modelContainer)
        .Field("parentVehicle", &WheelCollider::parentVehicle);
}

void WheelCollider::ParentVehicle(Ref<ActorLogicVehicle> vehicle) {
    parentVehicle = vehicle;
    if (!vehicle) return;
    springConstant = vehicle->_pRigidbody()->Mass() / MathHelper::Square(_suspensionPeriod / MathHelper::TAU);
}

void WheelCollider::Reset() {
    steer = suspensionTravelDistance = roll = 0;
    SetSkid(0);
}

void WheelCollider::OnWake() {
    // Only back wheels get effects. On front wheels both references stay null, which is why each
    // use checks them.
    if (_end != EEnd::Back) return;
    smoke = AddEffect<TyreSmoke>("TireSmoke", Owner());
    skidTrail = AddEffect<TyreSkidTrail>("TyreSkidTrail", Owner());
}

void WheelCollider::OnFixedStep() {
    const auto hit = Physics::Raycast(RaycastOrigin(), -Owner()->Up(), RaycastDist(), Physics::LayerMask("Ground"));
    IsGrounded = hit.has_value();
    if (hit) {
        GroundNormal = hit->normal;
        // The ray starts one unit above the mounting point, hence the 1. With a radius of 0.3 and
        // a hit at 1.4, the hub hangs 0.1 below the mount. A nearer hit makes the value negative
        // and lifts the hub above it.
        suspensionTravelDistance = hit->distance - _radius - 1;
    } else {
        // Off the ground the wheel sinks to full length gradually instead of snapping there.
        suspensionTravelDistance =
            MoveTowards(suspensionTravelDistance, _suspensionLengthMax, DroopSpeed * Time::Delta());
    }
    BasePoint = Owner()->Position() - Owner()->Up() * (suspensionTravelDistance + _radius);
}

void WheelCollider::OnFrame() {
    if (!parentVehicle) return;
    // Speed over radius is in radians per second. At 10 units per second and a radius of 0.5 that
    // is 20, or about 1146 degrees, some 19 per frame at 60 frames per second and so below the
    // cap. The radius is 0 by default, hence the guard.
    const float degreesPerSecond = _radius > 0 ? parentVehicle->_pLocalVel().z / _radius * Rad2Deg : 0;
    roll = Repeat(roll + std::min(MaxRollPerFrame, degreesPerSecond * Time::Delta()), 360);
    // A steering input of 1 reaches the full 45 degrees in an eighth of a second; wheels that
    // don't steer return to 0.
    steer =
        MoveTowards(steer, _steerable ? parentVehicle->_pSteering_User() * MaxSteer : 0, SteerSpeed * Time::Delta());
    if (modelContainer) {
        modelContainer->SetLocalPosition(Vector3::Down() * suspensionTravelDistance);
        modelContainer->SetLocalEulerAngles({roll, steer, 0});
    }

    // In the air the intensity drops to 0, so no marks or smoke appear under a lifted wheel.
    SetSkid(IsGrounded ? parentVehicle->_pNormSkid() : 0);
    const Vector3 mark = BasePoint + Vector3::Up() * MarkHeight;
    if (skidTrail) skidTrail->Owner()->SetPosition(mark);
    if (smoke) smoke->Owner()->SetPosition(mark);
}

void WheelCollider::SetSkid(float intensity) {
    if (skidTrail) skidTrail->Intensity(intensity);
    if (smoke) smoke->Intensity(intensity);
}
