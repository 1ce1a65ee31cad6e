/// A checked handle that reads as null once its target is destroyed.
#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/base/Cast.h"
#include "engine/base/Object.h"

namespace engine {

namespace detail {

[[noreturn]] void ThrowNullRef(bool wasDestroyed);
[[noreturn]] void ThrowNotAnObject();

template <class T>
Handle HandleOf(const T* target) {
    if (!target) return {};
    if constexpr (std::is_base_of_v<Object, T>) {
        return static_cast<const Object*>(target)->RefHandle();
    } else {
        const auto* object = dynamic_cast<const Object*>(target);
        if (!object) ThrowNotAnObject();
        return object->RefHandle();
    }
}

}  // namespace detail

/// T is a class derived from Object, or an interface of one, and may be only declared where a Ref is stored or copied.
/// Pass it by value. Using a null Ref throws. Refs to destroyed objects equal null, so key maps by Id().
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U* target) : _target(target), _handle(detail::HandleOf(target)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _target(other.Get()), _handle(other._handle) {}

    T* Get() const { return _handle.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _handle.IsAlive(); }
    T* operator->() const {
        if (!_handle.IsAlive()) detail::ThrowNullRef(_handle.id != 0);
        return _target;
    }
    T& operator*() const { return *operator->(); }

    /// The target's instance id, also after it has been destroyed; 0 for a Ref that never had a target.
    int32_t Id() const { return _handle.id; }

    /// The same target as a U, or null when it is not one.
    template <class U>
    Ref<U> As() const {
        return CachedCast<U>(Get());
    }

    bool operator==(std::nullptr_t) const { return !*this; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return *this ? Id() == other.Id() : !other;
    }
    template <class U>
    bool operator==(const U* other) const {
        return *this ? Id() == detail::HandleOf(other).id : !other;
    }

private:
    template <class U>
    friend class Ref;

    T* _target = nullptr;
    detail::Handle _handle;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
