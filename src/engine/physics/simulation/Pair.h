/// Two colliders that are near each other, and the points at which they touch.
#pragma once

#include "engine/physics/simulation/Fixture.h"

namespace engine::physics {

class Pair {
public:
    struct Point : ContactPoint {
        btVector3 place;       // where they meet
        btVector3 inA;         // along A's axes, to know it again in the next step
        btScalar impulse = 0;  // the solver's last answer, and its next first guess
        bool isAhead = false;  // not reached until later in the step
    };

    Pair(Fixture& first, Fixture& second);

    /// Finds out whether, and where, they touch as the step begins.
    void Update(btScalar stepHeight, std::vector<ContactPoint>& scratch);
    /// The fraction of the step after which A, at the present velocities, runs into B.
    std::optional<btScalar> FindImpact(btScalar seconds) const;
    /// Adds the points of that impact, so that the solver stops A at the surface.
    void AddImpact(btScalar fraction, btScalar seconds, btScalar stepHeight, std::vector<ContactPoint>& scratch);
    /// Wakes bodies that have been touched by something moving, or have lost their support.
    void WakeBodies() const;

    // In a solid pair A is convex, and dynamic if it can be. Either is none once it has left the world.
    Fixture* a;
    Fixture* b;
    Ref<Collider> colliderA;
    Ref<Collider> colliderB;
    const bool isTrigger;
    bool isNear = true;
    bool isTouching = false;
    bool wasTouching = false;
    bool hasImpact = false;
    std::vector<Point> points;

private:
    btScalar StepHeightOfB(btScalar stepHeight) const { return b->DynamicBody() ? 0 : stepHeight; }

    bool _isNew = true;
    std::vector<Point> _lastPoints;
};

}  // namespace engine::physics
