/// Holds the one live facade of each type.
#pragma once

#include "core/reflection/TypeName.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"

template <class T>
class Facades {
public:
    /// Null empties the registry.
    static void Register(engine::Ref<T> instance) {
        if (instance && Instance()) {
            engine::Log::Warning("Overwritten pre-existing singleton reference for " + FullTypeName(typeid(T)));
        }
        engine::Global<Facades>()._instance = instance;
    }
    static engine::Ref<T> Instance() { return engine::Global<Facades>()._instance; }

private:
    engine::Ref<T> _instance;
};
