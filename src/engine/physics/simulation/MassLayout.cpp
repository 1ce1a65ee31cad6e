/*
 * Collects the solid colliders of one body as boxes in the holder's space and weighs each box by
 * its volume. The volumes give the centre first, then the inertia about that centre, so the second
 * pass needs the first to be done. Overlapping boxes each count in full.
 */
#include "engine/physics/simulation/MassLayout.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/simulation/Fixture.h"

namespace engine::physics {
namespace {

void GatherSolids(const SceneObject& holder, const SceneObject& object, std::vector<Extent>& solids) {
    for (const Ref<Collider> collider : object.GetComponents<Collider>()) {
        if (!collider->IsEnabled() || collider->IsTrigger()) continue;
        Fixture& fixture = Fixture::Of(*collider);
        const btTransform pose = fixture.PoseWithin(holder);
        solids.push_back(fixture.GetShape().extent.Transformed(pose));
    }
    for (const SceneObject* child : object.RawChildren()) {
        // A child with a Rigidbody ends the descent, since everything below it belongs to that
        // other body.
        if (child->IsActive() && !child->GetComponent<Rigidbody>()) GatherSolids(holder, *child, solids);
    }
}

btScalar Volume(const Extent& solid) { return solid.Size().x() * solid.Size().y() * solid.Size().z(); }

}  // namespace

MassLayout MassLayout::Of(const SceneObject& holder) {
    // Each collider counts as the box around it.
    std::vector<Extent> solids;
    GatherSolids(holder, holder, solids);
    btScalar volume = 0;
    for (const Extent& solid : solids) volume += Volume(solid);
    // Also guards the divisions by volume below.
    if (volume <= 0) return {};

    btVector3 center(0, 0, 0), spread(0, 0, 0);
    for (const Extent& solid : solids) center += solid.Center() * (Volume(solid) / volume);
    for (const Extent& solid : solids) {
        const btVector3 offset = solid.Center() - center;
        // Per axis, a box spreads by size²/12 plus its squared offset. A centred cube of side 2
        // gives 4/12 on each axis, and so an inertia of 2/3 about each.
        spread += (solid.Size() * solid.Size() / 12 + offset * offset) * (Volume(solid) / volume);
    }
    return {center, {spread.y() + spread.z(), spread.x() + spread.z(), spread.x() + spread.y()}};
}

}  // namespace engine::physics
