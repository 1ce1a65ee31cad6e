/// A pool that takes every copy back at the end of each frame.
#pragma once

#include "core/pools/OnDemandPrefabPool.h"

namespace TavrinEngine {

template <class PoolType, class PrefabType>
class DebugRenderPrefabPool : public OnDemandPrefabPool<PoolType, PrefabType> {
private:
    void OnEnable() override { this->StartRoutine(TakeBackEveryFrame()); }

    engine::Routine TakeBackEveryFrame() {
        while (this->IsActiveAndEnabled()) {
            co_await engine::EndOfFrame();
            this->DestroyAllInstances();
        }
    }
};

}  // namespace TavrinEngine
