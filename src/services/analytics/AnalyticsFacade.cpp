/*
 * Sends analytics events to a set of backends and holds back those that come too early.
 * SendOrQueueCustomEvent queues events until the facade is initialised; Init then gathers the
 * backends and waits for them, and OnUpdateInitialising sends the queue out at a set spacing.
 * Global data reaches a backend in one of three ways, according to its handling mode: key by key,
 * as a whole set, or merged into the event. The instance, the queue and the global data are shared
 * through Global<Statics>, so queue and data do not hang on one facade object.
 */
#include "services/analytics/AnalyticsFacade.h"

#include <deque>

#include "core/events/JobCounter.h"
#include "engine/base/Global.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"
#include "services/identity/UserTrackingFacade.h"

using namespace engine;

namespace TavrinEngine::Analytics {
namespace {

// Holds its own copies, since the caller's event data may be gone by the time the queue is sent.
struct QueuedCustomEventData {
    std::string _eventId;
    EventData _eventData;
    AnalyticsFacade::System _specificSystem;
};

struct Statics {
    Ref<AnalyticsFacade> instance;
    std::deque<QueuedCustomEventData> _sCustomEventQueue;
    EventData _sGlobalData;
};

/// Says whether anything changed.
bool SetDictData(EventData& dict, const std::string& key, const EventValue& value) {
    // A null value means removal, which counts as a change only if the key was there.
    if (IsNull(value)) return std::erase_if(dict, [&](const auto& entry) { return entry.first == key; }) > 0;
    // Storing an equal value reports no change: setting "level" to 3 twice returns true, then
    // false.
    if (const EventValue* stored = dict.Find(key); stored && *stored == value) return false;
    dict.Set(key, value);
    return true;
}

// An empty result is kept apart from false and handed to the backends as it is.
std::optional<bool> Consent() { return UserConsentStateExtensions::ToBool(UserTrackingFacade::_pUserConsent()); }

void Complain(const std::string& message) { Log::Error(AnalyticsFacade::LOG_TAG + message); }

}  // namespace

void AnalyticsFacade::Describe(Type<AnalyticsFacade>& type) {
    type.Field("_mainEventSystems", &AnalyticsFacade::_mainEventSystems)
        .Field("_disableAnalytics", &AnalyticsFacade::_disableAnalytics)
        .Field("_queuedEventSpacingSecs", &AnalyticsFacade::_queuedEventSpacingSecs);
}

Ref<AnalyticsFacade> AnalyticsFacade::_pInstance() { return Global<Statics>().instance; }

const EventData& AnalyticsFacade::_pGlobalData() { return Global<Statics>()._sGlobalData; }

int AnalyticsFacade::_pQueuedEventCount() { return static_cast<int>(Global<Statics>()._sCustomEventQueue.size()); }

std::vector<AnalyticsFacade::System> AnalyticsFacade::ActiveSystems() {
    // Works on a copy with dead references removed, so callers can loop over it even if a backend
    // call alters the original list.
    std::vector<System> systems = _pInstance() ? _pInstance()->_activeSystems : std::vector<System>();
    std::erase(systems, nullptr);
    return systems;
}

void AnalyticsFacade::SendOrQueueCustomEvent(const std::string& eventId, const EventData& eventData,
                                             System specificSystem) {
    // Checked before queueing, so a disabled facade does not pile up events.
    if (_pIsDisabled()) return;
    if (_pIsInitialized()) return CustomEvent(eventId, eventData, specificSystem);
    Global<Statics>()._sCustomEventQueue.push_back({eventId, eventData, specificSystem});
}

void AnalyticsFacade::CustomEvent(const std::string& eventId, const EventData& eventData, System specificSystem) {
    if (!_pInstance()) return Complain("CustomEvent: No AnalyticsFacade instance");
    _pInstance()->_CustomEvent(eventId, eventData, specificSystem);
}

void AnalyticsFacade::_CustomEvent(const std::string& eventId, const EventData& eventData, System specificSystem) {
    if (_disableAnalytics) return;
    if (!_pIsInitialized()) return Complain("CustomEvent: AnalyticsFacade is not initialized: " + eventId);
    EventData merged = eventData;
    // Global values win over the event's own: an event with "level" 2 and a global "level" of 3
    // merges to 3.
    for (const auto& [key, value] : _pGlobalData()) SetDictData(merged, key, value);

    // An event for a backend that has since died goes to nobody.
    int failures = 0;
    // The id is tested rather than the reference, because a dead target would look like no target
    // and its event would go to the main systems.
    for (const System system : specificSystem.Id() != 0 ? std::vector{specificSystem} : _mainEventSystemsInt) {
        if (!system) continue;
        const EGlobalDataHandling handling = system->_pGlobalDataHandling();
        if (handling == EGlobalDataHandling::SET_ALL) system->SetAllGlobalData(_pGlobalData());
        // Only backends with NONE need the merged data; the others are given the global values
        // separately. A false result adds one to the failures, and the loop goes on to the next
        // backend.
        failures += !system->CustomEvent(eventId, handling == EGlobalDataHandling::NONE ? merged : eventData);
    }
    if (failures > 0)
        Log::Warning(fmt::format("{}{} analytics systems did not process the event: {}", LOG_TAG, failures, eventId));
}

void AnalyticsFacade::SetGlobalData(const std::string& key, const EventValue& value) {
    // An unchanged value stops here, so backends are not told twice.
    if (!SetDictData(Global<Statics>()._sGlobalData, key, value)) return;
    for (const System system : ActiveSystems()) {
        // The other modes need no call now: SET_ALL gets the whole set before each event, and NONE
        // gets it merged in.
        if (system->_pGlobalDataHandling() == EGlobalDataHandling::SET_ONE) system->SetGlobalData(key, value);
    }
}

// A null pointer means the parameter is missing; otherwise it has the wrong type, and the expected
// value serves only to name the right one.
void AnalyticsFacade::ReportParam(const std::string& name, const EventValue* found, const EventValue& expected) {
    if (!found) return Complain("GetEventParamValue: Missing param: " + name);
    Complain("GetEventParamValue: Unexpected param type: " + name + " is " + TypeNameOf(*found) + ", expected " +
             TypeNameOf(expected));
}

void AnalyticsFacade::OnWake() {
    if (!_pInstance()) {
        // The first facade to wake becomes the instance; a later one destroys its whole owner
        // object.
        Global<Statics>().instance = this;
        return;
    }
    Complain("Instance already exists");
    Destroy(Owner());
}

void AnalyticsFacade::OnStartInitialising() {
    _isSendingQueuedEvents = false;
    _initQueueState = InitialisationState::INITIALISING;
    // The callback may run within Init or some frames later. With events waiting, the state stays
    // INITIALISING until OnUpdateInitialising has emptied the queue.
    Init([this] {
        _isSendingQueuedEvents = _pQueuedEventCount() > 0;
        if (!_isSendingQueuedEvents) _initQueueState = InitialisationState::FINISHED;
    });
}

InitialisationState AnalyticsFacade::OnUpdateInitialising() {
    if (!_isSendingQueuedEvents) return _initQueueState;
    auto& queue = Global<Statics>()._sCustomEventQueue;
    if (_queuedEventTimer > 0) _queuedEventTimer -= Time::Delta();
    // At most one event leaves per call. With a spacing of 0.5 seconds and frames of 0.25, one
    // goes out every second frame.
    if (_queuedEventTimer <= 0 && !queue.empty()) {
        const QueuedCustomEventData event = std::move(queue.front());
        // Taken off the queue before it is sent, so an event queued during the send cannot disturb
        // it.
        queue.pop_front();
        CustomEvent(event._eventId, event._eventData, event._specificSystem);
        _queuedEventTimer = _queuedEventSpacingSecs;
    }
    if (queue.empty()) _initQueueState = InitialisationState::FINISHED;
    return _initQueueState;
}

void AnalyticsFacade::Init(std::function<void()> onComplete) {
    // A disabled facade completes at once and never looks for backends.
    if (_disableAnalytics) return onComplete();
    _activeSystems = Owner()->GetComponentsInChildren<IAnalyticsSystem>();
    std::erase_if(_activeSystems, [](System system) { return !system->_pWantActive(); });
    FindMainEventSystems();
    const std::optional<bool> consent = Consent();
    UserTrackingFacade::_OnUserConsentStateChanged().Add(this, &AnalyticsFacade::SetUserConsent);

    const auto jobs = std::make_shared<JobCounter>([self = Ref(this), onComplete] {
        // The backends may finish after the facade is destroyed, in which case nothing is left to
        // complete.
        if (!self) return;
        self->_isInitialized = true;
        onComplete();
    });
    // This extra job is held until the end of Init. Without it, a first backend that finishes at
    // once would bring the count to zero and complete before the others had begun. With two such
    // backends the count runs 1, 2, 1, 2, 1 and reaches 0 only at the last EndJob.
    jobs->BeginJob();
    for (const System system : ActiveSystems()) {
        jobs->BeginJob();
        // A false result ends the job here, so a backend that returns false must not call its
        // callback as well.
        if (!system->Initialise(consent, [jobs] { jobs->EndJob(); })) jobs->EndJob();
    }
    for (const System system : ActiveSystems()) {
        if (system->_pGlobalDataHandling() == EGlobalDataHandling::SET_ALL) system->SetAllGlobalData(_pGlobalData());
        if (system->_pGlobalDataHandling() != EGlobalDataHandling::SET_ONE) continue;
        // Loops over a copy, so global data changed during these calls cannot break the iteration.
        for (const auto& [key, value] : EventData(_pGlobalData())) system->SetGlobalData(key, value);
    }
    jobs->EndJob();
}

void AnalyticsFacade::FindMainEventSystems() {
    for (const Ref<SceneObject> object : _mainEventSystems) {
        if (!object) continue;
        const System system = object->GetComponent<IAnalyticsSystem>();
        // A missing backend is logged, while one that does not want to be active is left out
        // silently.
        if (!system)
            Complain("FindMainEventSystems: Failed to find IAnalyticsSystem script on SceneObject: " +
                     object->ToString());
        if (system && system->_pWantActive()) _mainEventSystemsInt.push_back(system);
    }
}

void AnalyticsFacade::SetUserConsent() {
    // Consent is read anew here, because the values passed to Initialise may be out of date.
    for (const System system : ActiveSystems()) system->SetUserConsent(Consent());
}

}  // namespace TavrinEngine::Analytics
