/// A growing pool of one template that makes itself when it is first asked for.
#pragma once

#include "core/pools/PrefabPool.h"
#include "core/reflection/TypeName.h"
#include "engine/base/Global.h"

namespace TavrinEngine {

/// PoolType is the derived class, and PrefabType a component on the template.
template <class PoolType, class PrefabType>
class OnDemandPrefabPool : public PrefabPool {
public:
    static constexpr int INIT_POOL_SIZE = 16;

    static engine::Ref<PoolType> _pInstance() {
        engine::Ref<PoolType>& instance = engine::Global<Slot>()._sInstance;
        if (!instance) {
            const auto object = engine::SceneObject::Create(ShortTypeName(typeid(PoolType)));
            object->KeepAcrossScenes();
            instance = object->template AddComponent<PoolType>();
        }
        return instance;
    }

    engine::Ref<PrefabType> AllocateFromPoolTyped() {
        const Instance copy = AllocateFromPool();
        return copy ? copy->GetComponent<PrefabType>() : nullptr;
    }
    engine::Ref<PrefabType> InstantiateTyped() { return AllocateFromPoolTyped(); }

    using PrefabPool::Destroy;
    using PrefabPool::ReturnToPool;
    void ReturnToPool(engine::Ref<PrefabType> instance) { ReturnToPool(instance ? instance->Owner() : nullptr); }
    void Destroy(engine::Ref<PrefabType> instance) { ReturnToPool(instance); }

protected:
    /// Without one the pool stays uninitialised.
    virtual engine::Ref<engine::SceneObject> _pPrefab() const = 0;
    void OnWake() override { InitialiseBase(); }

    void InitialiseBase() {
        const auto prefab = _pPrefab();
        if (!prefab) return;
        _initType = EInitializeType::MANUAL;
        _prefabs = {{prefab, INIT_POOL_SIZE}};
        _instanceName = prefab->Name() + " (Clone)";
        _isShuffleInstances = false;
        _isCreateOffline = false;
        _onInstantiateFailed = EInstantiateFailedPolicy::GROW_DOUBLE;
        _isGrowOk = true;
        Initialize();
    }

private:
    struct Slot {
        engine::Ref<PoolType> _sInstance;
    };
};

}  // namespace TavrinEngine
