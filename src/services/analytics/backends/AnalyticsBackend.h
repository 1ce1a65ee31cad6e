/// What the analytics backends have in common.
#pragma once

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "services/analytics/IAnalyticsSystem.h"

namespace TavrinEngine::Analytics {

/// True means that the handler has dealt with the event completely.
using DCustomEventHandler = std::function<bool(const std::string& customEventID, const EventData& customEventData)>;

/// As it stands: inactive, ready at once, deaf to consent and global parameters, and sending nothing.
class AnalyticsBackend : public engine::Component, public IAnalyticsSystem {
public:
    explicit AnalyticsBackend(std::string systemID, EGlobalDataHandling handling = EGlobalDataHandling::NONE)
        : _systemID(std::move(systemID)), _handling(handling) {}

    std::string _pSystemID() const override { return _systemID; }
    bool _pWantActive() const override { return false; }
    EGlobalDataHandling _pGlobalDataHandling() const override { return _handling; }
    bool Initialise(std::optional<bool>, std::function<void()>) override { return false; }
    void SetUserConsent(std::optional<bool>) override {}
    void SetGlobalData(const std::string&, const EventValue&) override {}
    void SetAllGlobalData(const EventData&) override {}
    bool CustomEvent(const std::string&, const EventData&) override { return false; }

protected:
    std::string LOG_TAG() const { return "[" + ClassName() + "] "; }
    /// The answer of an Initialise that is ready now.
    static bool CompleteAtOnce(const std::function<void()>& onComplete) {
        if (onComplete) onComplete();
        return true;
    }

private:
    std::string _systemID;
    EGlobalDataHandling _handling;
};

/// A backend that exists once: a second one destroys itself. T is the derived class.
template <class T>
class SingleAnalyticsBackend : public AnalyticsBackend {
public:
    using AnalyticsBackend::AnalyticsBackend;

    static engine::Ref<T> _pInstance() { return engine::Global<Slot>().instance; }

private:
    struct Slot {
        engine::Ref<T> instance;
    };

    void OnWake() override {
        if (_pInstance()) {
            engine::Log::Info(LOG_TAG() + "Instance already exists");
            engine::Destroy(this);
        } else {
            engine::Global<Slot>().instance = static_cast<T*>(this);
        }
    }
};

}  // namespace TavrinEngine::Analytics
