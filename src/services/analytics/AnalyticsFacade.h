/// The one front through which the game reports events to its analytics backends.
#pragma once

#include "core/startup/InitialisationProxy.h"
#include "engine/base/Log.h"
#include "services/analytics/IAnalyticsSystem.h"

namespace TavrinEngine::Analytics {

/// A start-up step, with its backends on its own object or its children. Events wait until every backend is ready.
class AnalyticsFacade : public engine::Component, public InitialisationProxy::ITarget {
public:
    using System = engine::Ref<IAnalyticsSystem>;

    static constexpr const char* LOG_TAG = "[AnalyticsFacade] ";
    static constexpr bool DISABLE_ANALYTICS_DEFAULT = false;

    static void Describe(engine::Type<AnalyticsFacade>& type);

    static engine::Ref<AnalyticsFacade> _pInstance();
    static bool _pIsDisabled() { return !_pInstance() || _pInstance()->_disableAnalytics; }
    static bool _pIsInitialized() { return !_pIsDisabled() && _pInstance()->_isInitialized; }
    static const EventData& _pGlobalData();

    /// Without a specific system, the event goes to the main backends.
    static void SendOrQueueCustomEvent(const std::string& eventId, const EventData& eventData,
                                       System specificSystem = nullptr);
    static void CustomEvent(const std::string& eventId, const EventData& eventData, System specificSystem = nullptr);
    /// To the first active backend that is a T, if there is one.
    template <class T>
    static void CustomEvent(const std::string& eventId, const EventData& eventData) {
        if (!_pInstance() || GetAnalyticsSystem<T>()) CustomEvent(eventId, eventData, GetAnalyticsSystem<T>());
    }
    template <class T>
    static engine::Ref<T> GetAnalyticsSystem() {
        for (const System system : ActiveSystems()) {
            if (const engine::Ref<T> found = system.template As<T>()) return found;
        }
        return nullptr;
    }

    /// A null value removes the parameter.
    static void SetGlobalData(const std::string& key, const EventValue& value);

    /// The parameter must be of exactly that type.
    template <class ParamT>
    static ParamT GetEventParamValue(const EventData& eventParams, const std::string& paramName, bool isErrorIfMissing,
                                     ParamT valueIfMissing) {
        const EventValue* value = eventParams.Find(paramName);
        if (const ParamT* typed = std::get_if<ParamT>(value)) return *typed;
        if (isErrorIfMissing) ReportParam(paramName, value, valueIfMissing);
        return valueIfMissing;
    }

    static void DebugLogEvent(engine::LogType, const std::string& /*prefix*/, const std::string& /*eventId*/,
                              const EventData&, System, engine::Ref<engine::Object> /*context*/) {}

    InitialisationState _pInitialisationState() const override { return _initQueueState; }
    void _pInitialisationState(InitialisationState state) override { _initQueueState = state; }
    void OnStartInitialising() override;
    InitialisationState OnUpdateInitialising() override;

private:
    /// Those that are still alive; none before initialisation.
    static std::vector<System> ActiveSystems();
    static int _pQueuedEventCount();
    static void ReportParam(const std::string& name, const EventValue* found, const EventValue& expected);

    void OnWake() override;
    void Init(std::function<void()> onComplete);
    void FindMainEventSystems();
    void _CustomEvent(const std::string& eventId, const EventData& eventData, System specificSystem);
    void SetUserConsent();

    std::vector<engine::Ref<engine::SceneObject>> _mainEventSystems;
    bool _disableAnalytics = DISABLE_ANALYTICS_DEFAULT;
    float _queuedEventSpacingSecs = 0;
    std::vector<System> _mainEventSystemsInt;
    std::vector<System> _activeSystems;
    bool _isInitialized = false;
    InitialisationState _initQueueState = InitialisationState::WAITING_TO_START;
    bool _isSendingQueuedEvents = false;
    float _queuedEventTimer = 0;
};

}  // namespace TavrinEngine::Analytics
