/// Pins a body to another and limits how far it may turn: the joint of a ragdoll.
#pragma once

#include <memory>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;

namespace physics {
class Link;
}

/// Sits beside the Rigidbody that it holds. Its angles count from the pose in which it woke. The two bodies do not
/// collide with each other.
class Joint : public Component {
public:
    static void Describe(Type<Joint>& type);

    Joint();
    ~Joint() override;

    /// None pins the body to the world.
    Ref<Rigidbody> ConnectedBody() const { return _connectedBody; }

    /// A joint that has to carry more than this is destroyed.
    float BreakForce() const { return _breakForce; }
    void SetBreakForce(float force) { _breakForce = force; }
    float BreakTorque() const { return _breakTorque; }
    void SetBreakTorque(float torque) { _breakTorque = torque; }

private:
    friend class physics::Link;

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Rigidbody> _connectedBody;
    Vector3 _anchor;  // the pivot, in the object's own space
    /// Degrees about the object's own axes; y within 80 either way. Equal values lock an axis.
    Vector3 _minAngles{-45, -45, -45};
    Vector3 _maxAngles{45, 45, 45};
    float _breakForce = Infinity;
    float _breakTorque = Infinity;
    std::unique_ptr<physics::Link> _link;
};

}  // namespace engine
