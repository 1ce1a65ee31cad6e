/// A snapshot of a rigid body's local pose.
#pragma once

#include "engine/physics/Rigidbody.h"

class RigidbodyState {
public:
    explicit RigidbodyState(engine::Ref<engine::Rigidbody> rb);

    /// Puts the body back, at rest.
    void Restore() const;

private:
    engine::Ref<engine::Rigidbody> _rb;
    engine::Vector3 _pos;
    engine::Quaternion _rot;
    bool _sleep = false;
};
