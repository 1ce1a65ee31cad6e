/*
 * Creates, finds and detaches child objects, reporting through both a bool and the `result`
 * reference. Adding can first search for an existing child, then either copies a named prefab or
 * builds a plain object.
 */
#include "core/spawning/GameObjectUtils.h"

#include "engine/assets/Resources.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/Component.h"

using namespace engine;

namespace TavrinEngine {

bool GameObjectUtils::TryInstantiatePrefabResource(std::string_view resourceName, std::string instanceName,
                                                   ObjectRef parent, ObjectRef& result) {
    const ObjectRef prefab = Resources::Load<SceneObject>(resourceName);
    result = prefab ? Instantiate(prefab, parent) : nullptr;
    if (result) result->SetName(std::move(instanceName));
    return static_cast<bool>(result);
}

bool GameObjectUtils::TryFindChildObject(ObjectRef parent, const TypeInfo* componentType, ObjectRef& result) {
    // Clearing first keeps a reference left over from the caller from looking like a match when
    // the search returns early.
    result = nullptr;
    if (!parent || !componentType || !componentType->fromObject) return false;
    for (const ObjectRef child : parent->Children()) {
        // The type's fromObject serves as the predicate, so a child is skipped when none of its
        // components passes. Grandchildren are not visited.
        if (std::ranges::none_of(child->RawComponents(), componentType->fromObject)) continue;
        result = child;
        return true;
    }
    return false;
}

bool GameObjectUtils::TryAddChildObject(ObjectRef parent, const TypeInfo* componentType, std::string_view resourceName,
                                        std::string childName, bool checkExists, ObjectRef& result) {
    // An existing child is returned as it is; the resource name and child name are then ignored.
    if (checkExists && TryFindChildObject(parent, componentType, result)) return true;
    // A prefab that cannot be loaded or copied gives false, with no fall-back to a plain object.
    if (!resourceName.empty()) return TryInstantiatePrefabResource(resourceName, std::move(childName), parent, result);
    result = SceneObject::Create(std::move(childName));
    if (componentType) result->AddComponent(*componentType);
    result->SetParent(parent);
    return true;
}

bool GameObjectUtils::TryRemoveChildObject(ObjectRef parent, const TypeInfo* componentType, ObjectRef& result) {
    if (TryFindChildObject(parent, componentType, result)) result->SetParent(nullptr);
    return true;
}

}  // namespace TavrinEngine
