/// The base of data assets that exist once, as the resource named after their class.
#pragma once

#include "core/reflection/TypeName.h"
#include "core/singletons/TavrinScriptableObjectReference.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

/// T is the derived class.
template <class T>
class TavrinScriptableSingleton : public engine::Asset {
public:
    static bool _pExists() { return static_cast<bool>(engine::Global<Slot>()._instance); }
    /// Never null: a missing asset is warned of and replaced by an empty one.
    static engine::Ref<T> _pInstance() {
        engine::Ref<T>& instance = engine::Global<Slot>()._instance;
        if (!instance) {
            instance = Acquire();
            static_cast<TavrinScriptableSingleton&>(*instance).Initialise();
        }
        return instance;
    }

protected:
    /// Builds look-up tables, once the asset has been acquired.
    virtual void Initialise() {}

private:
    struct Slot {
        engine::Ref<T> _instance;
    };

    static engine::Ref<T> Acquire() {
        if (const auto asset = engine::Resources::Load<T>(ShortTypeName(typeid(T)))) return asset;
        if (const auto asset = TavrinScriptableObjectReference::GetScriptableObject<T>()) return asset;
        engine::Log::Warning("TavrinScriptableSingleton instance of type [" + FullTypeName(typeid(T)) +
                             "] couldn't be found. Does it exist? Is it in a Resources folder, or has it been added to "
                             "the TavrinScriptableObjectReference?");
        return engine::Resources::Create<T>();
    }
};
