/*
 * Passes events, progress and user attributes to an SDK object that Initialise creates.
 * CustomEvent offers an event to the handler first and, if that declines, flattens it into one
 * text for SendCustomEvent. The handler and the SDK lie in one global Statics, so the static
 * methods need no backend instance. Before Initialise the static senders send nothing.
 */
#include "services/analytics/backends/AnalyticsSystem_ByteBrew.h"

#include "services/sdk/GameAnalyticsSdk.h"

using namespace engine;

namespace TavrinEngine::Analytics {
namespace {

struct Statics {
    DCustomEventHandler _customEventHandler;
    Ref<IGameAnalyticsSdk> sdk;  // none before Initialise
};

Ref<IGameAnalyticsSdk> Sdk() { return Global<Statics>().sdk; }

/// The service takes texts, bools, doubles and 32-bit integers. Null for anything else.
EventValue AsAttribute(const EventValue& value) {
    if (const auto* single = std::get_if<float>(&value)) return static_cast<double>(*single);
    // 2147483647 still fits and goes as an int; 2147483648 gives null rather than a cut-off
    // number.
    if (const auto* wide = std::get_if<int64_t>(&value))
        return std::in_range<int>(*wide) ? EventValue(static_cast<int>(*wide)) : EventValue();
    return std::holds_alternative<Vector2>(value) || std::holds_alternative<Vector3>(value) ? EventValue() : value;
}

}  // namespace

void AnalyticsSystem_ByteBrew::SetCustomEventHandler(DCustomEventHandler handler) {
    // An empty handler turns the hook off, since CustomEvent tests it before the call.
    Global<Statics>()._customEventHandler = std::move(handler);
}

bool AnalyticsSystem_ByteBrew::SendCustomEvent(const std::string& eventName, const EventValue& value) {
    if (Sdk()) Sdk()->CustomEvent(eventName, value);
    return true;
}

bool AnalyticsSystem_ByteBrew::SendProgressionEvent(EProgressionType progressionType, const std::string& environment,
                                                    const std::string& stage, const EventValue& value) {
    // The cast passes the bare number, so EProgressionType must keep the order of the SDK's
    // Progression: COMPLETED goes over as 1.
    if (Sdk())
        Sdk()->ProgressionEvent(static_cast<IGameAnalyticsSdk::Progression>(progressionType), environment, stage,
                                value);
    return true;
}

void AnalyticsSystem_ByteBrew::SetCustomUserDataAttribute(const std::string& key, const EventValue& value) {
    // Tested before the conversion, because AsAttribute also answers null for a type or range that
    // the service does not take.
    if (IsNull(value)) return Log::Error(std::string(LOG_TAG) + "SetCustomUserDataAttribute: Unexpected null value");
    const EventValue attribute = AsAttribute(value);
    if (IsNull(attribute))
        return Log::Error(std::string(LOG_TAG) + "SetCustomUserDataAttribute: Unexpected value: " + TextOf(value));
    if (Sdk()) Sdk()->SetUserAttribute(key, attribute);
}

bool AnalyticsSystem_ByteBrew::Initialise(std::optional<bool>, std::function<void()> onComplete) {
    Global<Statics>().sdk = SceneObject::Create("ByteBrew")->AddComponent<LocalGameAnalyticsSdk>();
    Sdk()->Initialise();
    return CompleteAtOnce(onComplete);
}

bool AnalyticsSystem_ByteBrew::CustomEvent(const std::string& eventId, const EventData& eventData) {
    const DCustomEventHandler& handler = Global<Statics>()._customEventHandler;
    if (handler && handler(eventId, eventData)) return true;
    std::string text;
    // A level of 3 and a mode of "hard" become "level=3;mode=hard;", and an event without
    // parameters becomes an empty text.
    for (const auto& [key, value] : eventData) text += fmt::format("{0}={1};", key, TextOf(value));
    return SendCustomEvent(eventId, text);
}

}  // namespace TavrinEngine::Analytics
