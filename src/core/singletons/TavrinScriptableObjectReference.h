/// Holds data assets that are not among the named resources, for the data-asset singletons to find.
#pragma once

#include <vector>

#include "core/singletons/TavrinMonoSingleton.h"
#include "engine/assets/Asset.h"

class TavrinScriptableObjectReference : public TavrinMonoSingleton<TavrinScriptableObjectReference> {
public:
    using Assets = std::vector<engine::Ref<engine::Asset>>;

    static void Describe(engine::Type<TavrinScriptableObjectReference>& type);

    /// The first held asset that is a T.
    template <class T>
    static engine::Ref<T> GetScriptableObject() {
        for (const engine::Ref<engine::Asset> asset : CachedAssets()) {
            if (const engine::Ref<T> found = asset.As<T>()) return found;
        }
        return nullptr;
    }
    /// Hands the instance's assets over; a second call finds none.
    static Assets GetAllScriptableObjects();

private:
    static const Assets& CachedAssets();

    void OnDestroy() override;

    Assets _scriptableObjects;
};
