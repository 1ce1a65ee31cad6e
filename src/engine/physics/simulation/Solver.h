/// Hands a step's contacts and joints to Bullet's solver.
#pragma once

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <deque>

#include "engine/physics/simulation/Link.h"
#include "engine/physics/simulation/Pair.h"

namespace engine::physics {

class Solver {
public:
    explicit Solver(btScalar bounceThreshold);

    /// Stands in for everything that does not move.
    btRigidBody& FixedBody() { return _fixedBody; }

    void Add(Pair& pair);
    void Add(Link& link);
    /// Changes the bodies' velocities, eases them apart, and forgets what was added.
    void Solve(btScalar seconds);

private:
    btRigidBody& RigidOf(const Fixture& fixture);

    btSequentialImpulseConstraintSolver _solver;
    btContactSolverInfo _info;
    btRigidBody _fixedBody{0, nullptr, nullptr};
    std::deque<btPersistentManifold> _pool;
    std::vector<btPersistentManifold*> _manifolds;
    std::vector<btTypedConstraint*> _constraints;
    std::vector<std::pair<Pair::Point*, const btManifoldPoint*>> _points;
};

}  // namespace engine::physics
