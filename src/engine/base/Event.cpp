/*
 * Keeps an event's subscriptions in a shared list that is replaced, not edited. Adding and
 * removing each build a new vector and swap the pointer, so a call that holds the old one iterates
 * undisturbed. Both also drop listeners whose owners have died, which otherwise stay in the list
 * uncalled.
 */
#include "engine/base/Event.h"

#include <algorithm>

namespace engine {

void EventBase::Remove(ListenerId id) {
    if (id != ListenerId::None) RemoveIf([id](const Listener& listener) { return listener.id == id; });
}

void EventBase::RemoveAll(const Object* owner) {
    // A null owner removes nothing. Listeners without an owner carry id 0, which no object has, so
    // they stay.
    if (owner) RemoveIf([owner](const Listener& listener) { return listener.owner.id == owner->InstanceId(); });
}

int EventBase::Count() const {
    return _listeners ? static_cast<int>(std::ranges::count_if(*_listeners, &Listener::IsAlive)) : 0;
}

ListenerId EventBase::Insert(detail::Handle owner, Key key, std::shared_ptr<const void> function) {
    // One counter serves all events, so an id handed out by one never names a later subscription
    // to another.
    static uint64_t lastId = 0;
    auto listeners = std::make_shared<std::vector<Listener>>();
    if (_listeners) std::ranges::copy_if(*_listeners, std::back_inserter(*listeners), &Listener::IsAlive);
    const ListenerId id{++lastId};
    listeners->push_back({id, owner, key, std::move(function)});
    _listeners = std::move(listeners);
    return id;
}

ListenerId EventBase::FindLast(detail::Handle owner, Key key) const {
    if (!_listeners) return ListenerId::None;
    // Searches from the back, so the latest of equal subscriptions is found first.
    const auto found = std::find_if(_listeners->rbegin(), _listeners->rend(), [&](const Listener& listener) {
        return listener.owner.id == owner.id && listener.key == key;
    });
    return found == _listeners->rend() ? ListenerId::None : found->id;
}

void EventBase::RemoveIf(const std::function<bool(const Listener&)>& condition) {
    if (!_listeners) return;
    auto listeners = std::make_shared<std::vector<Listener>>(*_listeners);
    std::erase_if(*listeners, [&](const Listener& listener) { return !listener.IsAlive() || condition(listener); });
    _listeners = std::move(listeners);
}

}  // namespace engine
