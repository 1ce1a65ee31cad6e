/// Lets gravity, forces and collisions move an object.
#pragma once

#include <memory>
#include <optional>

#include "engine/base/Enum.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"

namespace engine {

namespace physics {
class Body;
}

/// Force and Acceleration act for one step, the others at once. Acceleration and VelocityChange ignore the mass.
ENGINE_ENUM(ForceMode, Force, Acceleration, Impulse, VelocityChange);

/// The body's own axes that it cannot turn about; the values are bits.
ENGINE_ENUM(BodyConstraints, None = 0, FreezeRotationX = 1, FreezeRotationY = 2, FreezeRotationXY = 3,
            FreezeRotationZ = 4, FreezeRotationXZ = 5, FreezeRotationYZ = 6, FreezeRotation = 7);

/// The pose is the object's: write it there at any time, and the body goes along with its velocity and its contacts.
class Rigidbody : public Component {
public:
    static void Describe(Type<Rigidbody>& type);

    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return _mass; }
    void SetMass(float mass);
    /// Each step keeps 1 - drag x step length of the velocity.
    float Drag() const { return _drag; }
    void SetDrag(float drag) { _drag = drag; }
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag) { _angularDrag = drag; }
    void SetUseGravity(bool useGravity);
    /// A kinematic body goes where its object is put, and pushes others aside.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);
    /// A continuous body cannot pass through a solid, however fast it is.
    bool IsContinuous() const { return _continuous; }
    void SetContinuous(bool continuous) { _continuous = continuous; }
    void SetConstraints(BodyConstraints constraints);
    bool IsFrozen(BodyConstraints axes) const { return (int(_constraints) & int(axes)) == int(axes); }

    /// Along the object's axes, unscaled. Until it is set, the middle of the solid colliders.
    Vector3 CenterOfMass() const;
    void SetCenterOfMass(Vector3 center);
    Vector3 WorldCenterOfMass() const;

    /// Deactivating the object zeroes both velocities and drops the forces that wait.
    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity);
    /// Radians per second, about the world's axes.
    Vector3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vector3 velocity);

    /// Forces wait for the next step, and setting a velocity does not drop them. A kinematic body ignores them.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 worldPosition, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    /// A kinematic body travels there during the next step, carrying what it touches; any other is put there at once.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    /// A body at rest falls asleep by itself. Any push, move or touch wakes it.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

private:
    friend class physics::Body;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    bool TakesForces() const { return !_isKinematic && Owner()->IsActiveInHierarchy(); }

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    float _maxAngularSpeed = 7;  // radians per second
    bool _useGravity = true;
    bool _isKinematic = false;
    bool _continuous = true;
    /// Between steps, per-frame code and drawing see a pose blended from the last two. Fixed steps see the true one.
    bool _interpolate = true;
    BodyConstraints _constraints = BodyConstraints::None;
    std::optional<Vector3> _centerOfMass;
    Vector3 _velocity;
    Vector3 _angularVelocity;
    std::unique_ptr<physics::Body> _body;
};

}  // namespace engine
