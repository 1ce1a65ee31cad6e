/*
 * Answers ray and box queries against the colliders of the physics world, and reaches gravity and
 * layers through its settings. Both casts turn direction and distance into one motion and give
 * CastAtAll the region it sweeps, an exact test and a receiver for hits. Raycast keeps the nearest
 * hit, while BoxCastAll collects and sorts them.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/base/Global.h"
#include "engine/physics/simulation/World.h"

namespace engine::Physics {
namespace {

using namespace physics;

// Caps the default distance, as Infinity times a zero component of the direction would be NaN.
constexpr float LongestCast = 1e6f;

PhysicsSettings& Settings() { return Global<World>().settings; }

/// Calls `found` with each hit that `cast` makes on the colliders in the mask that reach into the region.
template <class Cast, class Found>
void CastAtAll(const Extent& region, float length, int layerMask, Cast cast, Found found) {
    for (Fixture* fixture : Global<World>().Fixtures()) {
        // Mask 5 lets layers 0 and 2 through: 5 >> 2 & 1 is 1, but 5 >> 1 & 1 is 0.
        if (!(layerMask >> fixture->object.Layer() & 1)) continue;
        fixture->PlaceInScene();
        // A cheap box test that spares far colliders the exact one; it needs the placing above to
        // be current.
        if (!region.Overlaps(fixture->WorldExtent())) continue;
        if (const std::optional<Hit> hit = cast(fixture->Placed())) {
            // The fraction is a share of the motion: 0.25 of a length of 8 is a distance of 2.
            found(RaycastHit{&fixture->collider, &fixture->object, FromBullet(hit->point), FromBullet(hit->normal),
                             float(hit->fraction * length)});
        }
    }
}

}  // namespace

void SetGravity(Vector3 gravity) { Settings().gravity = gravity; }

int NameToLayer(std::string_view name) { return Settings().IndexOf(name); }

int LayerMask(std::string_view name) {
    const int layer = NameToLayer(name);
    return layer < 0 ? 0 : 1 << layer;
}

std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    const float length = Clamp(maxDistance, 0, LongestCast);
    const btVector3 from = ToBullet(origin), motion = ToBullet(direction.Normalized()) * length;
    std::optional<RaycastHit> nearest;
    CastAtAll(
        Extent{from, from}.Swept(motion), length, layerMask,
        [&](const Placement& target) { return CastRay(from, motion, target); },
        [&](const RaycastHit& hit) {
            if (!nearest || hit.distance < nearest->distance) nearest = hit;
        });
    return nearest;
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, int layerMask) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask);
}

std::vector<RaycastHit> BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction, Quaternion rotation,
                                   float maxDistance, int layerMask) {
    const float length = Clamp(maxDistance, 0, LongestCast);
    const Shape box = Shape::Box(halfExtents);
    const Placement start{box, ToBullet(rotation, center)};
    const btVector3 motion = ToBullet(direction.Normalized()) * length;
    std::vector<RaycastHit> hits;
    CastAtAll(
        box.extent.Transformed(start.pose).Swept(motion), length, layerMask,
        [&](const Placement& target) { return Sweep(start, motion, target, 0); },
        [&](const RaycastHit& hit) { hits.push_back(hit); });
    // Being stable, the sort keeps hits at equal distances in the order they were found.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

}  // namespace engine::Physics
