/*
 * Gives several backends the little they do themselves: fields registered for reflection, a
 * handler hook, design event names, an ad event and the start of the engine's analytics. The
 * handler is global, so SendCustomEvent needs no instance, while SendAdImpression goes through the
 * instance of its backend.
 */
#include "services/analytics/backends/InactiveBackends.h"

#include "engine/base/Text.h"
#include "engine/reflection/Type.h"
#include "services/sdk/EngineAnalytics.h"

using namespace engine;

namespace TavrinEngine::Analytics {
namespace {

struct Statics {
    DCustomEventHandler customEventHandler;
};

}  // namespace

void AnalyticsSystem_GameAnalytics::Describe(Type<AnalyticsSystem_GameAnalytics>& type) {
    type.Field("_setCustomID", &AnalyticsSystem_GameAnalytics::_setCustomID);
}

void AnalyticsSystem_GameAnalytics::SetCustomEventHandler(DCustomEventHandler handler) {
    Global<Statics>().customEventHandler = std::move(handler);
}

bool AnalyticsSystem_GameAnalytics::SendCustomEvent(const std::string& eventId, const EventData& data) {
    const DCustomEventHandler& handler = Global<Statics>().customEventHandler;
    // The handler's answer is the result; without a handler the event counts as not processed.
    return handler && handler(eventId, data);
}

bool AnalyticsSystem_GameAnalytics::SendDesignEvent(const Segments& segments, std::optional<float>) {
    DesignEventName(segments);
    return false;
}

NullableText AnalyticsSystem_GameAnalytics::DesignEventName(const Segments& segments) {
    Segments kept;
    // The limit of five counts positions, empty ones included: {"a", "", "b", "c", "d", "e"} gives
    // "a:b:c:d", because "e" is sixth.
    for (size_t i = 0; i < std::min<size_t>(segments.size(), 5); ++i) {
        // Cut by code points, not bytes, so that a letter such as "é", two bytes in UTF-8, is not
        // split.
        if (!segments[i].empty())
            kept.push_back(ToUtf8(ToUtf32(segments[i]).substr(0, MAX_DESIGN_EVENT_NAME_SEG_LENGTH)));
    }
    // There is no name if the list is empty or its first five segments are.
    return kept.empty() ? std::nullopt : NullableText(Join(kept, ":"));
}

void AnalyticsSystem_Firebase::Describe(Type<AnalyticsSystem_Firebase>& type) {
    type.Field("_setUserID", &AnalyticsSystem_Firebase::_setUserID);
}

void AnalyticsSystem_Firebase::SendAdImpression(const std::string& adPlatform, const std::string& adSource,
                                                const std::string& adUnitName, const std::string& adFormat,
                                                const std::string& currency, double value) {
    const auto self = _pInstance();
    const EventData data{{"ad_platform", adPlatform}, {"ad_source", adSource}, {"ad_unit_name", adUnitName},
                         {"ad_format", adFormat},     {"currency", currency},  {"value", value}};
    // Without an instance nothing is sent or logged; the error is for a backend that exists and
    // answers false.
    if (self && !self->CustomEvent("ad_impression", data))
        Log::Error(self->LOG_TAG() + "SendAdImpression: Failed to send");
}

void AnalyticsSystem_Flurry::Describe(Type<AnalyticsSystem_Flurry>& type) {
    type.Field("_androidApiKey", &AnalyticsSystem_Flurry::_androidApiKey)
        .Field("_iOSApiKey", &AnalyticsSystem_Flurry::_iOSApiKey)
        .Field("_crashReporting", &AnalyticsSystem_Flurry::_crashReporting)
        .Field("_logEnabled", &AnalyticsSystem_Flurry::_logEnabled)
        .Field("_logLevel", &AnalyticsSystem_Flurry::_logLevel);
}

bool AnalyticsSystem_MotivaAnalytics::Initialise(std::optional<bool>, std::function<void()> onComplete) {
    // Enabled first, so that an initialisation resumed below begins with analytics on. If the
    // engine initialises them at start-up by itself, there is nothing to resume.
    EngineAnalytics::SetEnabled(true);
    if (!EngineAnalytics::InitializesOnStartup()) EngineAnalytics::ResumeInitialization();
    // onComplete runs before Initialise returns, so the caller must be ready for it by then.
    return CompleteAtOnce(onComplete);
}

void AnalyticsSystem_Amplitude::Describe(Type<AnalyticsSystem_Amplitude>& type) {
    type.Field("_apiKey", &AnalyticsSystem_Amplitude::_apiKey)
        .Field("_trackSessionEvents", &AnalyticsSystem_Amplitude::_trackSessionEvents);
}

}  // namespace TavrinEngine::Analytics
