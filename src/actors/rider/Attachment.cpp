/*
 * Hangs its own object under a parent and gives it the marker's local pose; a null parent changes
 * nothing.
 */
#include "actors/rider/Attachment.h"

#include "engine/reflection/Type.h"

using namespace engine;

void Attachment::Describe(Type<Attachment>& type) { type.Field("_markerAnchor", &Attachment::_markerAnchor); }

void Attachment::Attach(Ref<SceneObject> parent) {
    if (!parent) return;
    Owner()->SetParent(parent, false);
    // Holds when there is no marker: the object sits at the parent's origin.
    Owner()->SetLocalPosition(Vector3::Zero());
    if (!_markerAnchor) return;
    Owner()->SetLocalRotation(_markerAnchor->LocalRotation());
    Owner()->SetLocalPosition(_markerAnchor->LocalPosition());
}
