/// A Joint as the simulation sees it. It costs nothing while neither of its bodies is dynamic.
#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <memory>

#include "engine/physics/Joint.h"
#include "engine/physics/simulation/Body.h"

namespace engine::physics {

class Link {
public:
    explicit Link(Joint& owner) : _owner(owner) {}

    /// Takes the present pose as the one that the angles count from.
    void TakeRestPose();
    void Release();

    /// False when there is nothing to hold.
    bool BeginStep(btScalar seconds, btRigidBody& fixedBody);
    /// None while its bodies sleep.
    btTypedConstraint* ConstraintToSolve();
    bool Joins(const Body* a, const Body* b) const;
    void EndStep();

private:
    Joint& _owner;
    Ref<Rigidbody> _own;
    Body* _bodies[2] = {};   // its own and the connected one, during a step
    btTransform _frames[2];  // the pivot, along the unscaled axes of each body's object
    Vector3 _restPosition;
    std::unique_ptr<btGeneric6DofSpring2Constraint> _constraint;
    btJointFeedback _load;
};

}  // namespace engine::physics
