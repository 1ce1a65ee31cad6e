/// The contract of an analytics backend, which wraps one outside service.
#pragma once

#include <functional>
#include <optional>

#include "services/analytics/EventData.h"

namespace TavrinEngine::Analytics {

/// How a backend takes the global parameters.
enum class EGlobalDataHandling {
    NONE,     // merged into every event
    SET_ONE,  // one by one, as they change
    SET_ALL,  // the whole table, before every event
    REQUEST,  // it reads them itself
};

class IAnalyticsSystem {
public:
    virtual ~IAnalyticsSystem() = default;

    virtual std::string _pSystemID() const = 0;
    virtual bool _pWantActive() const = 0;
    virtual EGlobalDataHandling _pGlobalDataHandling() const = 0;
    /// True promises to call `onComplete`, now or later; false means it is ready as it is.
    virtual bool Initialise(std::optional<bool> hasUserConsent, std::function<void()> onComplete) = 0;
    virtual void SetUserConsent(std::optional<bool> hasConsent) = 0;
    /// A null value means the parameter was removed.
    virtual void SetGlobalData(const std::string& key, const EventValue& value) = 0;
    virtual void SetAllGlobalData(const EventData& dict) = 0;
    /// True when it processed the event.
    virtual bool CustomEvent(const std::string& eventId, const EventData& eventData) = 0;
};

}  // namespace TavrinEngine::Analytics
