/*
 * Gives the game static access to a single TimedEventSystem, which lives in global state beside
 * the component that drives it. The first call that starts, changes or registers an event creates
 * that component; on waking it survives scene changes, hooks Save to the save event, loads the
 * stored list and fetches the local unit letters. From then on each frame updates the list.
 * Queries do not create the component and read the list as it stands.
 */
#include "progression/timers/TimedEventController.h"

#include "core/json/JsonExtensions.h"
#include "engine/base/Global.h"
#include "engine/base/Text.h"
#include "progression/Surroundings.h"
#include "savedata/store/SaveDataFacade.h"
#include "savedata/store/SaveDataGroup.h"
#include "services/app/InternetTime.h"

using namespace engine;

namespace TavrinEngine {

namespace {

using SaveData::SaveDataFacade;

constexpr char NoTime[] = "0s";

// State shared by all the static methods. The English unit letters serve until Initialise has
// looked up the local ones.
struct TimedEventStatics {
    Ref<TimedEventController> _instance;
    TimedEventSystem _eventSystem;
    SaveDataFacade::Group _saveDataGroup{};
    std::string _dayFormattedPostfix = "d";
    std::string _hourFormattedPostfix = "h";
    std::string _minFormattedPostfix = "m";
    std::string _secFormattedPostfix = "s";
};

TimedEventStatics& Statics() { return Global<TimedEventStatics>(); }

SaveDataFacade::Group SavedGroup() {
    auto& group = Statics()._saveDataGroup;
    // Created on first use and then kept, so that Load and Save work on the same group.
    if (!group) group = SaveDataFacade::CreateSaveDataGroup(TimedEventController::SAVE_DATA_GROUP_ID);
    return group;
}

std::string Unit(const std::string& key, const std::string& fallback) {
    const std::string text = Surroundings::LocalText(key, fallback);
    // An empty translation also gives way to the fallback, so that a number never stands without
    // its unit.
    return text.empty() ? fallback : text;
}

}  // namespace

TimedEventSystem& TimedEventController::System() { return Statics()._eventSystem; }

void TimedEventController::EnsureInstance() {
    // The instance is noted by Initialise, not here, which also covers a component that was
    // created in some other way.
    if (!Statics()._instance) SceneObject::Create("TimedEventManager")->AddComponent<TimedEventController>();
}

void TimedEventController::OnWake() {
    Owner()->KeepAcrossScenes();
    Initialise();
}

void TimedEventController::Initialise() {
    TimedEventStatics& statics = Statics();
    if (!statics._instance) statics._instance = this;
    SaveDataFacade::_pOnSave().Add(this, &TimedEventController::Save);
    // Load replaces the whole list, and with it any callbacks registered before, which the saved
    // text does not carry. With nothing saved the list stays as it is.
    Load();
    statics._dayFormattedPostfix = Unit("TIMESPAN_SHORT_DAYS", "d");
    statics._hourFormattedPostfix = Unit("TIMESPAN_SHORT_HOURS", "h");
    statics._minFormattedPostfix = Unit("TIMESPAN_SHORT_MINS", "m");
    statics._secFormattedPostfix = Unit("TIMESPAN_SHORT_SECS", "s");
}

void TimedEventController::Load() {
    const std::string text = SavedGroup()->GetString(SAVE_DATA_KEY, "").value_or("");
    if (text.empty()) return;
    System() = TimedEventSystem::FromJson(Extensions::LoadJson(text));
    // FromJson fills in only the text of each expiry; this step turns it into the date that Update
    // compares with the clock.
    System().Initialise();
}

void TimedEventController::Save() { SavedGroup()->SetString(SAVE_DATA_KEY, System().ToJson()); }

void TimedEventController::StartEvent(const ITimedEvent& e, double duration) {
    EnsureInstance();
    // A second start does not prolong anything: with 10 seconds left, starting the event again for
    // 60 still leaves 10.
    if (!IsEventActive(e)) System().StartEvent(e._pTimedEventId(), duration);
}

void TimedEventController::AddToEventTime(const ITimedEvent& e, double additionalTime) {
    EnsureInstance();
    if (IsEventActive(e)) {
        System().AddToEventTime(e, additionalTime);
    } else {
        // Adding 30 seconds to an event with 10 left makes 40, but an inactive event simply runs
        // for 30 from now.
        StartEvent(e, additionalTime);
    }
}

void TimedEventController::DeductFromEventTime(const ITimedEvent& e, double deductedTime) {
    EnsureInstance();
    // An inactive event is left alone. Deducting more than remains puts the expiry in the past,
    // and it is the next Update, not this call, that ends a watched event.
    if (IsEventActive(e)) System().DeductFromEventTime(e, deductedTime);
}

void TimedEventController::RegisterTimedEvent(const ITimedEvent& e, std::function<void()> onComplete) {
    EnsureInstance();
    if (!System().HasEventExpired(e) || !IsEventActive(e)) {
        System().RegisterEvent(e, std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

TimeSpan TimedEventController::GetRemaingEventTime(const ITimedEvent& e) {
    // An unknown id has the default date for its expiry, so the result means something only for an
    // event that exists; GetRemainingTimeFormatted checks for that first.
    return System().GetEventExpiryDateTime(e) - InternetTime::_pFallbackNow();
}

std::string TimedEventController::GetRemainingTimeFormatted(const ITimedEvent& e) {
    if (System().HasEventExpired(e) || !IsEventActive(e)) return NoTime;
    return TimeSpanFormattedString(GetRemaingEventTime(e));
}

// Parts that are zero are left out, and seconds are dropped once there is a whole day: 1 day, 2
// hours and 5 seconds reads "1d 2h". A span under one second has no parts and reads "0s".
std::string TimedEventController::TimeSpanFormattedString(TimeSpan timeSpan) {
    std::vector<std::string> parts;
    const auto add = [&](int count, const std::string& unit) {
        if (count != 0) parts.push_back(ToText(count) + unit);
    };
    add(timeSpan.Days(), Statics()._dayFormattedPostfix);
    add(timeSpan.Hours(), Statics()._hourFormattedPostfix);
    add(timeSpan.Minutes(), Statics()._minFormattedPostfix);
    if (timeSpan.Days() == 0) add(timeSpan.Seconds(), Statics()._secFormattedPostfix);
    return parts.empty() ? NoTime : Join(parts, " ");
}

TimedEventController::Stats TimedEventController::EditorGetStats() {
    return {System()._pNumEvents(), System()._pNumExpiredEvents(), System()._pNumActiveEvents()};
}

std::optional<std::string> TimedEventController::EditorGetEventIdByIndex(int index) {
    const auto* item = System().GetEventByIndex(index);
    // Returns a copy of the id, since the pointer to the item holds only until the list changes.
    return item ? std::optional(item->_id) : std::nullopt;
}

DateTime TimedEventController::EditorGetEventExpiryByIndex(int index) {
    const auto* item = System().GetEventByIndex(index);
    return item ? item->_expiryDate : DateTime();
}

}  // namespace TavrinEngine
