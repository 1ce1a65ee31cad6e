/// Finds the components that hear of a pointer.
#pragma once

#include "engine/gui/input/Pointer.h"
#include "engine/scene/Component.h"

namespace engine {

/// The enabled ones on that object.
template <class Listener>
std::vector<Ref<Listener>> ListenersOn(const SceneObject& object) {
    std::vector<Ref<Listener>> listeners;
    for (Component* component : object.RawComponents()) {
        auto* listener = dynamic_cast<Listener*>(component);
        if (listener && component->IsActiveAndEnabled()) listeners.push_back(listener);
    }
    return listeners;
}

/// Those of the nearest object that has any, from this one upwards.
template <class Listener>
std::vector<Ref<Listener>> NearestListeners(Ref<SceneObject> object) {
    std::vector<Ref<Listener>> listeners;
    for (; object && listeners.empty(); object = object->Parent()) listeners = ListenersOn<Listener>(*object);
    return listeners;
}

}  // namespace engine
