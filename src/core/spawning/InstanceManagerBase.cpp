/*
 * Starts a manager at its configured moment and ties it to a prefab pool. Each entry point
 * compares _initType, and the matching one reaches _Initialize, which connects the pool between
 * two hooks. From then on the pool's allocate and free events arrive at the derived class through
 * OnPoolStateSet.
 */
#include "core/spawning/InstanceManagerBase.h"

#include "engine/base/Log.h"
#include "engine/reflection/Type.h"

using namespace engine;

namespace TavrinEngine {

void InstanceManagerBase::Describe(Type<InstanceManagerBase>& type) {
    type.Field("_initType", &InstanceManagerBase::_initType).Field("_prefabPool", &InstanceManagerBase::_prefabPool);
}

void InstanceManagerBase::OnWake() {
    if (_initType == EInitializeType::AWAKE) _Initialize();
}

void InstanceManagerBase::OnStart() {
    if (_initType == EInitializeType::START) _Initialize();
}

void InstanceManagerBase::Initialize() {
    if (_initType == EInitializeType::MANUAL) return _Initialize();
    Log::Error("[InstanceManager] Initialize: Unexpected init type: " + EnumName(_initType));
}

void InstanceManagerBase::OnStartInitialising() {
    _initState = InitialisationState::INITIALISING;
    if (_initType == EInitializeType::INIT_FACADE) _Initialize();
    // Set for the other init types too, so OnUpdateInitialising reports FINISHED even when this
    // call initialised nothing.
    _initState = InitialisationState::FINISHED;
}

void InstanceManagerBase::_Initialize() {
    if (_isInitialized) Log::Warning("[InstanceManager] _Initialize: Reinitializing");
    // Runs before the pool is connected, so on a first start an override can still supply one
    // through SetPrefabPool, which then merely stores it.
    OnInitializeManager();
    ConnectPool();
    _isInitialized = true;
    OnManagerInitialized();
}

void InstanceManagerBase::SetPrefabPool(Ref<PrefabPool> pool) {
    if (pool == _prefabPool) return;
    // Must come before the assignment, because DisconnectPool acts on the current _prefabPool;
    // otherwise the old pool would keep calling this manager.
    DisconnectPool();
    _prefabPool = pool;
    if (!_isInitialized) return;
    Log::Warning("[InstanceManager] SetPrefabPool: Reinitializing prefab pool");
    ConnectPool();
}

void InstanceManagerBase::ConnectPool() {
    if (!_prefabPool) return;
    // Without this, a reinitialisation would add a second pair of listeners and each state change
    // would be handled twice.
    DisconnectPool();
    _prefabPool->_OnSetInstanceStateAllocated.Add(
        this, [this](PrefabPool::Instance object) { OnPoolStateSet(object, true); });
    _prefabPool->_OnSetInstanceStateFree.Add(this,
                                             [this](PrefabPool::Instance object) { OnPoolStateSet(object, false); });
    _prefabPool->SafeInitialize();
}

void InstanceManagerBase::DisconnectPool() {
    if (!_prefabPool) return;
    _prefabPool->_OnSetInstanceStateAllocated.RemoveAll(this);
    _prefabPool->_OnSetInstanceStateFree.RemoveAll(this);
}

}  // namespace TavrinEngine
