/// The registry of the game's named pools, and the start-up step that fills them, one a frame.
#pragma once

#include "core/pools/PooledObjects.h"
#include "core/startup/InitialisationProxy.h"

/// A pool is a direct child that has a PrefabPool and the name of an ePooledObjects value.
class ObjectPoolProject : public engine::Component, public InitialisationProxy::ITarget {
public:
    static void Describe(engine::Type<ObjectPoolProject>& type);

    static engine::Ref<ObjectPoolProject> _pInstance();
    bool _pPoolsReadyForUse() const { return _poolChildrenPopulated; }

    /// Null when there is no such pool or it has nothing to give.
    static engine::Ref<engine::SceneObject> GetObjectFromPool(ePooledObjects pool);
    /// Destroys the object when there is no such pool.
    static void ReturnObjectToPool(ePooledObjects pool, engine::Ref<engine::SceneObject> obj);
    static bool LookUpPoolForUse(ePooledObjects pool);

    /// Authoring: makes the stored copies of every pool afresh.
    void OfflineCreateInstances();

    InitialisationState _pInitialisationState() const override { return _initialisationState; }
    void _pInitialisationState(InitialisationState state) override { _initialisationState = state; }
    void OnStartInitialising() override;
    InitialisationState OnUpdateInitialising() override;

private:
    void OnWake() override;

    /// Templates of further pools, copied under the registry at start-up.
    std::vector<engine::Ref<engine::SceneObject>> _poolObject;
    InitialisationState _initialisationState = InitialisationState::WAITING_TO_START;
    ePooledObjects _currentPoolInit = ePooledObjects::ANY;
    bool _poolObjectsPopulated = false;
    bool _poolChildrenPopulated = false;
};
