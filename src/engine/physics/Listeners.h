/// The interfaces by which components hear of contacts and trigger overlaps.
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

/// Two solid colliders touching, as the listener's side sees it.
struct Contact {
    Ref<Collider> collider;     // the other one
    Ref<Collider> ownCollider;  // the listener's
    Ref<Rigidbody> body;        // the other collider's body, if it has one
    Ref<SceneObject> object;    // the object of that body, else of the other collider
    Vector3 point;
    Vector3 normal;            // from the other towards the listener
    Vector3 relativeVelocity;  // the other's less the listener's, before the impact
};

/// Heard after each physics step by the components, enabled or not, on the body's object (on the collider's own when it
/// has no body). Each pair of colliders reports by itself. Stay comes in every step of the contact, the first included.
class ContactListener {
public:
    virtual void OnContactEnter(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    /// Also when the other collider has been switched off, but not when it has been destroyed.
    virtual void OnContactExit(const Contact&) {}

protected:
    ~ContactListener() = default;
};

/// Heard in the same way on the own objects of both colliders, when at least one is a trigger. Neither needs a body.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
    virtual void OnTriggerStay(Ref<Collider> /*other*/) {}
    virtual void OnTriggerExit(Ref<Collider> /*other*/) {}

protected:
    ~TriggerListener() = default;
};

}  // namespace engine
