/// Where each folder registers its classes and load hooks, explicitly, so that the linker drops nothing.
#pragma once

#include <functional>
#include <vector>

#include "engine/reflection/Type.h"

namespace engine {

enum class LoadHook {
    CodeLoaded,        // once everything is registered
    BeforeFirstScene,  // objects made here survive the first load
    AfterFirstScene,   // its objects have woken, and none has started
};

class Registry {
public:
    /// Makes classes known by their C++ names: to data files, to copying, and to Object::Class.
    template <class... T>
    Registry& Add() {
        ((detail::MakeCreatable<T>(detail::MutableTypeOf<T>()), Add(TypeOf<T>())), ...);
        return *this;
    }

    /// Hooks of one kind run in the order added.
    void AddHook(LoadHook when, std::function<void()> hook);
    void RunHooks(LoadHook when);

    /// In the order added.
    static std::vector<const TypeInfo*> Classes();

private:
    void Add(const TypeInfo& type);

    std::vector<std::pair<LoadHook, std::function<void()>>> _hooks;
};

}  // namespace engine
