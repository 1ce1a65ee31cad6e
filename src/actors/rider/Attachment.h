/// Seats its object on a marker: a weapon in a hand, or a rider on a bike.
#pragma once

#include "engine/scene/Component.h"

class Attachment : public engine::Component {
public:
    static void Describe(engine::Type<Attachment>& type);

    void Attach(engine::Ref<engine::SceneObject> parent);

private:
    engine::Ref<engine::SceneObject> _markerAnchor;  // its local pose becomes the object's
};
