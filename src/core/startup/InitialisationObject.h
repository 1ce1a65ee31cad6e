/// The base of a start-up step, which queues itself when it wakes and runs once its dependencies have finished.
#pragma once

#include "core/startup/InitialisationState.h"
#include "core/startup/JobManager.h"
#include "engine/scene/Component.h"

/// A step reports its progress by writing _currentState.
class InitialisationObject : public engine::Component, public JobManager::IJob {
public:
    static void Describe(engine::Type<InitialisationObject>& type);

    InitialisationState _pInitialisationState() const { return _currentState; }
    /// Takes effect when this step is next queued.
    void AddInitialisationDependency(engine::Ref<InitialisationObject> newDep);
    /// False unless both objects have a step.
    static bool TryAddInitialisationDependency(engine::Ref<engine::SceneObject> objA,
                                               engine::Ref<engine::SceneObject> dependsOnObjB);

protected:
    // An override calls these two.
    void OnWake() override;
    void OnDestroy() override;

    /// Called in every pass until it has moved the state on from WAITING_TO_START.
    virtual void startInitialising() {}
    /// Called in every pass from then on; the result becomes the state.
    virtual InitialisationState updateInitialisation() { return _currentState; }

    std::vector<engine::Ref<InitialisationObject>> _initDepends;
    InitialisationState _currentState = InitialisationState::WAITING_TO_START;

private:
    friend class InitialisationFacade;

    void RecordDependency(engine::Ref<InitialisationObject> dependency);

    std::string _pName() const final { return Owner()->Name(); }
    bool Start() final;
    void Update() final { _currentState = updateInitialisation(); }
    bool _pIsFinished() const final { return _currentState == InitialisationState::FINISHED; }
};
