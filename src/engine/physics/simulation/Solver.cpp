/*
 * Turns touching pairs and links into Bullet manifolds and constraints, solves them as one group,
 * and writes the impulses found back to the pairs' points. Solving empties the lists, so whatever
 * is to take part must be added again before each solve. The manifolds themselves stay in a pool
 * and are filled anew.
 */
#include "engine/physics/simulation/Solver.h"

namespace engine::physics {
namespace {

/// A body that cannot roll is held up along its middle. Held up by a corner, it would twist off every ramp.
btVector3 PointOfAction(Body* body, const btVector3& point, const btVector3& normal) {
    if (!body || !body->Owner().IsFrozen(BodyConstraints::FreezeRotationZ)) return point;
    const btTransform& frame = body->Rigid().getWorldTransform();
    // Only a contact within about 45 degrees of the body's own up or down axis is moved; one at
    // its side stays where it is.
    if (std::abs(normal.dot(frame.getBasis().getColumn(1))) < 0.7) return point;
    const btVector3 right = frame.getBasis().getColumn(0);
    // Takes away the sideways part: for an unturned body at the origin, (0.5, -1, 0) becomes (0,
    // -1, 0).
    return point - right * right.dot(point - frame.getOrigin());
}

}  // namespace

Solver::Solver(btScalar bounceThreshold) {
    _info.m_numIterations = 10;
    _info.m_leastSquaresResidualThreshold = 1e-5;  // squared speed; a quiet step ends after a pass or two
    _info.m_warmstartingFactor = 1;
    _info.m_linearSlop = 0.02;  // bodies rest this deep in each other, so that the contact never flickers
    _info.m_splitImpulsePenetrationThreshold = 0;  // overlaps are undone without adding speed
    _info.m_restitutionVelocityThreshold = bounceThreshold;
}

btRigidBody& Solver::RigidOf(const Fixture& fixture) {
    // A body that is not dynamic but has a target keeps its own rigid body; the others share the
    // fixed one.
    Body* body = fixture.GetBody();
    return body && (body->IsDynamic() || body->targetPosition || body->targetRotation) ? body->Rigid() : _fixedBody;
}

void Solver::Add(Pair& pair) {
    Body* const bodies[] = {pair.a->DynamicBody(), pair.b->DynamicBody()};
    if (std::ranges::all_of(bodies, [](const Body* body) { return !body || body->IsSleeping(); })) return;
    if (bodies[0] && bodies[1]) bodies[0]->ShareRest(*bodies[1]);

    const Collider &a = pair.a->collider, &b = pair.b->collider;
    // 0.4 against 0.9 gives 0.6. The lower bound keeps a negative product from becoming NaN.
    const btScalar friction = std::sqrt(std::max(0.f, a.Friction() * b.Friction()));
    const btScalar bounce = (a.Bounciness() + b.Bounciness()) / 2;
    btPersistentManifold* manifold = nullptr;
    for (Pair::Point& point : pair.points) {
        // A Bullet manifold has room for four points, so six points fill one and start a second.
        if (!manifold || manifold->getNumContacts() == MANIFOLD_CACHE_SIZE) {
            // A deque leaves its elements in place as it grows, so the pointers in _manifolds and
            // _points stay valid.
            if (_pool.size() == _manifolds.size()) _pool.emplace_back(nullptr, nullptr, 0, 0, BT_LARGE_FLOAT);
            manifold = _manifolds.emplace_back(&_pool[_manifolds.size()]);
            manifold->setBodies(&RigidOf(*pair.a), &RigidOf(*pair.b));
            manifold->setNumContacts(0);
        }
        const int index = manifold->getNumContacts();
        manifold->setNumContacts(index + 1);
        btManifoldPoint& target = manifold->getContactPoint(index);
        target.m_positionWorldOnA = PointOfAction(bodies[0], point.onA, point.normal);
        target.m_positionWorldOnB = PointOfAction(bodies[1], point.onB, point.normal);
        target.m_normalWorldOnB = point.normal;
        target.m_distance1 = point.distance;
        // Starting from the last impulse found lets a lasting contact settle in fewer passes.
        target.m_appliedImpulse = point.impulse;
        target.m_combinedFriction = point.isAhead ? 0 : friction;
        target.m_combinedRollingFriction = target.m_combinedSpinningFriction = 0;
        target.m_combinedRestitution = point.isAhead ? 0 : bounce;
        _points.emplace_back(&point, &target);
    }
}

void Solver::Add(Link& link) {
    if (btTypedConstraint* constraint = link.ConstraintToSolve()) _constraints.push_back(constraint);
}

void Solver::Solve(btScalar seconds) {
    if (_manifolds.empty() && _constraints.empty()) return;
    _info.m_timeStep = seconds;
    _solver.solveGroup(nullptr, 0, _manifolds.data(), int(_manifolds.size()), _constraints.data(),
                       int(_constraints.size()), _info, nullptr, nullptr);
    for (const auto& [point, solved] : _points) point->impulse = solved->m_appliedImpulse;
    _manifolds.clear();
    _constraints.clear();
    _points.clear();
}

}  // namespace engine::physics
