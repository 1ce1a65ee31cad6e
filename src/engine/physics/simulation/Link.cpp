/*
 * Holds two bodies together with a Bullet constraint that is built when first needed and dropped
 * when there is nothing to hold. TakeRestPose() fixes the pivot relative to both sides, and
 * BeginStep() then refreshes frames and limits from the joint's settings. ConstraintToSolve()
 * hands the constraint over only if a dynamic body is awake, and EndStep() breaks the joint if the
 * solver reports too great a load.
 */
#include "engine/physics/simulation/Link.h"

namespace engine::physics {
namespace {

constexpr int JointIterations = 24;

bool IsAwake(const Body* body) { return body && body->IsDynamic() && !body->IsSleeping(); }

}  // namespace

void Link::TakeRestPose() {
    _constraint.reset();
    const SceneObject& object = *_owner.Owner();
    _own = object.GetComponent<Rigidbody>();
    _restPosition = object.LocalPosition();
    _frames[0] = ToBullet(Quaternion(), Scale(object.WorldScale(), _owner._anchor));
    // The pivot is first expressed in the world. It stays so without a connected body, and is
    // otherwise converted to that body's object.
    _frames[1] = ToBullet(object.Rotation(), object.Position()) * _frames[0];
    if (_owner._connectedBody) {
        const SceneObject& connected = *_owner._connectedBody->Owner();
        _frames[1] = ToBullet(connected.Rotation(), connected.Position()).inverseTimes(_frames[1]);
    }
}

void Link::Release() {
    if (!_constraint) return;
    _constraint.reset();
    // Clips turn a bone but seldom place it, so the slack of the simulation would stay for good.
    const Ref<Rigidbody> connected = _owner._connectedBody;
    if (connected && _owner.Owner()->IsChildOf(connected->Owner())) _owner.Owner()->SetLocalPosition(_restPosition);
}

bool Link::BeginStep(btScalar seconds, btRigidBody& fixedBody) {
    const Ref<Rigidbody> connected = _owner._connectedBody;
    const bool isWhole =
        _own && _own->IsActiveAndEnabled() && (connected ? connected->IsActiveAndEnabled() : connected.Id() == 0);
    // The constraint refers to both Bullet bodies, so it must not outlive either. Dropping it here
    // also makes Release() return early, so the rest position is restored only when both ends are
    // still there but nothing is dynamic.
    if (!isWhole) _constraint.reset();
    if (!isWhole || (_own->IsKinematic() && (!connected || connected->IsKinematic()))) {
        Release();
        return false;
    }

    _bodies[0] = &Body::Of(*_own);
    _bodies[1] = connected ? &Body::Of(*connected) : nullptr;
    btTransform frames[2] = {_frames[0], _frames[1]};
    for (int i = 0; i < 2; ++i) {
        Body* body = _bodies[i];
        if (!body) continue;
        body->isJoined = true;
        if (body->IsDynamic()) {
            // Bullet measures a frame from its body's origin, which is the centre of mass for a
            // dynamic body but the object's origin for a kinematic one. Only the local copy is
            // shifted, as the centre can change between steps.
            frames[i].getOrigin() -= body->CenterOfMass();
        } else {
            body->BeginKinematicStep(seconds);
            _bodies[1 - i]->WakeUp();  // it may be moved at any time
        }
    }
    if (connected && _bodies[0]->IsDynamic() && _bodies[1]->IsDynamic()) _bodies[0]->ShareRest(*_bodies[1]);

    if (!_constraint) {
        _constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
            _bodies[0]->Rigid(), connected ? _bodies[1]->Rigid() : fixedBody, frames[0], frames[1]);
        _constraint->setOverrideNumSolverIterations(JointIterations);
        _constraint->setJointFeedback(&_load);
    }
    // An existing constraint still has the frames of an earlier step, which are wrong once a
    // centre of mass has moved.
    _constraint->setFrames(frames[0], frames[1]);
    _constraint->setAngularLowerLimit(ToBullet(_owner._minAngles * Deg2Rad));
    _constraint->setAngularUpperLimit(ToBullet(_owner._maxAngles * Deg2Rad));
    // If the bodies sleep the solver writes no load, and EndStep() would otherwise judge an old
    // one.
    _load.m_appliedForceBodyA = _load.m_appliedTorqueBodyA = {0, 0, 0};
    return true;
}

btTypedConstraint* Link::ConstraintToSolve() {
    if (!IsAwake(_bodies[0]) && !IsAwake(_bodies[1])) return nullptr;
    for (Body* body : _bodies) {
        // One awake dynamic body is enough to wake the other, since the constraint may move both.
        if (body && body->IsSleeping()) body->WakeUp();
    }
    return _constraint.get();
}

bool Link::Joins(const Body* a, const Body* b) const {
    return (a == _bodies[0] && b == _bodies[1]) || (a == _bodies[1] && b == _bodies[0]);
}

void Link::EndStep() {
    // A load equal to the limit still holds; exceeding either the force or the torque limit breaks
    // the joint.
    if (_load.m_appliedForceBodyA.length() <= _owner._breakForce &&
        _load.m_appliedTorqueBodyA.length() <= _owner._breakTorque) {
        return;
    }
    _constraint.reset();
    _own = nullptr;
    Destroy(&_owner);
}

}  // namespace engine::physics
