/// How a body's mass is spread, worked out from its solid colliders.
#pragma once

#include "engine/physics/simulation/Convert.h"

namespace engine {
class SceneObject;
}

namespace engine::physics {

struct MassLayout {
    /// Of the colliders on and below a body's object, leaving out those of other bodies. Without any, a unit ball.
    static MassLayout Of(const SceneObject& holder);

    btVector3 center{0, 0, 0};
    btVector3 inertia{0.4, 0.4, 0.4};  // of a unit mass, about the object's axes through the centre
};

}  // namespace engine::physics
