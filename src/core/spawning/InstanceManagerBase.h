/// The part of an instance manager that does not depend on the class of its instances: its pool and its start-up.
#pragma once

#include "core/pools/PrefabPool.h"
#include "core/startup/InitialisationProxy.h"

namespace TavrinEngine {

class InstanceManagerBase : public engine::Component, public InitialisationProxy::ITarget {
public:
    static void Describe(engine::Type<InstanceManagerBase>& type);

    /// Only for a MANUAL manager.
    void Initialize();
    void SetPrefabPool(engine::Ref<PrefabPool> pool);

    InitialisationState _pInitialisationState() const override { return _initState; }
    void _pInitialisationState(InitialisationState state) override { _initState = state; }
    void OnStartInitialising() override;
    InitialisationState OnUpdateInitialising() override { return _initState; }

protected:
    void OnWake() override;
    void OnStart() override;
    virtual void OnInitializeManager() {}
    virtual void OnManagerInitialized() {}

    EInitializeType _initType = EInitializeType::AWAKE;
    engine::Ref<PrefabPool> _prefabPool;

private:
    virtual void OnPoolStateSet(PrefabPool::Instance object, bool isAllocated) = 0;

    void _Initialize();
    void ConnectPool();
    void DisconnectPool();

    bool _isInitialized = false;
    InitialisationState _initState = InitialisationState::WAITING_TO_START;
};

}  // namespace TavrinEngine
