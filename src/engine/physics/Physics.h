/// Gravity, the layer table and the queries of the physics world.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"
#include "engine/math/Quaternion.h"

namespace engine {

class Collider;
class SceneObject;

struct RaycastHit {
    Ref<Collider> collider;
    Ref<SceneObject> object;  // the collider's own
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

/// A layer mask has bit N set for layer N. Queries see triggers too, and every pose as it is at the call.
namespace Physics {

inline constexpr int AllLayers = -1;

void SetGravity(Vector3 gravity);

/// -1 when no layer has that name.
int NameToLayer(std::string_view name);
/// The mask of the one layer of that name; 0 when there is none.
int LayerMask(std::string_view name);

/// The nearest hit. A ray does not hit a collider that it starts in.
std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                                  int layerMask = AllLayers);
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = AllLayers);

/// Every collider that a moving box meets, nearest first. One that it overlaps from the start has distance 0.
std::vector<RaycastHit> BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction, Quaternion rotation,
                                   float maxDistance, int layerMask = AllLayers);

}  // namespace Physics

}  // namespace engine
