/// Moves a rigid body together with everything that is jointed to it.
#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace TavrinEngine::Physics {

using Bodies = std::vector<engine::Ref<engine::Rigidbody>>;
using Joints = std::vector<engine::Ref<engine::Joint>>;

/// Only joints on objects in the layer mask count.
class CorePhysicsExtensions {
public:
    /// Without `targ` itself.
    static Bodies GetConnectedBodies(engine::Ref<engine::Rigidbody> targ, int layerMask);
    /// Gives the bodies that were moved along.
    static Bodies MoveTo(engine::Ref<engine::Rigidbody> targ, engine::Vector3 position, engine::Quaternion rotation,
                         int layerMask);
    /// For that many physics steps.
    static engine::Routine SetJointIndestructible(Bodies bodies, int forFrames);

private:
    static void _GetConnectedBodies(engine::Ref<engine::Rigidbody> targ, Bodies& connectedBodies, Joints& jointsToCheck,
                                    Bodies& rigidbodiesToCheck);
};

}  // namespace TavrinEngine::Physics
