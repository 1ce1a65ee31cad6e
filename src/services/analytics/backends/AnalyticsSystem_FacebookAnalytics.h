/// The backend that logs events as app events of the social network.
#pragma once

#include "services/analytics/backends/AnalyticsBackend.h"

namespace TavrinEngine::Analytics {

/// It ignores consent. While the network is missing, slow or broken it counts as ready, and processes nothing.
class AnalyticsSystem_FacebookAnalytics : public SingleAnalyticsBackend<AnalyticsSystem_FacebookAnalytics> {
public:
    static void Describe(engine::Type<AnalyticsSystem_FacebookAnalytics>& type);

    AnalyticsSystem_FacebookAnalytics() : SingleAnalyticsBackend("Facebook") {}

    static void SendCompletedTutorialEvent();
    static void SendPurchaseEvent(const std::string& productID, double value, const std::string& currency);

    bool _pWantActive() const override { return true; }
    bool Initialise(std::optional<bool> hasUserConsent, std::function<void()> onComplete) override;
    bool CustomEvent(const std::string& eventId, const EventData& eventData) override;

private:
    engine::Routine WaitForSdk(std::function<void()> onComplete);
    void CheckLaunch();

    bool _manualLogAppEventsEnabled = false;
};

}  // namespace TavrinEngine::Analytics
