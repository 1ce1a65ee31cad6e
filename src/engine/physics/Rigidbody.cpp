/*
 * Implements the component that gives the game its handle on a moving object. Settings and
 * velocities live here, while poses, waiting forces and sleep live in the Body made with it, which
 * reads and writes these private fields directly. Setters that change what the simulation has
 * derived mark it stale or wake the body. The world holds the body only while the component is
 * enabled and not kinematic, so enabling, disabling and SetKinematic() must keep their calls to
 * Add() and Remove() paired.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/base/Global.h"
#include "engine/physics/simulation/World.h"
#include "engine/reflection/Type.h"

namespace engine {

using namespace physics;

void Rigidbody::Describe(Type<Rigidbody>& type) {
    type.Field("mass", &Rigidbody::_mass)
        .Field("drag", &Rigidbody::_drag)
        .Field("angularDrag", &Rigidbody::_angularDrag)
        .Field("maxAngularSpeed", &Rigidbody::_maxAngularSpeed)
        .Field("useGravity", &Rigidbody::_useGravity)
        .Field("isKinematic", &Rigidbody::_isKinematic)
        .Field("continuous", &Rigidbody::_continuous)
        .Field("interpolate", &Rigidbody::_interpolate)
        .Field("constraints", &Rigidbody::_constraints)
        .Field("centerOfMass", &Rigidbody::_centerOfMass)
        .State("velocity", &Rigidbody::_velocity)
        .State("angularVelocity", &Rigidbody::_angularVelocity);
}

Rigidbody::Rigidbody() : _body(std::make_unique<Body>(*this)) {}
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    // Colliders keep the body they once found, so those on and below this object must search again
    // to find this nearer one.
    Fixture::DetachAll(*Owner());
    _body->ShapesChanged();
    if (!_isKinematic) Global<World>().Add(*_body);
}

void Rigidbody::OnDisable() {
    Fixture::DetachAll(*Owner());
    if (!_isKinematic) Global<World>().Remove(*_body);
    _velocity = _angularVelocity = {};
    _body->DropRequests();
}

void Rigidbody::OnParentChanged() {
    if (IsActiveAndEnabled()) Global<World>().BodyReparented();
}

void Rigidbody::SetMass(float mass) {
    _mass = mass;
    _body->MassChanged();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    WakeUp();
}

void Rigidbody::SetKinematic(bool isKinematic) {
    // Without this return, setting the same value again would add or remove the body a second
    // time.
    if (_isKinematic == isKinematic) return;
    _isKinematic = isKinematic;
    _body->DropRequests();
    if (isKinematic) _velocity = _angularVelocity = {};
    if (!IsActiveAndEnabled()) return;
    if (isKinematic) {
        Global<World>().Remove(*_body);
    } else {
        Global<World>().Add(*_body);
    }
}

void Rigidbody::SetConstraints(BodyConstraints constraints) {
    _constraints = constraints;
    _body->MassChanged();
}

Vector3 Rigidbody::CenterOfMass() const { return FromBullet(_body->CenterOfMass()); }

void Rigidbody::SetCenterOfMass(Vector3 center) {
    _centerOfMass = center;
    WakeUp();
}

Vector3 Rigidbody::WorldCenterOfMass() const { return Owner()->Position() + Owner()->Rotation() * CenterOfMass(); }

void Rigidbody::SetVelocity(Vector3 velocity) {
    _velocity = velocity;
    // A zero velocity needs no waking, as a sleeping body already has none.
    if (velocity != Vector3()) WakeUp();
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    _angularVelocity = velocity;
    if (velocity != Vector3()) WakeUp();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!TakesForces() || force == Vector3()) return;
    _body->Push(force, mode);
    WakeUp();
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPosition, ForceMode mode) {
    if (!TakesForces()) return;
    AddForce(force, mode);
    // The arm runs from the centre of mass: a force of (0, 10, 0) applied 2 units along x from it
    // gives a torque of (0, 0, 20). AddForce() has already woken the body unless the force is
    // zero, and then the torque is zero too.
    _body->Lever(Cross(worldPosition - WorldCenterOfMass(), force), mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!TakesForces() || torque == Vector3()) return;
    _body->Twist(torque, mode);
    WakeUp();
}

void Rigidbody::MovePosition(Vector3 position) {
    if (!_isKinematic || !IsActiveAndEnabled()) return Owner()->SetPosition(position);
    // Only the target is noted here; Body::EndKinematicStep() puts the object there. A later call
    // before the step replaces the target, and position and rotation are kept apart so that either
    // can be set alone.
    _body->targetPosition = position;
    Global<World>().Carry(*this);
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (!_isKinematic || !IsActiveAndEnabled()) return Owner()->SetRotation(rotation);
    _body->targetRotation = rotation;
    Global<World>().Carry(*this);
}

bool Rigidbody::IsSleeping() const { return _body->IsSleeping(); }

void Rigidbody::Sleep() {
    // A pose written just before must not wake it again.
    if (IsActiveAndEnabled()) _body->TakePose();
    _body->Sleep();
}

void Rigidbody::WakeUp() { _body->WakeUp(); }

}  // namespace engine
