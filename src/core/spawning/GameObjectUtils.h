/// Makes, finds and detaches child objects by the class of a component.
#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace TavrinEngine {

/// Each writes the object concerned, or null, to `result`. Component classes must be registered.
class GameObjectUtils {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    static bool TryInstantiatePrefabResource(std::string_view resourceName, std::string instanceName, ObjectRef parent,
                                             ObjectRef& result);
    /// The first direct child that has such a component.
    static bool TryFindChildObject(ObjectRef parent, const engine::TypeInfo* componentType, ObjectRef& result);
    /// Without a resource name the child is a new object with just that component.
    static bool TryAddChildObject(ObjectRef parent, const engine::TypeInfo* componentType,
                                  std::string_view resourceName, std::string childName, bool checkExists,
                                  ObjectRef& result);
    /// Moves the child to the top of the scene. True also when there is none.
    static bool TryRemoveChildObject(ObjectRef parent, const engine::TypeInfo* componentType, ObjectRef& result);
};

}  // namespace TavrinEngine
