#include "core/startup/InitialisationFacade.h"

#include <algorithm>

#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace {

using Step = Ref<InitialisationObject>;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// The parts of a name's dotted number, less trailing zeroes so that 1 equals 1.0; none for a name without a number.
std::optional<std::vector<int64_t>> NumberPrefix(Step step) {
    const std::string& name = step->Owner()->Name();
    if (!IsDigit(name[0])) return std::nullopt;
    std::vector<int64_t> parts = {0};
    for (const char c : name) {
        if (IsDigit(c)) {
            parts.back() = std::min<int64_t>(parts.back() * 10 + (c - '0'), std::numeric_limits<int32_t>::max());
        } else if (c == '.') {
            parts.push_back(0);
        } else {
            break;
        }
    }
    while (!parts.empty() && parts.back() == 0) parts.pop_back();
    return parts;
}

}  // namespace

void InitialisationFacade::Describe(Type<InitialisationFacade>& type) {
    type.Base<TavrinMonoSingleton>()
        .Field("_orderByNumberPrefix", &InitialisationFacade::_orderByNumberPrefix)
        .State("_objects", &InitialisationFacade::_objects);
}

void InitialisationFacade::init() {
    _jobManager = std::make_unique<JobManager>(this);
    _jobManager->_pOnAllJobsFinished().Add(this, &InitialisationFacade::OnAllJobsFinished);
    _objects.clear();
}

void InitialisationFacade::OnStart() {
    _queueStartTime = Time::Real();
    // Queueing them again passes on the chain links that they have gained since they woke.
    for (const Ref<SceneObject> child : Owner()->Children()) addToQueue(child->GetComponent<InitialisationObject>());
}

void InitialisationFacade::OnFrame() {
    if (_jobManager) _jobManager->Update();
}

void InitialisationFacade::addToQueue(Step obj) {
    if (!obj) return;
    if (std::find(_objects.begin(), _objects.end(), obj) == _objects.end()) {
        _objects.push_back(obj);
        if (_orderByNumberPrefix) DoOrderByNumberPrefix();
    }
    if (!_jobManager) return;
    _jobManager->RegisterJob(obj, false);
    for (const Step dependency : obj->_initDepends) _jobManager->AddDependency(obj, dependency);
    _jobManager->EnableJob(obj);
}

void InitialisationFacade::removeFromQueue(Step obj) {
    if (_jobManager) _jobManager->UnregisterJob(obj);
    std::erase(_objects, obj);
}

void InitialisationFacade::DoOrderByNumberPrefix() {
    std::erase(_objects, nullptr);
    // Stable, because old links stay: two steps with one number that swapped places would wait for each other.
    std::ranges::stable_sort(_objects, {}, NumberPrefix);
    for (size_t i = 1; i < _objects.size(); ++i) {
        if (NumberPrefix(_objects[i - 1])) _objects[i]->RecordDependency(_objects[i - 1]);
    }
}

void InitialisationFacade::OnAllJobsFinished() {
    _onFinished();
    _onFinished.Clear();
}
