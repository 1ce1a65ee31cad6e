/// Runs the start-up steps of every scene, one pass a frame.
#pragma once

#include "core/singletons/TavrinMonoSingleton.h"
#include "core/startup/InitialisationObject.h"

/// With _orderByNumberPrefix, steps on objects named like "1.2 Sound" form one chain in the order of their numbers.
/// Make those children of the facade: others only wait for the steps that were queued before them.
class InitialisationFacade : public TavrinMonoSingleton<InitialisationFacade>, public JobManager::IOwner {
public:
    static void Describe(engine::Type<InitialisationFacade>& type);

    void addToQueue(engine::Ref<InitialisationObject> obj);
    void removeFromQueue(engine::Ref<InitialisationObject> obj);

    bool _pHasFinished() const { return !_jobManager || _jobManager->_pHasAllJobsFinished(); }
    /// Raised when the last unfinished step finishes; its listeners are then forgotten.
    engine::Event<>& _pOnFinished() { return _onFinished; }

private:
    void OnInitialise() override { init(); }
    void OnStart() override;
    void OnFrame() override;

    std::string _pName() const override { return "InitialisationFacade"; }
    bool _pCanStartJobs() const override { return _queueStartTime > 0; }

    void init();
    void DoOrderByNumberPrefix();
    void OnAllJobsFinished();

    bool _orderByNumberPrefix = false;
    float _queueStartTime = 0;  // real seconds
    std::unique_ptr<JobManager> _jobManager;
    std::vector<engine::Ref<InitialisationObject>> _objects;
    engine::Event<> _onFinished;
};
