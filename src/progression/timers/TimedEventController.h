/// The front of the game's one list of countdowns, which it updates every frame and keeps in the save data.
#pragma once

#include "engine/scene/Component.h"
#include "progression/timers/TimedEventSystem.h"

namespace TavrinEngine {

/// Times are in seconds. Callbacks are not saved: register them again after a restart.
class TimedEventController : public engine::Component {
public:
    struct Stats {
        int _registered = 0;
        int _expired = 0;
        int _active = 0;
    };

    static constexpr char DEBUG_LOG_PREFIX[] = "[TimedEventController] ";
    static constexpr char SAVE_DATA_GROUP_ID[] = "TEC";
    static constexpr char SAVE_DATA_KEY[] = "D";

    static void EnsureInstance();
    static void Load();
    static void Save();

    /// Leaves an active event as it is.
    static void StartEvent(const ITimedEvent& e, double duration);
    /// Starts an inactive one.
    static void AddToEventTime(const ITimedEvent& e, double additionalTime);
    static void DeductFromEventTime(const ITimedEvent& e, double deductedTime);
    static void RegisterTimedEvent(const ITimedEvent& e, std::function<void()> onComplete);
    static void UnRegisterTimedEvent(const ITimedEvent& e) { System().UnRegisterEvent(e); }
    static void ForceEventFinished(const ITimedEvent& e) { System().ForceEventFinished(e); }
    static void RemoveTimedEvent(const ITimedEvent& e) { System().RemoveTimedEvent(e); }

    static bool IsEventActive(const ITimedEvent& e) { return System().IsEventActive(e); }
    /// Negative once it is past.
    static engine::TimeSpan GetRemaingEventTime(const ITimedEvent& e);
    static std::string GetRemainingTimeFormatted(const ITimedEvent& e);
    /// As "1d 2h 3m" or "2h 5s".
    static std::string TimeSpanFormattedString(engine::TimeSpan timeSpan);
    static std::vector<TimedEventSystem::EventItem> GetAllActiveEvents() { return System().GetAllActiveEvents(); }

    static Stats EditorGetStats();
    static std::optional<std::string> EditorGetEventIdByIndex(int index);
    static engine::DateTime EditorGetEventExpiryByIndex(int index);

private:
    static TimedEventSystem& System();

    void OnWake() override;
    void OnFrame() override { System().Update(); }
    void Initialise();
};

}  // namespace TavrinEngine
