/// Turns what happens in the game into named analytics events.
#pragma once

#include <string_view>

#include "engine/base/Ref.h"
#include "services/analytics/EventData.h"

class AAchievement;
struct BikeData;

namespace TavrinEngine {
class SafeTimer;
}

class ProjectAnalyticsFacade {
public:
    using EventData = TavrinEngine::Analytics::EventData;
    using LegacyEventData = std::vector<std::pair<std::string, std::variant<std::string, int, float, bool>>>;

    static constexpr const char* LOG_TAG = "[ProjectAnalyticsFacade] ";
    static constexpr const char* TIMER_ID = "gameTime";
    static constexpr const char* KEY_FTUE_MOVEMENT = "FTUE_movement";
    static constexpr const char* KEY_FTUE_DODGE = "FTUE_dodge";
    static constexpr const char* KEY_FTUE_COMBAT = "FTUE_combat";
    static constexpr const char* KEY_FTUE_RANGED = "FTUE_ranged_combat";
    static constexpr const char* KEY_FTUE_BOOST = "FTUE_boost";
    static constexpr const char* KEY_GAME_START = "Game_start";
    static constexpr const char* KEY_GAME_END = "Game_end";
    static constexpr const char* KEY_BIKE_UNLOCKED = "Bike_unlocked";
    static constexpr const char* KEY_ACHIEVEMENT_COMPLETED = "Achievement_completed";
    static constexpr const char* KEY_GYRO_TOGGLE = "gyro_steer_toggle";
    static constexpr const char* KEY_GYRO_STEER = "gyro_steer";
    static constexpr const char* KEY_BIKE = "bike";
    static constexpr const char* KEY_DISTANCE = "distance";
    static constexpr const char* KEY_RUN_NUMBER = "Run Number";
    static constexpr const char* KEY_TOTAL_GAMETIME = "total gameplay time";

    /// The load hook, after the first scene has woken.
    static void SetupAnalyticsCallbacks();
    static void InitSDKs();
    static void SetGyroSteeringGlobalParam();
    /// The time played since installation.
    static TavrinEngine::SafeTimer& _pSafeTimer();

    /// The entry of an older set of events, which sends nothing.
    static void LegacyCustomEvent(std::string_view /*eventID*/, const LegacyEventData& /*eventData*/ = {}) {}
    /// Adds a progression event to the start and the end of a ride. Always false, so the event itself goes out too.
    static bool ByteBrewCustomEventHandler(const std::string& customEventID, const EventData& customEventData);

private:
    static void _CustomEvent(const std::string& eventID, const EventData& eventData);
    /// With the play time as the last parameter.
    static void TimedEvent(const std::string& eventID, EventData eventData = {});

    static void OnFtueMovementEvent() { TimedEvent(KEY_FTUE_MOVEMENT); }
    static void OnFtueDodgeEvent() { TimedEvent(KEY_FTUE_DODGE); }
    static void OnFtueCombatEvent() { TimedEvent(KEY_FTUE_COMBAT); }
    static void OnFtueRangedEvent() { TimedEvent(KEY_FTUE_RANGED); }
    static void OnFtueBoostEvent() { TimedEvent(KEY_FTUE_BOOST); }
    static void OnRunStart();
    static void OnRunEnd();
    static void OnBikePurchased(const BikeData& bike);
    static void OnAchievementCollected(engine::Ref<AAchievement> achievement);
    static void OnGyroSteeringToggled();
};
