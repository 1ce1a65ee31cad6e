/*
 * Keeps the contact between two fixtures from step to step. Update finds the points at the start
 * and hands old impulses on to them. FindImpact then looks ahead for a collision later in the
 * step, and AddImpact adds its points to the same list. Update clears hasImpact and AddImpact sets
 * it, which holds FindImpact to one impact in between. WakeBodies compares isTouching with
 * wasTouching.
 */
#include "engine/physics/simulation/Pair.h"

#include "engine/physics/simulation/Body.h"

namespace engine::physics {
namespace {

constexpr btScalar SamePointDistance = 0.05;
/// Anything slower, in units per step, is caught in time without a sweep.
constexpr btScalar FastMotion = 0.15;
/// Deeper than bodies rest in each other, so that sliding on to the next piece of road is no impact.
constexpr btScalar ImpactDepth = 0.05;

btVector3 MotionOf(const Fixture& fixture, btScalar seconds) {
    Body* body = fixture.DynamicBody();
    return body ? body->Rigid().getLinearVelocity() * seconds : btVector3(0, 0, 0);
}

Placement Shifted(Placement placed, const btVector3& offset) {
    placed.pose.getOrigin() += offset;
    return placed;
}

bool IsContinuous(const Fixture& fixture) {
    return fixture.DynamicBody() && fixture.DynamicBody()->Owner().IsContinuous();
}

}  // namespace

Pair::Pair(Fixture& first, Fixture& second)
    : a(&first),
      b(&second),
      colliderA(&first.collider),
      colliderB(&second.collider),
      isTrigger(first.collider.IsTrigger() || second.collider.IsTrigger()) {}

void Pair::Update(btScalar stepHeight, std::vector<ContactPoint>& scratch) {
    // If neither has moved, the old points and their impulses stay in force. The exchange comes
    // first so that a new pair is worked out once in any case.
    if (!std::exchange(_isNew, false) && !a->hasMoved && !b->hasMoved) return;
    const bool mayTouch = a->WorldExtent().Overlaps(b->WorldExtent());
    if (isTrigger) {
        isTouching = mayTouch && Overlap(a->Placed(), b->Placed());
        return;
    }

    // Comes before all that depends on the order: A must be convex, the step height depends on B,
    // and inA is measured in A. A still box against a dynamic ball changes places, but against a
    // surface it stays A.
    if (a->GetShape().IsSurface() || (!a->DynamicBody() && !b->GetShape().IsSurface())) {
        std::swap(a, b);
        std::swap(colliderA, colliderB);
    }
    hasImpact = false;
    _lastPoints.swap(points);
    points.clear();
    scratch.clear();
    if (mayTouch) FindContacts(a->Placed(), b->Placed(), StepHeightOfB(stepHeight), scratch);
    for (const ContactPoint& found : scratch) {
        Point& point = points.emplace_back(Point{found, found.onB, a->Placed().pose.invXform(found.onA)});
        for (Point& last : _lastPoints) {
            if (last.isAhead || last.inA.distance2(point.inA) > SamePointDistance * SamePointDistance) continue;
            // Taking the impulse leaves 0 behind, so two new points cannot both start from it. Old
            // impulses of 2 and 3 near one new point add up to 5.
            point.impulse += std::exchange(last.impulse, 0);
        }
    }
    isTouching = !points.empty();
}

std::optional<btScalar> Pair::FindImpact(btScalar seconds) const {
    // A surface may have a wall as well as the floor that A is on.
    if (isTrigger || hasImpact || (isTouching && !b->GetShape().IsSurface())) return std::nullopt;
    if (!IsContinuous(*a) && !IsContinuous(*b)) return std::nullopt;
    // Relative motion, so that B can be treated as standing still.
    const btVector3 motion = MotionOf(*a, seconds) - MotionOf(*b, seconds);
    if (motion.length2() < FastMotion * FastMotion) return std::nullopt;
    // Shrinking by the impact depth drops paths that would only graze B.
    if (!a->WorldExtent().Swept(motion).Grown(-ImpactDepth).Overlaps(b->WorldExtent())) return std::nullopt;
    const auto hit = Sweep(a->Placed(), motion, b->Placed(), ImpactDepth);
    // At fraction 0 the two are that deep already, so nothing lies ahead.
    return hit && hit->fraction > 0 ? std::optional(hit->fraction) : std::nullopt;
}

void Pair::AddImpact(btScalar fraction, btScalar seconds, btScalar stepHeight, std::vector<ContactPoint>& scratch) {
    const btVector3 shiftA = MotionOf(*a, seconds * fraction), shiftB = MotionOf(*b, seconds * fraction);
    scratch.clear();
    FindContacts(Shifted(a->Placed(), shiftA), Shifted(b->Placed(), shiftB), StepHeightOfB(stepHeight), scratch);
    for (ContactPoint found : scratch) {
        const btVector3 place = found.onB;
        // Back to where the bodies are now, which turns the overlap into the way still to go. If A
        // falls 1.05 and ends 0.05 deep in still ground, the distance changes from -0.05 to 1.
        found.onA -= shiftA;
        found.onB -= shiftB;
        found.distance = found.normal.dot(found.onA - found.onB);
        points.push_back({found, place, a->Placed().pose.invXform(found.onA), 0, true});
    }
    hasImpact = true;
    isTouching = !points.empty();
}

void Pair::WakeBodies() const {
    if (isTrigger || (!isTouching && !wasTouching)) return;
    Body* first = a ? a->DynamicBody() : nullptr;
    Body* second = b ? b->DynamicBody() : nullptr;
    if (isTouching && first && second) return first->ShareRest(*second);
    for (const auto& [body, other] : {std::pair(first, b), std::pair(second, a)}) {
        // A sleeper wakes when the contact has ended or the other side has moved. Asking
        // isTouching first avoids reading the other fixture after a lost contact, when it may be
        // null.
        if (body && body->IsSleeping() && (!isTouching || other->hasMoved)) body->WakeUp();
    }
}

}  // namespace engine::physics
