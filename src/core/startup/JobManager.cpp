/*
 * Keeps one record for each job and moves it from waiting through running to finished, as far as
 * its dependencies allow. Each pass first drops the records of dead jobs, then updates the rest
 * and recounts the unfinished ones. Jobs and listeners may register or unregister jobs in the
 * middle of a pass, so records keep their addresses and the job reference is tested again after
 * calls to outside code.
 */
#include "core/startup/JobManager.h"

#include <algorithm>

namespace {

// A record whose job is gone does not count as unfinished, so removing a job releases those that
// wait for it.
bool IsUnfinished(const JobManager::JobData& data) {
    return data._job && data._state != JobManager::EJobState::FINISHED;
}

}  // namespace

bool JobManager::JobData::_pHasUnfinishedDependencies() const {
    return std::ranges::any_of(_dependencies, [](const JobData* dependency) { return IsUnfinished(*dependency); });
}

JobManager::JobData* JobManager::FindJobData(Job job) const {
    // Unregistered records hold a null job until the next pass, so without the test of `job` a
    // null argument would match one of them.
    const auto found = std::ranges::find_if(_jobs, [&](const auto& data) { return job && data->_job == job; });
    return found != _jobs.end() ? found->get() : nullptr;
}

void JobManager::RegisterJob(Job job, bool enable) {
    if (!job) return;
    // Each record has its own allocation, so the pointers in _dependencies stay valid when _jobs
    // grows.
    if (!FindJobData(job)) _jobs.push_back(std::make_unique<JobData>(JobData{job}));
    if (enable) EnableJob(job);
}

void JobManager::EnableJob(Job job) {
    JobData* data = FindJobData(job);
    // Enabling a job twice neither restarts it nor counts it twice.
    if (!data || data->_state != EJobState::NULL_STATE) return;
    data->_state = EJobState::WAITING_TO_START;
    ++_numUnfinishedJobs;
}

void JobManager::UnregisterJob(Job job) {
    // Has to come before the job is cleared, because the record is looked up by its job.
    RemoveDependency(job);
    if (JobData* data = FindJobData(job)) data->_job = nullptr;
}

void JobManager::AddDependency(Job job, Job dep) {
    JobData* data = FindJobData(job);
    if (!data || !dep) return;
    RegisterJob(dep, false);
    JobData* dependency = FindJobData(dep);
    if (std::ranges::count(data->_dependencies, dependency) == 0) data->_dependencies.push_back(dependency);
}

void JobManager::RemoveDependency(Job job, Job dep) {
    if (JobData* data = FindJobData(job)) std::erase(data->_dependencies, FindJobData(dep));
}

void JobManager::RemoveDependency(Job dep) {
    const JobData* dependency = FindJobData(dep);
    for (const auto& data : _jobs) std::erase(data->_dependencies, dependency);
}

void JobManager::DropDeadJobs() {
    const auto isDead = [](const auto& data) { return !data->_job; };
    // Clears the pointers to dead records before the records themselves are freed; the other way
    // round, isDead would read freed memory.
    for (const auto& data : _jobs) std::erase_if(data->_dependencies, isDead);
    std::erase_if(_jobs, isDead);
}

void JobManager::UpdateJobs() {
    DropDeadJobs();
    const int previous = _numUnfinishedJobs;
    int count = 0;
    // By index, so that jobs registered during the pass take part in it.
    for (size_t i = 0; i < _jobs.size(); ++i) {
        JobData& data = *_jobs[i];
        if (IsUnfinished(data)) UpdateJob(data);
        // Tested again because the update may have finished the job. Jobs that are registered but
        // not enabled count as well.
        if (IsUnfinished(data)) ++count;
    }
    _numUnfinishedJobs = count;
    // Only a fall to zero raises the event: counts of 2, 0, 0 raise it once. The new count is
    // already stored, so jobs that a listener enables add to it.
    if (previous != 0 && count == 0) _onAllJobsFinished();
}

void JobManager::UpdateJob(JobData& data) {
    CheckStartJob(data);
    if (data._state == EJobState::WAITING_TO_FINISH) {
        CheckFinishJob(data);
    } else if (data._state == EJobState::RUNNING && data._job) {
        data._job->Update();
        if (data._job && data._job->_pIsFinished()) CheckFinishJob(data);
    }
}

void JobManager::CheckStartJob(JobData& data) {
    if ((_owner && !_owner->_pCanStartJobs()) || !CanJobStart(data)) return;
    // Raised again in each pass until Start() returns true.
    _onJobStarting(data._job);
    if (!data._job || !data._job->Start()) return;
    data._state = EJobState::RUNNING;
    _onJobStarted(data._job);
    if (data._job && data._job->_pIsFinished()) CheckFinishJob(data);
}

void JobManager::CheckFinishJob(JobData& data) {
    data._state = CanJobFinish(data) ? EJobState::FINISHED : EJobState::WAITING_TO_FINISH;
    if (data._state == EJobState::FINISHED) _onJobFinished(data._job);
}

// If A waits for B and B was registered first, both can start in one pass; otherwise A starts in
// the next pass at the earliest.
bool JobManager::CanJobStart(const JobData& data) {
    return data._state == EJobState::WAITING_TO_START && !data._pHasUnfinishedDependencies();
}

bool JobManager::CanJobFinish(const JobData& data) {
    return (data._state == EJobState::RUNNING || data._state == EJobState::WAITING_TO_FINISH) &&
           !data._pHasUnfinishedDependencies();
}
