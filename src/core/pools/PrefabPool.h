/// Makes copies of templates ahead of play, hands them out and takes them back.
#pragma once

#include <deque>
#include <optional>
#include <unordered_map>

#include "core/pools/IObjectInstantiator.h"
#include "core/pools/ObjectPool.h"
#include "core/startup/InitialisationState.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

/// Copies are made inactive, so each wakes when it is first handed out.
class PrefabPool : public engine::Component, public TavrinEngine::IObjectInstantiator {
public:
    using Instance = engine::Ref<engine::SceneObject>;

    /// What happens when every copy is in use. USE_OLDEST takes one from its holder without telling anyone.
    ENGINE_NESTED_ENUM(EInstantiateFailedPolicy, FAIL, USE_OLDEST, GROW_BY_ONE, GROW_BY_ORIG, GROW_DOUBLE);

    struct PrefabInfo {
        /// More copies than a ride could use; a data file that asks for more is refused.
        static constexpr int MAX_COUNT = 1000;

        static void Describe(engine::Type<PrefabInfo>& type);

        engine::Ref<engine::SceneObject> _prefab;
        int _count = 0;
    };

    /// For components on the root of a copy; they are called from the last to the first.
    class IPoolCallbacks {
    public:
        virtual ~IPoolCallbacks() = default;
        virtual void OnInstantiated(engine::Ref<PrefabPool> pool) = 0;
        virtual void OnAllocatedFromPool() = 0;
        virtual void OnReturnToPool() = 0;
    };

    /// The record of one copy.
    class InstanceData : public engine::Object {
    public:
        static void Describe(engine::Type<InstanceData>& type);

        const std::vector<engine::Ref<IPoolCallbacks>>& _pCallbacks();
        void _pCallbackComponents(std::vector<engine::Ref<engine::Component>> components);

        Instance _instance;
        engine::Ref<engine::SceneObject> _prefab;  // none for a copy that was adopted without one

    private:
        void CheckCacheCallbacks();

        std::vector<engine::Ref<engine::Component>> _callbackComponents;
        std::vector<engine::Ref<IPoolCallbacks>> _callbacks;
    };

    static void Describe(engine::Type<PrefabPool>& type);

    /// Does nothing the second time.
    void Initialize();
    /// For owners: initialises a MANUAL pool and leaves any other alone.
    void SafeInitialize();

    /// An active copy, or null when the policy gives none.
    Instance AllocateFromPool(std::optional<engine::Vector3> position = {},
                              std::optional<engine::Quaternion> rotation = {},
                              engine::Ref<engine::SceneObject> parent = nullptr);
    Instance Instantiate() { return AllocateFromPool(); }
    Instance Instantiate(engine::Vector3 position, engine::Quaternion rotation) {
        return AllocateFromPool(position, rotation);
    }
    Instance CreateInstance() override { return AllocateFromPool(); }

    /// A copy that has been destroyed leaves the pool.
    void ReturnToPool(Instance instance);
    void Destroy(Instance instance) { ReturnToPool(instance); }
    void DestroyInstance(Instance instance) override { ReturnToPool(instance); }
    void ReturnAllToPool();
    void DestroyAllInstances() { ReturnAllToPool(); }
    /// Takes every copy back without calling its callbacks.
    void FreeAllInstances();
    /// Really destroys the copies, and leaves the pool uninitialised.
    void DestroyInstances(bool immediate);

    /// After initialisation this changes only the order in which growth copies the templates.
    void ShuffleInstances();
    void ReportUsage() const;

    // Authoring: these work only on a pool that is part of a template and has _isCreateOffline set.
    bool OfflineCreateInstances();
    bool OfflineDestroyInstances();

    std::string _pLogTag() const { return "[PrefabPool:" + Owner()->Name() + "] "; }
    bool _pIsInitialised() const { return _isInitialized; }
    int _pPoolSize() const { return _isInitialized ? static_cast<int>(_instanceDatas.size()) : 0; }
    int _pActiveCount() const { return _instancePool.ActiveCount(); }
    bool _pCanGrow() const { return _onInstantiateFailed >= EInstantiateFailedPolicy::GROW_BY_ONE; }
    bool _pCanReuseInstances() const override { return _onInstantiateFailed == EInstantiateFailedPolicy::USE_OLDEST; }
    engine::Ref<engine::SceneObject> _pInstanceContainerTransform() const {
        return _instanceContainerOverride ? _instanceContainerOverride : Owner();
    }

    // The settings, read at initialisation.
    TavrinEngine::EInitializeType _initType = TavrinEngine::EInitializeType::MANUAL;
    std::vector<PrefabInfo> _prefabs;
    std::string _instanceName;
    bool _isShuffleInstances = false;
    /// The copies are stored with the pool, in _instanceDatas, and adopted.
    bool _isCreateOffline = false;
    /// The pool itself activates, deactivates and parks its copies.
    bool _isEnableDefaultInstanceStateSetting = true;
    engine::Ref<engine::SceneObject> _instanceContainerOverride;
    EInstantiateFailedPolicy _onInstantiateFailed = EInstantiateFailedPolicy::FAIL;
    /// Growth is expected, and not warned of.
    bool _isGrowOk = false;
    bool _isTrackUsage = false;

    engine::Event<Instance> _OnSetInstanceStateAllocated;
    engine::Event<Instance> _OnSetInstanceStateFree;
    engine::Event<Instance> _OnInstanceCreated;

protected:
    void OnWake() override;
    void OnStart() override;

private:
    using Record = engine::Ref<InstanceData>;

    struct UsageData {
        int _minFreeCount = 0;
        int _growCount = 0;
    };
    struct GrowthSource {
        engine::Ref<engine::SceneObject> object;
        bool isTemplate = false;
    };

    void CreateInstances();
    Record CreateCopy(engine::Ref<engine::SceneObject> source, bool isTemplate);
    void PoolNewRecords();
    void RememberGrowthSources();
    bool Grow();
    Record AllocateInstanceCore();
    Record AllocateWhenExhausted();
    Record GetInstanceData(Instance instance) const;
    void DropRecord(Record record);
    void SetInstanceStateFree(Instance instance);
    void SetInstanceStateAllocated(Instance instance);
    Record TakeUnpooledRecord();
    std::string GrowthReport() const;
    bool MayAuthor(bool isCreate) const;

    std::vector<std::unique_ptr<InstanceData>> _instanceDatas;
    std::unordered_map<int32_t, Record> _instanceDataDict;  // by the copy's id
    std::deque<Record> _unpooledRecords;                    // made, but not yet on the free list
    TavrinEngine::ObjectPool<Record> _instancePool{0, [this] { return TakeUnpooledRecord(); }};
    /// What the first records were made from. Kept apart, because records can leave.
    std::vector<GrowthSource> _growthSources;
    size_t _growCloneInstanceIdx = 0;
    int _origInstanceCount = 0;
    bool _isInitialized = false;
    std::optional<UsageData> _usageData;
};
