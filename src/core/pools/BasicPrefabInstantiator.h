/// The object source that simply makes and destroys copies.
#pragma once

#include "core/pools/IObjectInstantiator.h"
#include "engine/scene/Component.h"

namespace TavrinEngine {

class BasicPrefabInstantiator : public engine::Component, public IObjectInstantiator {
public:
    static void Describe(engine::Type<BasicPrefabInstantiator>& type);

    engine::Ref<engine::SceneObject> CreateInstance() override {
        return _prefab ? engine::Instantiate(_prefab) : nullptr;
    }
    void DestroyInstance(engine::Ref<engine::SceneObject> instance) override { engine::Destroy(instance); }
    bool _pCanReuseInstances() const override { return false; }

private:
    engine::Ref<engine::SceneObject> _prefab;
};

}  // namespace TavrinEngine
