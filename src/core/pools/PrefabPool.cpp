#include "core/pools/PrefabPool.h"

#include "core/collections/ListExtensions.h"
#include "engine/base/Log.h"
#include "engine/reflection/DataReader.h"
#include "engine/reflection/Type.h"

using namespace engine;
using TavrinEngine::EInitializeType;

namespace {

constexpr const char* LOG_TAG = "[PrefabPool] ";

template <class... Arguments>
void Notify(Ref<PrefabPool::InstanceData> record, void (PrefabPool::IPoolCallbacks::*callback)(Arguments...),
            std::type_identity_t<Arguments>... arguments) {
    if (!record) return;
    // A copy, because a callback may make the record leave the pool.
    const auto callbacks = record->_pCallbacks();
    for (auto it = callbacks.rbegin(); it != callbacks.rend(); ++it) {
        if (*it) (it->Get()->*callback)(arguments...);
    }
}

}  // namespace

void PrefabPool::PrefabInfo::Describe(Type<PrefabInfo>& type) {
    type.Field("_prefab", &PrefabInfo::_prefab)
        .Field("_count", &PrefabInfo::_count)
        .Reader([](PrefabInfo&, const DataNode& node, DataReader&) {
            // Written as [template, count] or by field names.
            const DataNode* count =
                node.IsArray() ? (node.Items().size() > 1 ? &node.Items()[1] : nullptr) : node.Find("_count");
            const bool isWhole = count && count->GetKind() == DataNode::Kind::Integer;
            if (isWhole && (count->AsLong() < 0 || count->AsLong() > MAX_COUNT)) {
                count->Fail(
                    fmt::format("a pool makes 0 to {} copies of a template, not {}", MAX_COUNT, count->AsLong()));
            }
            return false;
        });
}

void PrefabPool::InstanceData::Describe(Type<InstanceData>& type) {
    type.Field("_instance", &InstanceData::_instance)
        .Field("_prefab", &InstanceData::_prefab)
        .Field("_callbackComponents", &InstanceData::_callbackComponents);
}

const std::vector<Ref<PrefabPool::IPoolCallbacks>>& PrefabPool::InstanceData::_pCallbacks() {
    CheckCacheCallbacks();
    return _callbacks;
}

void PrefabPool::InstanceData::_pCallbackComponents(std::vector<Ref<Component>> components) {
    _callbackComponents = std::move(components);
    _callbacks.clear();
    CheckCacheCallbacks();
}

void PrefabPool::InstanceData::CheckCacheCallbacks() {
    for (size_t i = _callbacks.size(); i < _callbackComponents.size(); ++i) {
        const Ref<Component> component = _callbackComponents[i];
        _callbacks.push_back(component.As<IPoolCallbacks>());
        if (component && !_callbacks.back()) {
            Log::Error(fmt::format(
                "{}InstanceData.CheckCacheCallbacks: Component[{}]: '{}' does not inherit IPoolComponents interface",
                LOG_TAG, i, component->ToString()));
        }
    }
}

void PrefabPool::Describe(Type<PrefabPool>& type) {
    type.Field("_initType", &PrefabPool::_initType)
        .Field("_prefabs", &PrefabPool::_prefabs)
        .Field("_instanceName", &PrefabPool::_instanceName)
        .Field("_isShuffleInstances", &PrefabPool::_isShuffleInstances)
        .Field("_isCreateOffline", &PrefabPool::_isCreateOffline)
        .Field("_isEnableDefaultInstanceStateSetting", &PrefabPool::_isEnableDefaultInstanceStateSetting)
        .Field("_instanceContainerOverride", &PrefabPool::_instanceContainerOverride)
        .Field("_onInstantiateFailed", &PrefabPool::_onInstantiateFailed)
        .Field("_isGrowOk", &PrefabPool::_isGrowOk)
        .Field("_isTrackUsage", &PrefabPool::_isTrackUsage)
        .Field("_instanceDatas", &PrefabPool::_instanceDatas)
        .Property("_pActiveCount", &PrefabPool::_pActiveCount);
}

void PrefabPool::OnWake() {
    if (_initType == EInitializeType::AWAKE) Initialize();
}

void PrefabPool::OnStart() {
    if (_initType == EInitializeType::START) Initialize();
}

void PrefabPool::SafeInitialize() {
    if (_initType == EInitializeType::MANUAL) Initialize();
}

void PrefabPool::Initialize() {
    if (_isInitialized) return;
    if (!_isCreateOffline) CreateInstances();
    std::erase(_instanceDatas, nullptr);
    _origInstanceCount = static_cast<int>(_instanceDatas.size());
    _growCloneInstanceIdx = 0;
    RememberGrowthSources();
    for (const auto& record : _instanceDatas) _unpooledRecords.push_back(record.get());
    PoolNewRecords();
    if (_isTrackUsage) _usageData = UsageData{._minFreeCount = _instancePool.FreeCount()};
    _isInitialized = true;
}

void PrefabPool::CreateInstances() {
    _instanceDatas.clear();
    for (const PrefabInfo& info : _prefabs) {
        for (int i = 0; info._prefab && i < info._count; ++i) {
            if (CreateCopy(info._prefab, true)) continue;
            Log::Warning(_pLogTag() + "Failed to instantiate instance from source '" + info._prefab->Name() + "'",
                         Owner());
            break;
        }
    }
    if (_isShuffleInstances) ShuffleInstances();
}

PrefabPool::Record PrefabPool::CreateCopy(Ref<SceneObject> source, bool isTemplate) {
    if (!source) return nullptr;
    const bool mustDeactivate = isTemplate && source->IsActive();
    if (mustDeactivate) source->SetActive(false);
    const Instance copy = engine::Instantiate(source, _pInstanceContainerTransform());
    if (mustDeactivate) source->SetActive(true);
    if (!copy) return nullptr;

    const Record record = _instanceDatas.emplace_back(std::make_unique<InstanceData>()).get();
    record->_instance = copy;
    if (isTemplate) record->_prefab = source;
    if (!_instanceName.empty()) copy->SetName(_instanceName);
    _OnInstanceCreated(copy);

    std::vector<Ref<Component>> components;
    for (const auto callbacks : copy->GetComponents<IPoolCallbacks>()) components.push_back(callbacks.As<Component>());
    record->_pCallbackComponents(std::move(components));
    Notify(record, &IPoolCallbacks::OnInstantiated, this);
    SetInstanceStateFree(copy);
    return record;
}

void PrefabPool::PoolNewRecords() {
    _instancePool.Size(_instancePool.Size() + static_cast<int>(_unpooledRecords.size()));
}

PrefabPool::Record PrefabPool::TakeUnpooledRecord() {
    const Record record = _unpooledRecords.front();
    _unpooledRecords.pop_front();
    _instanceDataDict[record->_instance.Id()] = record;
    return record;
}

void PrefabPool::RememberGrowthSources() {
    _growthSources.clear();
    for (const auto& record : _instanceDatas) {
        if (std::ssize(_growthSources) == _origInstanceCount) break;
        _growthSources.push_back(
            {record->_prefab ? record->_prefab : record->_instance, static_cast<bool>(record->_prefab)});
    }
    // A pool that starts empty can still grow by one.
    if (!_growthSources.empty()) return;
    for (const PrefabInfo& info : _prefabs) {
        if (info._prefab) _growthSources.push_back({info._prefab, true});
    }
}

void PrefabPool::ShuffleInstances() {
    Extensions::Shuffle(_instanceDatas);
    if (_isInitialized) RememberGrowthSources();
}

PrefabPool::Instance PrefabPool::AllocateFromPool(std::optional<Vector3> position, std::optional<Quaternion> rotation,
                                                  Ref<SceneObject> parent) {
    if (!_isInitialized) {
        Log::Error(_pLogTag() + "Not initialized", Owner());
        return nullptr;
    }
    Record record = AllocateInstanceCore();
    if (!record) record = AllocateWhenExhausted();
    const Instance copy = record ? record->_instance : nullptr;
    if (!copy) return nullptr;

    if (position) copy->SetPosition(*position);
    if (rotation) copy->SetRotation(*rotation);
    if (parent) {
        const Vector3 scale = copy->LocalScale();
        copy->SetParent(parent);
        copy->SetLocalScale(scale);
    }
    Notify(record, &IPoolCallbacks::OnAllocatedFromPool);
    return copy;
}

PrefabPool::Record PrefabPool::AllocateInstanceCore() {
    Record record = _instancePool.Allocate();
    for (; record && !record->_instance; record = _instancePool.Allocate()) DropRecord(record);
    if (!record) return nullptr;
    if (_usageData) _usageData->_minFreeCount = std::min(_usageData->_minFreeCount, _instancePool.FreeCount());
    SetInstanceStateAllocated(record->_instance);
    return record;
}

PrefabPool::Record PrefabPool::AllocateWhenExhausted() {
    if (_pCanGrow()) return Grow() ? AllocateInstanceCore() : nullptr;
    // The oldest may have been destroyed by its holder; then the next oldest serves.
    while (_pCanReuseInstances() && _pActiveCount() > 0) {
        _instancePool.FreeOldest(1);
        if (const Record record = AllocateInstanceCore()) return record;
    }
    return nullptr;
}

bool PrefabPool::Grow() {
    int count = 1;
    if (_onInstantiateFailed == EInstantiateFailedPolicy::GROW_BY_ORIG) count = _origInstanceCount;
    if (_onInstantiateFailed == EInstantiateFailedPolicy::GROW_DOUBLE) count = _pPoolSize();
    if (count == 0 || _growthSources.empty()) return false;

    for (int i = 0; i < count; ++i) {
        _growCloneInstanceIdx %= _growthSources.size();
        const GrowthSource source = _growthSources[_growCloneInstanceIdx];
        const Record record = CreateCopy(source.object, source.isTemplate);
        if (!record) {
            Log::Warning(
                _pLogTag() + "Failed to instantiate source '" + (source.object ? source.object->Name() : "") + "'",
                Owner());
            return false;
        }
        _unpooledRecords.push_back(record);
        ++_growCloneInstanceIdx;
    }
    PoolNewRecords();
    if (_usageData) {
        ++_usageData->_growCount;
        if (!_isGrowOk) Log::Warning(GrowthReport());
    }
    return true;
}

PrefabPool::Record PrefabPool::GetInstanceData(Instance instance) const {
    if (instance.Id() == 0) return nullptr;
    if (!_isInitialized) Log::Error(LOG_TAG + std::string("GetInstanceData: No instance data dict"));
    const auto found = _instanceDataDict.find(instance.Id());
    return found != _instanceDataDict.end() ? found->second : nullptr;
}

void PrefabPool::ReturnToPool(Instance instance) {
    const Record record = GetInstanceData(instance);
    if (!record) {
        return Log::Error(
            fmt::format("{}ReturnToPool: Unexpected instance: {}", LOG_TAG, instance ? instance->ToString() : ""));
    }
    Notify(record, &IPoolCallbacks::OnReturnToPool);
    SetInstanceStateFree(instance);
    instance ? _instancePool.Free(record) : DropRecord(record);
}

void PrefabPool::DropRecord(Record record) {
    if (!record) return;
    _instancePool.Forget(record);
    _instanceDataDict.erase(record->_instance.Id());
    std::erase_if(_instanceDatas, [dropped = record.Get()](const auto& data) { return data.get() == dropped; });
}

void PrefabPool::ReturnAllToPool() {
    for (const Record record : _instancePool.ActiveObjects()) Notify(record, &IPoolCallbacks::OnReturnToPool);
    FreeAllInstances();
}

void PrefabPool::FreeAllInstances() {
    const std::vector<Record> inUse = _instancePool.ActiveObjects();
    for (const Record record : inUse) {
        if (record) SetInstanceStateFree(record->_instance);
    }
    for (const Record record : inUse) record && record->_instance ? _instancePool.Free(record) : DropRecord(record);
}

void PrefabPool::SetInstanceStateFree(Instance instance) {
    if (_isEnableDefaultInstanceStateSetting && instance) instance->SetActive(false);
    if (!instance) return;
    if (_isEnableDefaultInstanceStateSetting) {
        instance->SetParent(_pInstanceContainerTransform());
        instance->SetLocalPosition(Vector3::Zero());
    }
    _OnSetInstanceStateFree(instance);
}

void PrefabPool::SetInstanceStateAllocated(Instance instance) {
    if (_isEnableDefaultInstanceStateSetting) instance->SetActive(true);
    if (instance) _OnSetInstanceStateAllocated(instance);
}

void PrefabPool::DestroyInstances(bool immediate) {
    // Copies may return themselves as they die, so the records go last.
    std::vector<Instance> copies;
    for (const auto& record : _instanceDatas) copies.push_back(record ? record->_instance : nullptr);
    for (const Instance copy : copies) immediate ? DestroyNow(copy) : engine::Destroy(copy);

    _instancePool.Size(0);
    _unpooledRecords.clear();
    _instanceDataDict.clear();
    _instanceDatas.clear();
    _usageData.reset();
    _isInitialized = false;
}

std::string PrefabPool::GrowthReport() const {
    return fmt::format("{}- Has grown {} times; currSize={}, origSize={}", _pLogTag(), _usageData->_growCount,
                       _pPoolSize(), _origInstanceCount);
}

void PrefabPool::ReportUsage() const {
    if (!_usageData) return;
    if (_pPoolSize() > _origInstanceCount) {
        Log::Info(GrowthReport());
    } else if (_usageData->_minFreeCount <= 0) {
        Log::Info(_pLogTag() + "- Has Used ALL Allocations, Consider Raising");
    } else {
        Log::Info(fmt::format("{}- Has NOT Used Some Allocations: {}", _pLogTag(), _usageData->_minFreeCount));
    }
}

bool PrefabPool::MayAuthor(bool isCreate) const {
    const bool isPlaying = !Owner()->IsTemplate();
    if (!isPlaying && _isCreateOffline) return true;
    const char* refusal =
        isCreate ? (isPlaying ? "Offline create not allowed when playing" : "Offline create not allowed by settings")
                 : (isPlaying ? "Offline destroy not allowed when playing" : "Offline destroy not allowed by settings");
    Log::Error(_pLogTag() + refusal, Owner());
    return false;
}

bool PrefabPool::OfflineCreateInstances() {
    if (!MayAuthor(true)) return false;
    CreateInstances();
    return true;
}

bool PrefabPool::OfflineDestroyInstances() {
    if (!MayAuthor(false)) return false;
    DestroyInstances(true);
    return true;
}
