/// The list of countdowns, with the moments at which they expire.
#pragma once

#include "core/json/JsonData.h"
#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "progression/timers/ITimedEvent.h"

namespace TavrinEngine {

/// Times are in seconds.
class TimedEventSystem {
public:
    struct EventItem {
        /// Keeps whole seconds only, as the saved text does.
        void SetExpiry(engine::DateTime expiry);
        void ParseExpiry();

        std::string _id;
        std::string _expiryDateTimeStr;
        bool _hasExpired = false;
        bool _isActive = false;
        std::function<void()> _onComplete;
        engine::DateTime _expiryDate;
    };

    static constexpr char DEBUG_LOG_PREFIX[] = "[TimedEventSystem] ";

    /// Items without an id are left out.
    static TimedEventSystem FromJson(const JsonPtr& data);
    std::string ToJson() const;
    void Initialise();

    int _pNumEvents() const { return static_cast<int>(_eventItems.size()); }
    int _pNumActiveEvents() const;
    int _pNumExpiredEvents() const;
    bool HasEventExpired(const ITimedEvent& e) const;
    bool IsEventActive(const ITimedEvent& e) const;
    engine::DateTime GetEventExpiryDateTime(const ITimedEvent& e) const;
    /// Null when out of range; good until the list changes.
    const EventItem* GetEventByIndex(int index) const;
    std::vector<EventItem> GetAllActiveEvents() const;

    void StartEvent(const std::string& id, double duration);
    void AddToEventTime(const ITimedEvent& e, double additionalTime);
    void DeductFromEventTime(const ITimedEvent& e, double deductedTime) { AddToEventTime(e, -deductedTime); }
    void RegisterEvent(const ITimedEvent& e, std::function<void()> onComplete);
    void UnRegisterEvent(const ITimedEvent& e);
    void ForceEventFinished(const ITimedEvent& e);
    void RemoveTimedEvent(const ITimedEvent& e);
    /// Ends the events that are due. One without a callback runs on.
    void Update();

    engine::Event<const std::string&> _OnAnyEventStart;
    engine::Event<const std::string&> _OnAnyEventEnd;

private:
    const EventItem* Find(const std::string& id) const;
    EventItem& GetOrCreate(const std::string& id);
    void Finish(EventItem& item);

    std::vector<EventItem> _eventItems;
};

}  // namespace TavrinEngine
