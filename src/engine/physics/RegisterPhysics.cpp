/*
 * Adds the physics settings, body, joint and collider types to the registry, naming Collider ahead
 * of the shapes that derive from it.
 */
#include "engine/physics/RegisterPhysics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/Registry.h"

namespace engine {

void RegisterPhysics(Registry& registry) {
    registry.Add<PhysicsSettings, Rigidbody, Joint>();
    registry.Add<Collider, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider>();
}

}  // namespace engine
