/// A reference that does not keep its target alive.
#pragma once

#include "engine/base/Ref.h"

template <class T>
class NullableWeakRef {
public:
    /// Null before the first write and once the target is gone.
    engine::Ref<T> _pTarget() const { return _ref; }
    void _pTarget(engine::Ref<T> target) { _ref = target; }

private:
    engine::Ref<T> _ref;
};
