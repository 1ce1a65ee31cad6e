/// Runs named jobs in dependency order, one pass at a time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"

class JobManager {
public:
    enum class EJobState {
        NULL_STATE,  // registered, not yet enabled
        WAITING_TO_START,
        RUNNING,
        WAITING_TO_FINISH,  // done, but for a dependency that was added after it had started
        FINISHED,
    };

    /// Jobs and owners are also engine::Objects.
    class IJob {
    public:
        virtual ~IJob() = default;
        virtual std::string _pName() const = 0;
        /// False means "not yet": it is asked again in the next pass.
        virtual bool Start() = 0;
        virtual void Update() = 0;
        virtual bool _pIsFinished() const = 0;
    };

    class IOwner {
    public:
        virtual ~IOwner() = default;
        virtual std::string _pName() const = 0;
        virtual bool _pCanStartJobs() const = 0;
    };

    using Job = engine::Ref<IJob>;

    struct JobData {
        bool _pHasUnfinishedDependencies() const;

        Job _job;  // null once it is unregistered or destroyed
        EJobState _state = EJobState::NULL_STATE;
        std::vector<JobData*> _dependencies;
    };

    /// Without an owner jobs may always start.
    explicit JobManager(engine::Ref<IOwner> owner = nullptr) : _owner(owner) {}

    void RegisterJob(Job job, bool enable);
    void EnableJob(Job job);
    void UnregisterJob(Job job);
    /// An unknown `dep` is registered but not enabled, so it holds `job` up until it is.
    void AddDependency(Job job, Job dep);
    void RemoveDependency(Job job, Job dep);
    /// From every job.
    void RemoveDependency(Job dep);
    JobData* FindJobData(Job job) const;

    /// One pass over the jobs, in the order of their registration.
    void Update() { UpdateJobs(); }

    bool _pHasAllJobsFinished() const { return _numUnfinishedJobs == 0; }
    std::string _pOwnerName() const { return _owner ? _owner->_pName() : "[no owner]"; }
    std::string _pLogTag() const { return "[JobManager:" + _pOwnerName() + "] "; }

    engine::Event<Job>& _pOnJobStarting() { return _onJobStarting; }
    engine::Event<Job>& _pOnJobStarted() { return _onJobStarted; }
    engine::Event<Job>& _pOnJobFinished() { return _onJobFinished; }
    engine::Event<>& _pOnAllJobsFinished() { return _onAllJobsFinished; }

private:
    void DropDeadJobs();
    void UpdateJobs();
    void UpdateJob(JobData& data);
    void CheckStartJob(JobData& data);
    void CheckFinishJob(JobData& data);
    static bool CanJobStart(const JobData& data);
    static bool CanJobFinish(const JobData& data);

    engine::Ref<IOwner> _owner;
    /// Records leave only between passes, because jobs may unregister jobs while they run.
    std::vector<std::unique_ptr<JobData>> _jobs;
    int _numUnfinishedJobs = 0;
    engine::Event<Job> _onJobStarting;
    engine::Event<Job> _onJobStarted;
    engine::Event<Job> _onJobFinished;
    engine::Event<> _onAllJobsFinished;
};
