/// A collider as the simulation sees it: its shape, where that is, and the body that carries it.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Listeners.h"
#include "engine/physics/simulation/NarrowPhase.h"

namespace engine::physics {

class Body;

/// The components of an object that implement an interface, looked for again only when its components change.
template <class Listener>
class ListenerCache {
public:
    const std::vector<Ref<Listener>>& Of(const SceneObject& object) {
        const auto& components = object.RawComponents();
        const std::pair key(components.size(), components.back()->InstanceId());
        if (std::exchange(_key, key) != key) _listeners = object.GetComponents<Listener>();
        return _listeners;
    }

private:
    std::pair<size_t, int32_t> _key;
    std::vector<Ref<Listener>> _listeners;
};

class Fixture {
public:
    /// Made on first use, and kept while the collider is off.
    static Fixture& Of(const Collider& collider);
    /// Makes the colliders on and below an object look for their body again.
    static void DetachAll(const SceneObject& root);

    explicit Fixture(Collider& collider) : collider(collider), object(*collider.Owner()) {}

    void Detach();
    void ShapeChanged();
    /// Puts it where its object is shown.
    void PlaceInScene() {
        if (_placedVersion != object.WorldVersion()) ReadScenePose();
    }
    void FindBody() {
        if (!_hasSoughtBody) Attach();
    }
    /// Puts it where it truly is.
    void PlaceForStep();
    /// Its pose along the unscaled axes of an ancestor, which is exact however far from the origin they are.
    btTransform PoseWithin(const SceneObject& ancestor);

    const Shape& GetShape() const { return _shape; }
    Placement Placed() const { return {_shape, _pose}; }
    const Extent& WorldExtent() const { return _extent; }
    Body* GetBody() const { return _body; }
    /// Its body, when the simulation moves that.
    Body* DynamicBody() const { return _dynamicBody; }

    Collider& collider;
    SceneObject& object;
    uint32_t id = 0;       // new each time it joins the world; 0 outside
    bool hasMoved = true;  // since the last step
    ListenerCache<ContactListener> contactListeners;
    ListenerCache<TriggerListener> triggerListeners;

private:
    void Attach();
    void ReadScenePose();
    bool RefreshShape();
    void MoveTo(const btTransform& pose);

    Shape _shape;
    Vector3 _shapeScale;
    btTransform _pose = btTransform::getIdentity();
    Extent _extent;
    std::optional<uint32_t> _placedVersion;

    bool _hasSoughtBody = false;
    Body* _body = nullptr;
    Body* _dynamicBody = nullptr;
    btTransform _poseInBody = btTransform::getIdentity();
    std::optional<uint32_t> _poseInBodyVersion;
};

}  // namespace engine::physics
