/// The backends of further analytics services. No service stands behind them, and none is active.
#pragma once

#include "savedata/text/NullableText.h"
#include "services/analytics/backends/AnalyticsBackend.h"

namespace TavrinEngine::Analytics {

/// Every sending operation gives false.
class AnalyticsSystem_GameAnalytics : public AnalyticsBackend {
public:
    // UNDEFINED comes first and so has the value 0, which is what a value-initialised event holds.
    enum class EProgressionEvent { UNDEFINED, START, COMPLETE, FAILED };
    using Segments = std::vector<std::string>;

    // A limit for one segment, not for the joined name: five segments of 16 with four colons
    // between them come to 84 characters.
    static constexpr size_t MAX_DESIGN_EVENT_NAME_SEG_LENGTH = 16;

    // Being a member, it has access to the private field below, which a free function would lack.
    static void Describe(engine::Type<AnalyticsSystem_GameAnalytics>& type);

    // No data handling is passed here, so the base class decides it; Firebase, Flurry and
    // Amplitude state theirs.
    AnalyticsSystem_GameAnalytics() : AnalyticsBackend("GameAnalytics") {}

    // Static like SendCustomEvent, so one handler serves the whole class, whatever the number of
    // backend objects.
    static void SetCustomEventHandler(DCustomEventHandler handler);
    /// The handler's answer, or false without one.
    static bool SendCustomEvent(const std::string& eventId, const EventData& data);
    /// One to three ids.
    static bool SendProgressionEvent(EProgressionEvent, const Segments& /*progressionIds*/,
                                     std::optional<int> /*score*/ = {}) {
        // Neither the event nor the ids are looked at: an empty list gets the same answer as three
        // ids.
        return false;
    }
    // The value is optional, so an event without one stays distinct from an event with the value
    // 0.
    static bool SendDesignEvent(const Segments& segments, std::optional<float> value = {});
    static bool SendBusinessEvent(const std::string& /*currency*/, int /*amount*/, const std::string& /*itemType*/,
                                  const std::string& /*itemId*/, const std::string& /*cartType*/) {
        return false;
    }
    static bool SendRewardAdWatchedEvent(const std::string& /*placementID*/) { return false; }
    /// Up to five segments, cut short and joined by colons; none when all are empty.
    static NullableText DesignEventName(const Segments& segments);

private:
    bool _setCustomID = false;
};

// The class passes itself to the base template, so its base is a type of its own and shares no
// static members with the base of another backend.
class AnalyticsSystem_Firebase : public SingleAnalyticsBackend<AnalyticsSystem_Firebase> {
public:
    static void Describe(engine::Type<AnalyticsSystem_Firebase>& type);

    // The base needs no template argument here: within the derived class the inherited name
    // already means this specialisation.
    AnalyticsSystem_Firebase() : SingleAnalyticsBackend("Firebase", EGlobalDataHandling::SET_ONE) {}

    // Five strings stand in a row, so the compiler accepts them in any order; callers must keep to
    // the order given here.
    static void SendAdImpression(const std::string& adPlatform, const std::string& adSource,
                                 const std::string& adUnitName, const std::string& adFormat,
                                 const std::string& currency, double value);

private:
    bool _setUserID = false;
};

class AnalyticsSystem_Flurry : public AnalyticsBackend {
public:
    static void Describe(engine::Type<AnalyticsSystem_Flurry>& type);

    AnalyticsSystem_Flurry() : AnalyticsBackend("Flurry", EGlobalDataHandling::SET_ONE) {}

    // Builds a new list that the caller owns; the event data is const and stays as it is.
    static NamedList<std::string> CopyEventDataFrom(const EventData& data) { return TextsOf(data); }

private:
    std::string _androidApiKey;
    std::string _iOSApiKey;
    bool _crashReporting = false;
    bool _logEnabled = false;
    int _logLevel = 0;
};

// The only backend of this header with an Initialise of its own; the others take the inherited
// one.
class AnalyticsSystem_MotivaAnalytics : public AnalyticsBackend {
public:
    AnalyticsSystem_MotivaAnalytics() : AnalyticsBackend("Motiva") {}

    /// Switches the engine's own service on.
    bool Initialise(std::optional<bool>, std::function<void()> onComplete) override;
};

class AnalyticsSystem_Amplitude : public AnalyticsBackend {
public:
    static void Describe(engine::Type<AnalyticsSystem_Amplitude>& type);

    // The choice goes to the base once, at construction: SET_ALL here, against SET_ONE for
    // Firebase and Flurry.
    AnalyticsSystem_Amplitude() : AnalyticsBackend("Amplitude", EGlobalDataHandling::SET_ALL) {}

private:
    std::string _apiKey;
    bool _trackSessionEvents = false;
};

// Only the name given to the base sets this backend apart; all its behaviour is inherited.
class AnalyticsSystem_DeltaDNA : public AnalyticsBackend {
public:
    AnalyticsSystem_DeltaDNA() : AnalyticsBackend("DeltaDNA") {}
};

}  // namespace TavrinEngine::Analytics
