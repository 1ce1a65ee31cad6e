/*
 * Moves the asset list out of the scene singleton into a separate global cache, which
 * GetScriptableObject searches by type. The first search fills the cache, later ones reuse it, and
 * OnDestroy empties it.
 */
#include "core/singletons/TavrinScriptableObjectReference.h"

#include "engine/reflection/Type.h"

using namespace engine;

namespace {

struct AssetCache {
    TavrinScriptableObjectReference::Assets _scriptableObjectsArray;
};

}  // namespace

void TavrinScriptableObjectReference::Describe(Type<TavrinScriptableObjectReference>& type) {
    type.Base<TavrinMonoSingleton>().Field("_scriptableObjects", &TavrinScriptableObjectReference::_scriptableObjects);
}

TavrinScriptableObjectReference::Assets TavrinScriptableObjectReference::GetAllScriptableObjects() {
    const auto instance = _pInstance();
    return instance ? std::exchange(instance->_scriptableObjects, {}) : Assets();
}

const TavrinScriptableObjectReference::Assets& TavrinScriptableObjectReference::CachedAssets() {
    Assets& assets = Global<AssetCache>()._scriptableObjectsArray;
    // An empty result is not remembered: while the cache stays empty, each call asks the singleton
    // again.
    if (assets.empty()) assets = GetAllScriptableObjects();
    return assets;
}

void TavrinScriptableObjectReference::OnDestroy() {
    TavrinMonoSingleton::OnDestroy();
    Global<AssetCache>()._scriptableObjectsArray.clear();
}
