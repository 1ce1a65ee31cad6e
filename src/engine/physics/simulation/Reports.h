/// What a step has to tell the listeners, kept until the simulation is at rest.
#pragma once

#include "engine/physics/simulation/Pair.h"

namespace engine::physics {

class Reports {
public:
    /// Notes how the pair stands, given B's velocity less A's.
    void Add(const Pair& pair, const btVector3& relativeVelocity);
    /// Exits go first. Listeners may switch off or destroy anything.
    void Deliver();

private:
    enum class Phase { Exit, Enter, Stay };
    struct Side {
        Ref<Collider> collider;
        uint32_t fixtureId;

        /// False once it has been switched off, even if a pool has handed it out again since.
        bool IsPresent() const { return collider && fixtureId != 0 && Fixture::Of(*collider).id == fixtureId; }
    };
    struct Report {
        Phase phase;
        bool isTrigger;
        Side sides[2];
        Vector3 point;
        Vector3 normal;
        Vector3 relativeVelocity;

        bool IsDue(int side) const;
    };

    static void TellTrigger(const Report& report, int side);
    static void TellContact(const Report& report, int side);

    std::vector<Report> _exits;
    std::vector<Report> _others;
};

}  // namespace engine::physics
