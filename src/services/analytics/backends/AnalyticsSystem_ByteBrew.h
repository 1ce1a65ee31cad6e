/// The backend that reports to the game-analytics service.
#pragma once

#include "services/analytics/backends/AnalyticsBackend.h"

namespace TavrinEngine::Analytics {

/// It ignores consent. A value is left out, a text or a float.
class AnalyticsSystem_ByteBrew : public AnalyticsBackend {
public:
    enum class EProgressionType { STARTED, COMPLETED, FAILED };

    static constexpr const char* LOG_TAG = "[AnalyticsSystem_ByteBrew] ";

    AnalyticsSystem_ByteBrew() : AnalyticsBackend("ByteBrew") {}

    static void SetCustomEventHandler(DCustomEventHandler handler);
    static bool SendCustomEvent(const std::string& eventName, const EventValue& value = {});
    static bool SendProgressionEvent(EProgressionType progressionType, const std::string& environment,
                                     const std::string& stage, const EventValue& value = {});
    static void SetCustomUserDataAttribute(const std::string& key, const EventValue& value);

    bool _pWantActive() const override { return true; }
    bool Initialise(std::optional<bool> hasUserConsent, std::function<void()> onComplete) override;
    bool CustomEvent(const std::string& eventId, const EventData& eventData) override;
};

}  // namespace TavrinEngine::Analytics
