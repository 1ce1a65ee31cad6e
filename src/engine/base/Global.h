/// Process-wide state: made on first use, destroyed when the engine shuts down.
#pragma once

namespace engine {

namespace detail {

template <class T>
inline T* globalInstance = nullptr;

void AddGlobal(void (*destroy)());

}  // namespace detail

/// The one T of this run. Use it in place of every mutable static: put a class's statics in a struct of their own.
/// Globals are destroyed after all scene objects, in reverse order of creation.
template <class T>
T& Global() {
    if (!detail::globalInstance<T>) [[unlikely]] {
        detail::globalInstance<T> = new T();
        detail::AddGlobal([] {
            delete detail::globalInstance<T>;
            detail::globalInstance<T> = nullptr;
        });
    }
    return *detail::globalInstance<T>;
}

/// The one T if it has been made, else none.
template <class T>
T* FindGlobal() {
    return detail::globalInstance<T>;
}

/// Destroys every global. The engine calls it at shutdown.
void ResetGlobals();

}  // namespace engine
