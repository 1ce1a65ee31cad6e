/*
 * Carries one body through each step and keeps its precise pose in step with the scene object.
 * TakeWrites() adopts what the game wrote, BeginStep() turns settings and waiting forces into
 * velocities for Bullet, EndStep() integrates the solved velocities, and Show() writes the result
 * back, blended if wanted. A kinematic body takes its pose from the object instead, through
 * BeginKinematicStep() and EndKinematicStep(). The pose refers to the object's origin, whereas
 * Bullet's dynamic body sits at the centre of mass, so the two are converted on the way in and
 * out.
 */
#include "engine/physics/simulation/Body.h"

#include <LinearMath/btTransformUtil.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace engine::physics {
namespace {

constexpr btScalar RestSpeed = 0.08;  // units, and radians, per second
constexpr btScalar SecondsToSleep = 0.5;

// The engine's own comparisons are approximate.
bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

// One infinite or NaN component is enough to make the squared length not finite, so a single test
// covers all three.
bool IsFinite(const btVector3& v) { return std::isfinite(v.length2()); }

/// The sum of a force acting for that long and an impulse.
btVector3 Total(const Vector3 (&requests)[4], ForceMode lasting, ForceMode instant, btScalar seconds) {
    return ToBullet(requests[int(lasting)]) * seconds + ToBullet(requests[int(instant)]);
}

}  // namespace

// Clearing the flags switches off the gyroscopic forces that Bullet enables by default.
Body::Body(Rigidbody& owner) : _owner(owner), _rigid(0, nullptr, nullptr) { _rigid.setFlags(0); }

void Body::ShapesChanged() {
    _layout.reset();
    _isMassStale = true;
}

const MassLayout& Body::Layout() {
    // Only colliders that are in the world tell their body of changes.
    if (!_layout || !_hasStepped) _layout = MassLayout::Of(Holder());
    return *_layout;
}

btVector3 Body::CenterOfMass() { return _owner._centerOfMass ? ToBullet(*_owner._centerOfMass) : Layout().center; }

void Body::UpdateMass() {
    // Bullet takes a mass of 0 for an immovable body, so a tiny positive mass stands in for zero
    // or less.
    const btScalar mass = std::max(_owner._mass, 1e-6f);
    btVector3 inertia = Layout().inertia * mass;
    for (int axis = 0; axis < 3; ++axis) {
        // The shift yields the constraint bit of the axis: axis 2 gives 4, which is
        // FreezeRotationZ.
        if (_owner.IsFrozen(BodyConstraints(1 << axis))) inertia[axis] = 0;  // which Bullet reads as infinite
    }
    // Removes the kinematic flag that BeginKinematicStep() may have left.
    _rigid.setCollisionFlags(0);
    _rigid.setMassProps(mass, inertia);
    _isMassStale = false;
}

void Body::Lever(Vector3 torque, ForceMode mode) {
    const bool ignoresMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    const bool lasts = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    // BeginStep() multiplies Force and Impulse twists by the inverse inertia, so the modes that
    // ignore mass are scaled up by it first. With mass 2, a VelocityChange lever of 3 becomes an
    // Impulse twist of 6.
    Twist(torque * (ignoresMass ? _owner._mass : 1), lasts ? ForceMode::Force : ForceMode::Impulse);
}

void Body::DropRequests() {
    std::ranges::fill(_pushes, Vector3());
    std::ranges::fill(_twists, Vector3());
    targetPosition.reset();
    targetRotation.reset();
}

void Body::Sleep() {
    _isSleeping = true;
    _owner._velocity = _owner._angularVelocity = {};
    _rigid.setLinearVelocity({0, 0, 0});
    _rigid.setAngularVelocity({0, 0, 0});
}

void Body::WakeUp() {
    _isSleeping = false;
    _restTime = 0;
}

void Body::ShareRest(Body& other) {
    if (_isSleeping != other._isSleeping) (_isSleeping ? *this : other).WakeUp();
    // The shorter rest wins: with 0.4 s and 0.1 s both go on from 0.1 s, so a body that still
    // moves keeps its neighbour awake.
    _restTime = other._restTime = std::min(_restTime, other._restTime);
}

void Body::TakePose() {
    const SceneObject& holder = Holder();
    _askedPosition = _shownPosition = holder.Position();
    _askedRotation = _shownRotation = holder.Rotation();
    // Setting the last pose to the same value keeps Show() from blending in from wherever the body
    // was before.
    _position = _lastPosition = ToBullet(_shownPosition);
    _rotation = _lastRotation = ToBullet(_shownRotation).normalized();
    _shownVersion = holder.WorldVersion();
    _shownScale = holder.WorldScale();
    ++_scaleVersion;
    _hasStepped = _wasOnlyTurned = false;
}

void Body::TakeWrites() {
    const SceneObject& holder = Holder();
    _wasOnlyTurned = false;
    if (holder.WorldVersion() == _shownVersion) return;
    // A vehicle that rights itself every step must not swing its loose parts about.
    if (dynamicAncestor && dynamicAncestor->_wasOnlyTurned && _hasStepped &&
        holder.LocalVersion() == _shownLocalVersion) {
        // _shownVersion stays outdated on purpose: Show() then sees that the object was carried
        // along and puts it back at the body's own pose.
        _wasOnlyTurned = true;
        return;
    }

    const Vector3 position = holder.Position();
    const Quaternion rotation = holder.Rotation();
    const bool wasMoved = !Same(position, _shownPosition), wasTurned = !Same(rotation, _shownRotation);
    for (int axis = 0; axis < 3; ++axis) {
        // Axes are adopted one by one because the shown position is rounded to floats and may be
        // blended. If the game writes only y, x and z keep their precise simulated values. The
        // last position changes too, so the jump is not smoothed.
        if (position[axis] != _shownPosition[axis]) _position[axis] = _lastPosition[axis] = position[axis];
    }
    if (wasTurned) _rotation = _lastRotation = ToBullet(rotation).normalized();
    if (wasMoved || wasTurned) WakeUp();
    _wasOnlyTurned = wasTurned && !wasMoved;
    if (const Vector3 scale = holder.WorldScale(); scale != _shownScale) {
        _shownScale = scale;
        ++_scaleVersion;
    }
    _askedPosition = _shownPosition = position;
    _askedRotation = _shownRotation = rotation;
    _shownVersion = holder.WorldVersion();
}

void Body::Show(float fraction) {
    SceneObject& holder = Holder();
    Vector3 position = FromBullet(_position);
    Quaternion rotation = FromBullet(_rotation);
    if (fraction < 1 && _owner._interpolate) {
        position = FromBullet(_lastPosition.lerp(_position, fraction));
        if (_lastRotation != _rotation) rotation = Lerp(FromBullet(_lastRotation), rotation, fraction);
    }
    const bool wasCarried = holder.WorldVersion() != _shownVersion;
    // The test is against what was asked, not what was read back, since reading through a parent
    // may round differently. A resting body is thus not rewritten each time, while one whose
    // object has a new world version is.
    if (wasCarried || !Same(position, _askedPosition)) holder.SetPosition(_askedPosition = position);
    if (wasCarried || !Same(rotation, _askedRotation)) holder.SetRotation(_askedRotation = rotation);
    _shownPosition = holder.Position();
    _shownRotation = holder.Rotation();
    _shownVersion = holder.WorldVersion();
    _shownLocalVersion = holder.LocalVersion();
}

// Bullet's origin is the centre of mass, so the centre is taken through the pose to find its place
// in the world.
void Body::PlaceRigid() { _rigid.setWorldTransform(btTransform(_stepPose.getBasis(), _stepPose(_stepCenter))); }

btVector3 Body::Constrained(btVector3 spin) const {
    for (int axis = 0; axis < 3; ++axis) {
        if (!_owner.IsFrozen(BodyConstraints(1 << axis))) continue;
        const btVector3 direction = _stepPose.getBasis().getColumn(axis);
        // Takes away the part of the spin about the frozen axis, as that axis now points in the
        // world. The speed limit comes afterwards and so applies to what is left.
        spin -= direction * direction.dot(spin);
    }
    const btScalar limit = _owner._maxAngularSpeed;
    return spin.length2() > limit * limit ? spin.normalized() * limit : spin;
}

void Body::BeginStep(btScalar seconds, const btVector3& gravity) {
    _lastPosition = _position;
    _lastRotation = _rotation;
    if (_isMassStale) UpdateMass();
    _hasStepped = true;
    isJoined = false;
    _stepPose = btTransform(_rotation, _position);
    _stepCenter = CenterOfMass();
    PlaceRigid();
    // The world inertia depends on both the mass properties and the rotation, so this must follow
    // UpdateMass() and PlaceRigid(), and precede the torques below that use it.
    _rigid.updateInertiaTensor();

    _stepVelocity = ToBullet(_owner._velocity);
    _stepSpin = ToBullet(_owner._angularVelocity);
    if (!_isSleeping) {
        using enum ForceMode;
        if (_owner._useGravity) _stepVelocity += gravity * seconds;
        _stepVelocity += Total(_pushes, Acceleration, VelocityChange, seconds);
        _stepVelocity += Total(_pushes, Force, Impulse, seconds) * _rigid.getInvMass();
        // With drag 2 and a step of 0.02 s, 0.96 of the velocity remains. The floor of 0 keeps a
        // large drag from reversing the motion.
        _stepVelocity *= std::max<btScalar>(0, 1 - _owner._drag * seconds);
        _stepSpin += Total(_twists, Acceleration, VelocityChange, seconds);
        _stepSpin += _rigid.getInvInertiaTensorWorld() * Total(_twists, Force, Impulse, seconds);
        _stepSpin = Constrained(_stepSpin * std::max<btScalar>(0, 1 - _owner._angularDrag * seconds));
    }
    if (!IsFinite(_stepVelocity) || !IsFinite(_stepSpin)) {
        Log::Error("A body was given a velocity or a force that is not finite: " + _owner.ToString(), &_owner);
        _stepVelocity = _stepSpin = {0, 0, 0};
    }
    _rigid.setLinearVelocity(_stepVelocity);
    _rigid.setAngularVelocity(_stepSpin);
    // The requests are now part of _stepVelocity and _stepSpin, which RestartStep() reuses, so a
    // repeated solve does not apply them twice.
    DropRequests();
}

void Body::BeginKinematicStep(btScalar seconds) {
    const SceneObject& holder = Holder();
    _stepPose = ToBullet(holder.Rotation(), holder.Position());
    const btTransform target =
        ToBullet(targetRotation.value_or(holder.Rotation()), targetPosition.value_or(holder.Position()));
    // The velocity is what would reach the target in just this step: 0.1 units in 0.02 s gives 5
    // units per second. Without a target it is zero.
    btTransformUtil::calculateVelocity(_stepPose, target, seconds, _stepVelocity, _stepSpin);
    _rigid.setMassProps(0, {0, 0, 0});
    _rigid.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    _rigid.setWorldTransform(_stepPose);
    _rigid.updateInertiaTensor();
    _rigid.setLinearVelocity(_stepVelocity);
    _rigid.setAngularVelocity(_stepSpin);
    // Bullet's body now has no mass, so the next BeginStep() has to compute it afresh.
    _isMassStale = true;
}

void Body::RestartStep() {
    PlaceRigid();
    _rigid.setLinearVelocity(_stepVelocity);
    _rigid.setAngularVelocity(_stepSpin);
}

void Body::EndStep(btScalar seconds) {
    if (_isSleeping) return;
    const btVector3 velocity = _rigid.getLinearVelocity();
    // Slowing a limb that its joint swings round would pull the joint apart.
    const btVector3 spin = isJoined ? _rigid.getAngularVelocity() : Constrained(_rigid.getAngularVelocity());
    btTransform pose;
    btTransformUtil::integrateTransform(_rigid.getWorldTransform(), velocity, spin, seconds, pose);
    _rotation = pose.getRotation();
    // Steps back from the integrated centre of mass to the object's origin, undoing the offset of
    // PlaceRigid().
    _position = pose(-_stepCenter);
    _owner._velocity = FromBullet(velocity);
    _owner._angularVelocity = FromBullet(spin);

    // Both speeds share one limit: 0.06 and 0.05 give 0.0061, below 0.0064, and count as rest. A
    // single faster step starts the count again.
    const bool isAtRest = velocity.length2() + spin.length2() < RestSpeed * RestSpeed;
    _restTime = isAtRest ? _restTime + seconds : 0;
    if (_restTime > SecondsToSleep) Sleep();
}

void Body::EndKinematicStep() {
    // Setting the target itself, not an integrated pose, leaves no rounding error behind.
    if (targetPosition) Holder().SetPosition(*targetPosition);
    if (targetRotation) Holder().SetRotation(*targetRotation);
    DropRequests();
}

}  // namespace engine::physics
