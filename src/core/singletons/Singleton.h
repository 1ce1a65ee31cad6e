/// A slot that is set only while empty and cleared only by its holder.
#pragma once

#include "engine/base/Ref.h"

namespace TavrinEngine {

template <class T>
class Singleton {
public:
    engine::Ref<T> _pInstance() const { return _instance; }
    /// Null empties the slot; anything else goes through Set.
    void _pInstance(engine::Ref<T> value) { value ? Set(value) : Unset(_instance); }
    bool _pExists() const { return static_cast<bool>(_instance); }

    bool Set(engine::Ref<T> inst) { return Set(_instance, inst); }
    bool Unset(engine::Ref<T> inst) { return Unset(_instance, inst); }

    static bool Set(engine::Ref<T>& slot, engine::Ref<T> inst) {
        if (!inst || slot) return false;
        slot = inst;
        return true;
    }
    static bool Unset(engine::Ref<T>& slot, engine::Ref<T> inst) {
        if (!inst || slot != inst) return false;
        slot = nullptr;
        return true;
    }

private:
    engine::Ref<T> _instance;
};

}  // namespace TavrinEngine
