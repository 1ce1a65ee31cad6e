/*
 * Ties a joint component to its Link, the joint's counterpart in the physics world, which is made
 * with it, takes the rest pose on waking and is in the world while the joint is enabled.
 */
#include "engine/physics/Joint.h"

#include "engine/base/Global.h"
#include "engine/physics/simulation/World.h"
#include "engine/reflection/Type.h"

namespace engine {

void Joint::Describe(Type<Joint>& type) {
    type.Field("connectedBody", &Joint::_connectedBody)
        .Field("anchor", &Joint::_anchor)
        .Field("minAngles", &Joint::_minAngles)
        .Field("maxAngles", &Joint::_maxAngles)
        .Field("breakForce", &Joint::_breakForce)
        .Field("breakTorque", &Joint::_breakTorque);
}

Joint::Joint() : _link(std::make_unique<physics::Link>(*this)) {}
Joint::~Joint() = default;

void Joint::OnWake() { _link->TakeRestPose(); }

void Joint::OnEnable() { Global<physics::World>().Add(*_link); }

void Joint::OnDisable() {
    // Removed before its release, so the world never holds a released link.
    Global<physics::World>().Remove(*_link);
    _link->Release();
}

}  // namespace engine
