/*
 * Logs events through the social SDK, which starts in its own time. Initialise runs WaitForSdk,
 * which reports the backend ready after a short wait even if the SDK is silent, and sends the
 * launch events once the SDK is up. Until then CustomEvent returns false.
 */
#include "services/analytics/backends/AnalyticsSystem_FacebookAnalytics.h"

#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"
#include "savedata/prefs/PlayerPrefsValue.h"
#include "services/sdk/SocialSdk.h"
#include "services/social/FacebookFacade.h"

using namespace engine;

namespace TavrinEngine::Analytics {
namespace {

/// Real seconds; shorter than the splash screen, so that start-up never waits for the network.
constexpr float Patience = 0.5f;

struct Statics {
    // The flag is kept in the preferences, so that AppInstall is not repeated at the next launch;
    // under another key it would be sent again.
    PlayerPrefsValue<bool> _hasSentInstallEvent{"AS_FaA_HSIE", PlayerPrefsUtils::GetBool, PlayerPrefsUtils::SetBool,
                                                false, true};
};

// An answer need not mean success, hence the separate IsInitialised test in WaitForSdk.
bool HasSdkAnswered() { return ISocialSdk::Current().GetState() != ISocialSdk::State::NotStarted; }

}  // namespace

void AnalyticsSystem_FacebookAnalytics::Describe(Type<AnalyticsSystem_FacebookAnalytics>& type) {
    type.Field("_manualLogAppEventsEnabled", &AnalyticsSystem_FacebookAnalytics::_manualLogAppEventsEnabled);
}

void AnalyticsSystem_FacebookAnalytics::SendCompletedTutorialEvent() {
    if (_pInstance()) _pInstance()->CustomEvent("fb_mobile_tutorial_completion", {{"fb_success", 1}});
}

void AnalyticsSystem_FacebookAnalytics::SendPurchaseEvent(const std::string& productID, double value,
                                                          const std::string& currency) {
    const auto self = _pInstance();
    if (!self) return;
    if (!self->_manualLogAppEventsEnabled)
        return Log::Error(self->LOG_TAG() + "SendPurchaseEvent: Logging app events disabled");
    ISocialSdk::Current().LogPurchase(value, currency, {{"fb_content_id", productID}});
}

bool AnalyticsSystem_FacebookAnalytics::Initialise(std::optional<bool>, std::function<void()> onComplete) {
    StartRoutine(WaitForSdk(std::move(onComplete)));
    return true;
}

Routine AnalyticsSystem_FacebookAnalytics::WaitForSdk(std::function<void()> onComplete) {
    const float deadline = Time::Real() + Patience;
    // If the wait begins at 10.0 and the SDK answers at 10.2, the launch events go out before
    // onComplete. If it answers at 12, onComplete runs at about 10.5 and the launch events follow
    // at 12. Without a FacebookFacade this first wait ends at once.
    co_await Until(
        [deadline] { return HasSdkAnswered() || !FacebookFacade::_pInstance() || Time::Real() >= deadline; });
    if (!HasSdkAnswered()) {
        // The exchange leaves onComplete empty, so the call at the end does nothing and completion
        // is reported once.
        CompleteAtOnce(std::exchange(onComplete, nullptr));
        co_await Until(HasSdkAnswered);
    }
    if (ISocialSdk::Current().IsInitialised()) CheckLaunch();
    CompleteAtOnce(onComplete);
}

void AnalyticsSystem_FacebookAnalytics::CheckLaunch() {
    if (!_manualLogAppEventsEnabled) return;
    auto& hasSentInstallEvent = Global<Statics>()._hasSentInstallEvent;
    if (!hasSentInstallEvent._pValue()) {
        CustomEvent("AppInstall", {});
        hasSentInstallEvent._pValue(true);
    }
    CustomEvent("AppLaunch", {});
}

bool AnalyticsSystem_FacebookAnalytics::CustomEvent(const std::string& eventId, const EventData& eventData) {
    ISocialSdk& sdk = ISocialSdk::Current();
    if (sdk.IsInitialised()) sdk.LogAppEvent(eventId, eventData);
    return sdk.IsInitialised();
}

}  // namespace TavrinEngine::Analytics
