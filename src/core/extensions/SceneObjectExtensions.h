/// Small operations on scene objects, their components and their hierarchies.
#pragma once

#include <functional>
#include <typeinfo>

#include "engine/scene/Component.h"

namespace Extensions {

namespace detail {

engine::Ref<engine::SceneObject> LoadPrefab(std::string_view resourceName);
void ReportMissingComponent(engine::Ref<engine::SceneObject> copy, const std::type_info& type);

}  // namespace detail

/// The object's component of that type, added when it has none; only a new one reaches the callback.
template <class ComponentT>
engine::Ref<ComponentT> EnsureComponent(engine::Ref<engine::SceneObject> object,
                                        const std::function<void(engine::Ref<ComponentT>)>& onAdded = nullptr) {
    if (const auto existing = object->GetComponent<ComponentT>()) return existing;
    const auto added = object->AddComponent<ComponentT>();
    if (onAdded) onAdded(added);
    return added;
}

template <class ComponentT>
engine::Ref<ComponentT> EnsureComponent(engine::Ref<engine::Component> sibling,
                                        const std::function<void(engine::Ref<ComponentT>)>& onAdded = nullptr) {
    return EnsureComponent<ComponentT>(sibling->Owner(), onAdded);
}

/// Copies the template and gives the copy's component. A copy without one is an error, but stays in the scene.
template <class ComponentT>
engine::Ref<ComponentT> Instantiate(engine::Ref<engine::SceneObject> prefab) {
    const auto copy = engine::Instantiate(prefab);
    const auto component = copy->GetComponent<ComponentT>();
    if (!component) detail::ReportMissingComponent(copy, typeid(ComponentT));
    return component;
}

template <class ComponentT>
engine::Ref<ComponentT> Instantiate(std::string_view resourceName) {
    const auto prefab = detail::LoadPrefab(resourceName);
    return prefab ? Instantiate<ComponentT>(prefab) : nullptr;
}

/// Detaches them at once, and destroys them at the end of the frame.
void DestroyChildren(engine::Ref<engine::SceneObject> parent);
/// Also empties the reference.
void hardDestroyGameObject(engine::Ref<engine::SceneObject>& object);

// These include inactive descendants.
void SetTagRecursively(engine::Ref<engine::SceneObject> object, const std::string& tag);
void SetLayerRecursively(engine::Ref<engine::SceneObject> object, int layer);
/// A direct child wins over deeper ones.
engine::Ref<engine::SceneObject> FindChildDeep(engine::Ref<engine::SceneObject> parent, std::string_view name);
/// In hierarchy order, the parent included. The next call reuses the list.
const std::vector<engine::Ref<engine::SceneObject>>& FindChildrenWithTag(engine::Ref<engine::SceneObject> parent,
                                                                         std::string_view tag);

/// As "/Root/Arm/Hand".
std::string GetFullName(engine::Ref<engine::SceneObject> object, char separator = '/');
std::string GetFullName(engine::Ref<engine::Component> component, char separator = '/');

/// True when it changed the flag.
bool SetActiveIfChanged(engine::Ref<engine::SceneObject> object, bool isActive);

}  // namespace Extensions
