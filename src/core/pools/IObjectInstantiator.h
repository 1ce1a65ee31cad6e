/// A source of scene objects: a pool, or a plain copier.
#pragma once

#include "engine/base/Ref.h"

namespace engine {
class SceneObject;
}

namespace TavrinEngine {

class IObjectInstantiator {
public:
    virtual ~IObjectInstantiator() = default;
    /// Null when it has none to give.
    virtual engine::Ref<engine::SceneObject> CreateInstance() = 0;
    virtual void DestroyInstance(engine::Ref<engine::SceneObject> instance) = 0;
    /// True when it may hand out an object that is still in use.
    virtual bool _pCanReuseInstances() const = 0;
};

}  // namespace TavrinEngine
