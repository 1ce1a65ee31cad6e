/// The one multicast event type.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

/// Names one subscription, for removing a lambda.
enum class ListenerId : uint64_t { None = 0 };

/// The part of an event that does not depend on its arguments.
class EventBase {
public:
    void Remove(ListenerId id);
    /// Removes every subscription of that owner.
    void RemoveAll(const Object* owner);
    void Clear() { _listeners.reset(); }
    /// The number of subscriptions whose owners are alive.
    int Count() const;
    bool IsEmpty() const { return Count() == 0; }

protected:
    /// The bits of a function or method pointer; all zero for a lambda.
    struct Key {
        uintptr_t words[2] = {};
        bool operator==(const Key&) const = default;
    };
    struct Listener {
        ListenerId id;
        detail::Handle owner;
        Key key;
        std::shared_ptr<const void> function;

        bool IsAlive() const { return owner.id == 0 || owner.IsAlive(); }
    };

    template <class Pointer>
    static Key KeyOf(Pointer pointer) {
        static_assert(sizeof(pointer) <= sizeof(Key));
        Key key;
        std::memcpy(key.words, &pointer, sizeof(pointer));
        return key;
    }
    ListenerId Insert(detail::Handle owner, Key key, std::shared_ptr<const void> function);
    ListenerId FindLast(detail::Handle owner, Key key) const;

    /// Never changed in place, so that a call in progress keeps the list it started with.
    std::shared_ptr<const std::vector<Listener>> _listeners;

private:
    void RemoveIf(const std::function<bool(const Listener&)>& condition);
};

/// Calls its listeners in subscription order, over a snapshot: they may subscribe, unsubscribe, or destroy themselves
/// or the event. A subscription lapses when its owner dies. Adding twice calls twice; Remove takes back the later one.
/// A copy of an event has the same listeners, so `std::exchange(event, {})(...)` raises it once and clears it.
template <class... Args>
class Event : public EventBase {
public:
    using Function = std::function<void(Args...)>;
    using EventBase::Remove;

    /// Subscribes a method or a lambda of an owner, which is an Object or an interface of one.
    template <class Owner, class Callable>
    ListenerId Add(Owner* owner, Callable callable) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            return Store(detail::HandleOf(owner), KeyOf(callable),
                         [owner, callable](Args... args) { (owner->*callable)(std::forward<Args>(args)...); });
        } else {
            return Store(detail::HandleOf(owner), {}, std::move(callable));
        }
    }
    /// Subscribes a static function, or a lambda that has no owner and so stays until it is removed.
    template <class Callable>
    ListenerId Add(Callable callable) {
        Key key;
        if constexpr (std::is_pointer_v<Callable>) key = KeyOf(callable);
        return Store({}, key, std::move(callable));
    }

    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Remove(FindLast(detail::HandleOf(owner), KeyOf(method)));
    }
    void Remove(void (*function)(Args...)) { Remove(FindLast({}, KeyOf(function))); }

    void operator()(Args... args) const {
        const auto snapshot = _listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            if (listener.IsAlive()) (*static_cast<const Function*>(listener.function.get()))(args...);
        }
    }

private:
    ListenerId Store(detail::Handle owner, Key key, Function function) {
        if (!function) return ListenerId::None;
        return Insert(owner, key, std::make_shared<const Function>(std::move(function)));
    }
};

}  // namespace engine
