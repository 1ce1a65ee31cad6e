/*
 * Subscribes static handlers to game events and turns each into an analytics event.
 * SetupAnalyticsCallbacks does the wiring, after which the handlers run when their events are
 * raised. They send through _CustomEvent, either directly or by way of TimedEvent, which adds the
 * total play time. ByteBrewCustomEventHandler works on the other side: it is given a custom event
 * and derives a progression event from the start or end of a ride. The play timer is shared with
 * ControllerAnalyticData, which measures rides by it.
 */
#include "progression/analytics/ProjectAnalyticsFacade.h"

#include "actors/bike/BikeDataDefinitions.h"
#include "actors/input/GyroSteering.h"
#include "engine/platform/Input.h"
#include "flow/SafeTimer.h"
#include "progression/achievements/AchievementsFacade.h"
#include "progression/analytics/ControllerAnalyticData.h"
#include "ride/studs/StudsManager.h"
#include "ride/tutorial/ControllerFtue.h"
#include "screens/menu/Screen_Start.h"
#include "services/analytics/AnalyticsFacade.h"
#include "services/analytics/backends/AnalyticsSystem_ByteBrew.h"

using namespace engine;
using namespace TavrinEngine::Analytics;

namespace {

struct Statics {
    TavrinEngine::SafeTimer _safeTimer{ProjectAnalyticsFacade::TIMER_ID, false, false};
};

}  // namespace

void ProjectAnalyticsFacade::SetupAnalyticsCallbacks() {
    _pSafeTimer();  // it counts from the moment it is made
    Log::Info(std::string(LOG_TAG) + "Setup analytics callbacks...");
    ControllerFtue::_OnMovementTeachEnd().Add(&OnFtueMovementEvent);
    ControllerFtue::_OnAiTeachEnd().Add(&OnFtueDodgeEvent);
    ControllerFtue::_OnMeleeTeachEnd().Add(&OnFtueCombatEvent);
    ControllerFtue::_OnRangedTeachEnd().Add(&OnFtueRangedEvent);
    ControllerFtue::_OnSpecialTeachEnd().Add(&OnFtueBoostEvent);
    ControllerAnalyticData::_pOnRunStart().Add(&OnRunStart);
    ControllerAnalyticData::_pOnRunEnd().Add(&OnRunEnd);
    Screen_Start::_pOnBikePurchased().Add(&OnBikePurchased);
    AchievementsFacade::_pOnAchievementCollected().Add(&OnAchievementCollected);
    InitSDKs();
    GyroSteering::_pOnGyroUpdated().Add(&OnGyroSteeringToggled);
    // Sets the starting value; later changes come through OnGyroSteeringToggled.
    SetGyroSteeringGlobalParam();
}

void ProjectAnalyticsFacade::InitSDKs() { AnalyticsSystem_ByteBrew::SetCustomEventHandler(ByteBrewCustomEventHandler); }

void ProjectAnalyticsFacade::SetGyroSteeringGlobalParam() {
    AnalyticsFacade::SetGlobalData(KEY_GYRO_STEER, Input::IsGyroscopeEnabled());
}

TavrinEngine::SafeTimer& ProjectAnalyticsFacade::_pSafeTimer() { return Global<Statics>()._safeTimer; }

bool ProjectAnalyticsFacade::ByteBrewCustomEventHandler(const std::string& customEventID,
                                                        const EventData& customEventData) {
    using enum AnalyticsSystem_ByteBrew::EProgressionType;
    const bool isEnd = customEventID == KEY_GAME_END;
    // Events other than the start and end of a ride add no progression event.
    if (!isEnd && customEventID != KEY_GAME_START) return false;
    const int run = AnalyticsFacade::GetEventParamValue(customEventData, KEY_RUN_NUMBER, true, 0);
    // A ride that has just started has no distance, so the value stays empty.
    const EventValue distance =
        isEnd ? AnalyticsFacade::GetEventParamValue(customEventData, KEY_DISTANCE, true, 0.0f) : EventValue();
    // Start and end share the name, so ride 7 gives STARTED and later COMPLETED, both for Run_7.
    AnalyticsSystem_ByteBrew::SendProgressionEvent(isEnd ? COMPLETED : STARTED, "DozorEder",
                                                   "Run_" + std::to_string(run), distance);
    return false;
}

void ProjectAnalyticsFacade::_CustomEvent(const std::string& eventID, const EventData& eventData) {
    AnalyticsFacade::SendOrQueueCustomEvent(eventID, eventData);
}

// The parameters are taken by value, so the added play time does not reach the caller's own set.
void ProjectAnalyticsFacade::TimedEvent(const std::string& eventID, EventData eventData) {
    eventData.Set(KEY_TOTAL_GAMETIME, _pSafeTimer()._pTimeSecs());
    _CustomEvent(eventID, eventData);
}

void ProjectAnalyticsFacade::OnRunStart() {
    const Ref<ControllerAnalyticData> record = ControllerAnalyticData::_pInstance();
    // Without a record the event still goes out, with an empty bike and run number -1.
    // ByteBrewCustomEventHandler reads the number by the same key, so the key and the int type
    // must match there.
    _CustomEvent(KEY_GAME_START, {{KEY_BIKE, record ? record->_pBike() : ""},
                                  {KEY_RUN_NUMBER, record ? record->_pCurrentRunNumber() : -1}});
}

void ProjectAnalyticsFacade::OnRunEnd() {
    // EndRun raises the event after it has filled in the figures, so this copy holds the final
    // distance, credits and duration.
    const RunAnalyticData run = ControllerAnalyticData::_pInstance()->GetRunData();
    _CustomEvent(KEY_GAME_END, {{KEY_BIKE, run._pBike},
                                {"end_cause", EnumName(run._pEndCause)},
                                {KEY_DISTANCE, run._pDistance},
                                {"credits", run._pCredits},
                                {"duration", run._pDuration},
                                {"pickup_health", run._pPickupHealth},
                                {"pickup_boost", run._pPickupBoosts},
                                {"pickup_ammo", run._pPickupAmmo},
                                {"pickup_credits", run._pPickupCredits},
                                {"shots_fired", run._pShotsFired},
                                {"sword_hit", run._pSwordHits},
                                {"sword_miss", run._pSwordMisses},
                                {"boost", run._pBoost},
                                {"boost_empty", run._pBoostEmpty},
                                {"ramps", run._pRamps},
                                {"enemy_gun_defeat", run._pEnemyDefeatGun},
                                {"enemy_sword_defeat", run._pEnemyDefeatSword},
                                {"goals_completed", run._pGoalsCompleted},
                                {KEY_RUN_NUMBER, run._pRunNumber}});
}

void ProjectAnalyticsFacade::OnBikePurchased(const BikeData& bike) {
    // The remaining credits are the balance at the moment the purchase event is handled, not one
    // worked out from the cost.
    TimedEvent(
        KEY_BIKE_UNLOCKED,
        {{KEY_BIKE, bike._pID}, {"cost", bike._pCost}, {"credits_remaining", StudsManager::_pInstance()->_pStuds()}});
}

void ProjectAnalyticsFacade::OnAchievementCollected(Ref<AAchievement> achievement) {
    // Sent on the collected event, although the key says completed.
    TimedEvent(KEY_ACHIEVEMENT_COMPLETED, {{"name", achievement->_localId}});
}

void ProjectAnalyticsFacade::OnGyroSteeringToggled() {
    // Renewed before the event is sent, since the event carries no parameters of its own to tell
    // the new setting.
    SetGyroSteeringGlobalParam();
    _CustomEvent(KEY_GYRO_TOGGLE, {});
}
