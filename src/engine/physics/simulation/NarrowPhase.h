/// Exact questions about placed shapes: do they touch, where, and when will they.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/simulation/Shape.h"

namespace engine::physics {

struct Placement {
    const Shape& shape;
    btTransform pose;
};

/// Of a shape A against a shape B.
struct ContactPoint {
    btVector3 onA;
    btVector3 onB;
    btVector3 normal;   // from B towards A
    btScalar distance;  // negative when they overlap
};

struct Hit {
    btScalar fraction;  // of the motion
    btVector3 point;
    btVector3 normal;
};

/// Appends the points at which A, which is convex, overlaps B. A rides over an edge of B that is lower than the step
/// height as if B's face went on, so that nothing catches on the seams of a road.
void FindContacts(const Placement& a, const Placement& b, btScalar stepHeight, std::vector<ContactPoint>& points);
bool Overlap(const Placement& a, const Placement& b);
/// When the convex A, moving without turning, first lies that deep in B; fraction 0 when it starts so.
std::optional<Hit> Sweep(const Placement& a, const btVector3& motion, const Placement& b, btScalar depth);
std::optional<Hit> CastRay(const btVector3& origin, const btVector3& motion, const Placement& target);
btVector3 ClosestPoint(const btVector3& point, const Placement& target);

}  // namespace engine::physics
