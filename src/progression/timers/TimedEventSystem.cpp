/*
 * Holds the countdowns in a list with one item for each id, and stores the moment of expiry rather
 * than the time left, so time goes on counting while the game is closed. StartEvent makes an item
 * active; Update or ForceEventFinished passes it to Finish, which marks it expired, runs its
 * callback and then tells the listeners. Finished items stay in the list, ready to be started
 * again, until RemoveTimedEvent takes them out. After FromJson, Initialise must run before the
 * dates are used.
 */
#include "progression/timers/TimedEventSystem.h"

#include <algorithm>

#include "core/json/JsonExtensions.h"
#include "core/json/JsonWriteExtensions.h"
#include "services/app/InternetTime.h"

using namespace engine;

namespace TavrinEngine {

void TimedEventSystem::EventItem::SetExpiry(DateTime expiry) {
    // The date is read back from the text, so that the running game and a restarted one work with
    // exactly the same moment.
    _expiryDateTimeStr = ToText(expiry);
    ParseExpiry();
}

void TimedEventSystem::EventItem::ParseExpiry() {
    // Text that cannot be read gives the default date rather than an error.
    _expiryDate = TryParseDateTime(_expiryDateTimeStr).value_or(DateTime());
}

TimedEventSystem TimedEventSystem::FromJson(const JsonPtr& data) {
    TimedEventSystem system;
    const JsonPtr items = Extensions::TryGet(data, "_eventItems", JsonType::Array);
    if (!items) return system;
    for (const JsonPtr& saved : items->Elements()) {
        const auto id = Extensions::TryGetString(saved, "_id");
        if (!id) continue;
        // Should an id occur twice in the saved list, the second entry overwrites the first, which
        // keeps ids unique.
        EventItem& item = system.GetOrCreate(*id);
        item._expiryDateTimeStr = Extensions::TryGetString(saved, "_expiryDateTimeStr", "");
        item._hasExpired = Extensions::TryGetBool(saved, "_hasExpired");
        item._isActive = Extensions::TryGetBool(saved, "_isActive");
    }
    return system;
}

std::string TimedEventSystem::ToJson() const {
    JsonWriter writer;
    writer.WriteObjectStart();
    writer.WritePropertyName("_eventItems");
    writer.WriteArrayStart();
    // The callback and the parsed date are left out: the date can be rebuilt from its text, and a
    // callback cannot be written down.
    for (const EventItem& item : _eventItems) {
        writer.WriteObjectStart();
        Extensions::WriteValue(writer, "_id", item._id);
        Extensions::WriteValue(writer, "_expiryDateTimeStr", item._expiryDateTimeStr);
        Extensions::WriteValue(writer, "_hasExpired", item._hasExpired);
        Extensions::WriteValue(writer, "_isActive", item._isActive);
        writer.WriteObjectEnd();
    }
    writer.WriteArrayEnd();
    writer.WriteObjectEnd();
    return writer.ToString();
}

void TimedEventSystem::Initialise() {
    for (EventItem& item : _eventItems) item.ParseExpiry();
}

const TimedEventSystem::EventItem* TimedEventSystem::Find(const std::string& id) const {
    const auto found = std::ranges::find(_eventItems, id, &EventItem::_id);
    return found == _eventItems.end() ? nullptr : &*found;
}

// The reference holds only until the list next grows or shrinks. A new item is neither active nor
// expired, so Update passes over it until it is started.
TimedEventSystem::EventItem& TimedEventSystem::GetOrCreate(const std::string& id) {
    const auto found = std::ranges::find(_eventItems, id, &EventItem::_id);
    if (found != _eventItems.end()) return *found;
    _eventItems.emplace_back()._id = id;
    return _eventItems.back();
}

int TimedEventSystem::_pNumActiveEvents() const {
    return static_cast<int>(std::ranges::count_if(_eventItems, &EventItem::_isActive));
}

int TimedEventSystem::_pNumExpiredEvents() const {
    return static_cast<int>(std::ranges::count_if(_eventItems, &EventItem::_hasExpired));
}

bool TimedEventSystem::HasEventExpired(const ITimedEvent& e) const {
    const EventItem* item = Find(e._pTimedEventId());
    // An unknown id is neither expired nor active, just like one that was registered but never
    // started.
    return item && item->_hasExpired;
}

bool TimedEventSystem::IsEventActive(const ITimedEvent& e) const {
    const EventItem* item = Find(e._pTimedEventId());
    return item && item->_isActive;
}

DateTime TimedEventSystem::GetEventExpiryDateTime(const ITimedEvent& e) const {
    const EventItem* item = Find(e._pTimedEventId());
    return item ? item->_expiryDate : DateTime();
}

const TimedEventSystem::EventItem* TimedEventSystem::GetEventByIndex(int index) const {
    return index >= 0 && index < _pNumEvents() ? &_eventItems[index] : nullptr;
}

std::vector<TimedEventSystem::EventItem> TimedEventSystem::GetAllActiveEvents() const {
    std::vector<EventItem> active;
    std::ranges::copy_if(_eventItems, std::back_inserter(active), &EventItem::_isActive);
    return active;
}

void TimedEventSystem::StartEvent(const std::string& id, double duration) {
    EventItem& item = GetOrCreate(id);
    // Restarts the count from now, even for an active event. The callback is not touched, so it
    // may be registered before or after the start and serves again on a restart.
    item.SetExpiry(InternetTime::_pFallbackNow().AddSeconds(duration));
    item._hasExpired = false;
    item._isActive = true;
    // Comes last, when the item is complete, as a listener may change the list and leave the
    // reference dangling.
    _OnAnyEventStart(id);
}

void TimedEventSystem::AddToEventTime(const ITimedEvent& e, double additionalTime) {
    EventItem& item = GetOrCreate(e._pTimedEventId());
    // Counts from the old expiry, not from now. Deductions arrive here as negative times.
    if (item._isActive) item.SetExpiry(item._expiryDate.AddSeconds(additionalTime));
}

void TimedEventSystem::RegisterEvent(const ITimedEvent& e, std::function<void()> onComplete) {
    // Each id has one callback, so a later registration replaces the earlier one.
    GetOrCreate(e._pTimedEventId())._onComplete = std::move(onComplete);
}

void TimedEventSystem::UnRegisterEvent(const ITimedEvent& e) {
    // The check keeps an unknown id from being added merely to have its callback cleared. The
    // countdown itself stays, but Update no longer ends it.
    if (Find(e._pTimedEventId())) RegisterEvent(e, nullptr);
}

void TimedEventSystem::ForceEventFinished(const ITimedEvent& e) {
    EventItem& item = GetOrCreate(e._pTimedEventId());
    // An event that has already ended does not run its callback a second time.
    if (!item._isActive) return;
    // Moves the expiry to now, so that the stored date agrees with the early end.
    item.SetExpiry(InternetTime::_pFallbackNow());
    Finish(item);
}

void TimedEventSystem::RemoveTimedEvent(const ITimedEvent& e) {
    // Removal is silent: neither the callback nor the end event runs.
    std::erase_if(_eventItems, [id = e._pTimedEventId()](const EventItem& item) { return item._id == id; });
}

void TimedEventSystem::Update() {
    // Goes by index and reads the size anew each time, because a callback run by Finish may add or
    // remove items, which would break an iterator. An item that thereby moves into a slot already
    // passed waits for the next frame.
    for (size_t i = 0; i < _eventItems.size(); ++i) {
        EventItem& item = _eventItems[i];
        const bool isWatched = item._onComplete && item._isActive && !item._hasExpired;
        if (isWatched && InternetTime::_pFallbackNow() >= item._expiryDate) Finish(item);
    }
}

void TimedEventSystem::Finish(EventItem& item) {
    // The flags change before the callback runs, so that a callback which starts the same event
    // again is not undone afterwards.
    item._hasExpired = true;
    item._isActive = false;
    const EventItem ended = item;  // the callback may change the list
    if (ended._onComplete) ended._onComplete();
    // Uses the copy, as the item itself may have moved or gone during the callback.
    _OnAnyEventEnd(ended._id);
}

}  // namespace TavrinEngine
