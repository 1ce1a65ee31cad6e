/*
 * Tracks where a collider is and which body carries it, redoing the work only when something has
 * changed. FindBody() searches once and remembers the outcome until Detach(). A collider on a
 * dynamic body is placed from the body's true pose and a cached offset, any other from its scene
 * object. Version numbers decide when either result is out of date.
 */
#include "engine/physics/simulation/Fixture.h"

#include "engine/physics/simulation/Body.h"

namespace engine::physics {

Fixture& Fixture::Of(const Collider& collider) {
    if (!collider._fixture) collider._fixture = std::make_unique<Fixture>(const_cast<Collider&>(collider));
    return *collider._fixture;
}

void Fixture::DetachAll(const SceneObject& root) {
    for (const Component* component : root.RawComponents()) {
        const auto* collider = dynamic_cast<const Collider*>(component);
        if (collider && collider->_fixture) collider->_fixture->Detach();
    }
    for (const SceneObject* child : root.RawChildren()) DetachAll(*child);
}

void Fixture::Attach() {
    // Set even if no body turns up, so a collider without one does not climb the hierarchy each
    // time.
    _hasSoughtBody = true;
    for (Ref<SceneObject> holder = &object; holder && !_body; holder = holder->Parent()) {
        const auto rigidbody = holder->GetComponent<Rigidbody>();
        if (rigidbody && rigidbody->IsActiveAndEnabled()) _body = &Body::Of(*rigidbody);
    }
    if (_body && !collider.IsTrigger()) _body->ShapesChanged();
}

void Fixture::Detach() {
    // The old body must hear of the loss before the pointer is cleared, or its mass would still
    // count this collider. Triggers add no mass and are skipped.
    if (_body && !collider.IsTrigger()) _body->ShapesChanged();
    _hasSoughtBody = false;
    _body = _dynamicBody = nullptr;
    _poseInBodyVersion.reset();
    hasMoved = true;
}

void Fixture::ShapeChanged() {
    _shape = {};
    _placedVersion.reset();
    Detach();
}

bool Fixture::RefreshShape() {
    const Vector3 scale = object.WorldScale();
    if (_shape.geometry && scale == _shapeScale) return false;
    _shape = collider.MakeShape(scale);
    _shapeScale = scale;
    if (_body && !collider.IsTrigger()) _body->ShapesChanged();
    return true;
}

void Fixture::MoveTo(const btTransform& pose) {
    _pose = pose;
    _extent = _shape.extent.Transformed(pose);
    hasMoved = true;
}

void Fixture::ReadScenePose() {
    if (RefreshShape()) _poseInBodyVersion.reset();
    MoveTo(ToBullet(object.Rotation(), object.TransformPoint(collider.Center())));
    _placedVersion = object.WorldVersion();
}

btTransform Fixture::PoseWithin(const SceneObject& ancestor) {
    RefreshShape();
    Vector3 position = collider.Center();
    Quaternion rotation;
    for (const SceneObject* link = &object; link != &ancestor; link = link->Parent().Get()) {
        // Climbs one link at a time and leaves out the ancestor's own position. A centre at x = 1
        // under a link of scale 2 at x = 3 gives 5; an ancestor scale of 2 then makes it 10.
        position = link->LocalPosition() + link->LocalRotation() * Scale(link->LocalScale(), position);
        rotation = link->LocalRotation() * rotation;
    }
    return ToBullet(rotation, Scale(ancestor.WorldScale(), position));
}

void Fixture::PlaceForStep() {
    _dynamicBody = _body && _body->IsDynamic() ? _body : nullptr;
    if (!_dynamicBody) return PlaceInScene();

    const SceneObject& holder = _body->Holder();
    uint32_t version = _body->ScaleVersion();
    for (const SceneObject* link = &object; link != &holder; link = link->Parent().Get()) {
        // The sum serves as one key for the links below the holder, whose own movement is left out
        // because it does not alter the offset.
        version += link->LocalVersion();
    }
    if (_poseInBodyVersion != version) {
        _poseInBody = PoseWithin(holder);
        _poseInBodyVersion = version;
    } else if (_body->IsSleeping()) {
        // Neither body nor offset has changed, so the last placement holds and hasMoved is left
        // alone.
        return;
    }
    MoveTo(_body->Pose() * _poseInBody);
    // The true pose may differ from the shown one, so PlaceInScene() must read the scene again.
    _placedVersion.reset();
}

}  // namespace engine::physics
