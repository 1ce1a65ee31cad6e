/// Finds a component on the template that a blueprint names.
#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/scene/Component.h"

namespace DataBlueprints {

class BlueprintUtils {
public:
    /// The property must be the blueprint's own. Every failure logs an error and gives null.
    template <class TComponent>
    static engine::Ref<TComponent> GetBlueprintPrefab(std::string_view id, std::string_view prefabPropertyName) {
        const auto prefab = FindPrefab(id, prefabPropertyName);
        const auto component = prefab ? prefab->GetComponent<TComponent>() : nullptr;
        if (prefab && !component) ReportMissingComponent(prefab, typeid(TComponent));
        return component;
    }

private:
    static engine::Ref<engine::SceneObject> FindPrefab(std::string_view id, std::string_view propertyName);
    static void ReportMissingComponent(engine::Ref<engine::SceneObject> prefab, const std::type_info& type);
};

}  // namespace DataBlueprints
