/*
 * Turns a change of location into a chain of scene loads and completes the change once they are
 * done. ChangeLocation merges the scene blocks of location and link, queues the load and redirects
 * the flow to the loading location. OnFrame starts the queued load when no blocker is held, and
 * LoadScene and StartLoading then take the scenes one at a time. OnScenesLoaded may first wait for
 * initialisation; OnFinished then sends the chart on to the real target, with an ignore flag that
 * keeps the second change from loading again.
 */
#include "flow/scenes/FlowSceneLoader.h"

#include "core/json/JsonExtensions.h"
#include "core/singletons/Singleton.h"
#include "core/startup/InitialisationFacade.h"
#include "engine/reflection/Type.h"
#include "flow/FlowFacade.h"
#include "flow/scenes/SceneLoader.h"

using namespace engine;

namespace {

TavrinEngine::Singleton<FlowSceneLoader>& _singleton() { return Global<TavrinEngine::Singleton<FlowSceneLoader>>(); }

}  // namespace

void FlowSceneLoader::Describe(Type<FlowSceneLoader>& type) {
    type.Field("_defaultLoadingLocation", &FlowSceneLoader::_defaultLoadingLocation)
        .Field("_emptyScene", &FlowSceneLoader::_emptyScene)
        .Field("_checkSceneInitialization", &FlowSceneLoader::_checkSceneInitialization)
        .Field("_isDebugSceneLoadBlocking", &FlowSceneLoader::_isDebugSceneLoadBlocking);
}

Ref<FlowSceneLoader> FlowSceneLoader::_pInstance() { return _singleton()._pInstance(); }

void FlowSceneLoader::OnWake() {
    _sceneLoader = Owner()->AddComponent<SceneLoader>();
    FlowFacade::AddLocationHandler(this);
    _singleton().Set(this);
}

void FlowSceneLoader::OnDestroy() { _singleton().Unset(this); }

void FlowSceneLoader::OnFrame() {
    if (_deferredLoadScene && _pIsLoadSceneBlocked()) {
        _isSceneLoadBlockersDirty = false;
    } else if (const auto load = std::exchange(_deferredLoadScene, nullptr)) {
        load();
    }
    // Runs after the load above, so a change whose scenes need no waiting is completed in the same
    // frame. The event is swapped out first, so handlers added during the call are kept for the
    // next frame.
    std::exchange(_deferredOnScenesLoaded, {})();
    if (_sceneLoader && _sceneLoader->isLoading() && _loadingScreen) {
        _loadingScreen->SetLoadingProgress(_sceneLoader->_pLoadingProgress());
    }
}

void FlowSceneLoader::ChangeLocation(const std::string&, std::string& current, const std::string& linkName,
                                     const JsonPtr& linkData, const JsonPtr& currentLocationData) {
    OnChangeLocation(current, currentLocationData, linkName, linkData);
}

void FlowSceneLoader::OnChangeLocation(std::string& current, const JsonPtr& currentLocationData,
                                       const std::string& linkName, const JsonPtr& linkData) {
    FlowData data(_defaultLoadingLocation);
    data.ReadFromJson(Extensions::TryGet(currentLocationData, SCENE_SECTION), true);
    // Read after the location, so the link's settings win, while the scenes of both are kept in
    // that order.
    data.ReadFromJson(Extensions::TryGet(linkData, SCENE_SECTION), true);
    // Leaves _wasClearSceneOnExit as it was, so the flagged second change does not use up the wish
    // to clear when the target is left.
    if (data._isIgnore) return;
    if (data._isClearOnEnter || _wasClearSceneOnExit) data.AddEmptyScene(_emptyScene);
    _wasClearSceneOnExit = data._isClearOnExit;

    // Copies current as the target of the change, which has to happen before current is
    // overwritten with the loading location below.
    if (!LoadScenes({data, current, linkName, linkData})) return;
    if (data._loadingLocation.empty()) return Warn("No loading location");
    current = data._loadingLocation;
}

bool FlowSceneLoader::LoadScenes(const Change& change) {
    const auto& scenes = change.data._scenes;
    // Only an empty list or a single scene that needs no load is settled at once; two scenes that
    // are both loaded still go through the queue and the loading location.
    if (scenes.empty() || (scenes.size() == 1 && IsSceneAlreadyLoadedAndNotWantReload(scenes[0]))) {
        return OnScenesLoaded(change);
    }
    // Captures a copy, because the caller's change is a temporary that is gone by the time OnFrame
    // runs this.
    _deferredLoadScene = [this, change] { LoadScene(0, change); };
    return true;
}

// Goes from index to the first scene that must be awaited, whose completion calls this again with
// index + 1. If the first of three scenes needs no load, 0 is passed over, 1 is awaited and the
// next call starts at 2. A missing or busy loader loads nothing, but the change is still
// completed.
void FlowSceneLoader::LoadScene(int index, const Change& change) {
    if (!_sceneLoader) {
        Complain("No scene loader");
    } else if (_sceneLoader->IsBusy()) {
        Complain("Scene loader busy");
    } else {
        for (; index < change.data._pSceneCount(); ++index) {
            if (StartLoading(index, change)) return;
        }
    }
    _deferredOnScenesLoaded.Add([this, change] { OnScenesLoaded(change); });
}

/// True when the scene is on its way, and its completion will go on with the next one.
bool FlowSceneLoader::StartLoading(int index, const Change& change) {
    const SceneArgs& scene = change.data._scenes[index];
    if (scene._sceneName.empty()) Warn("Bad scene args");
    if (scene._sceneName.empty() || IsSceneAlreadyLoadedAndNotWantReload(scene)) return false;

    _sceneLoader->levelName = scene._sceneName;
    _sceneLoader->assetbundle = scene._isAssetBundle;
    _sceneLoader->loadAdditively = scene._isAdditive;
    _sceneLoader->forceLoadIfAlreadyLoaded = scene._isForceLoad;
    _sceneLoader->_isClearResourcesOnLoadComplete = scene._isEmptyScene;

    // The loader may also answer inside the call, or as late as its next attempt; only one path may go on.
    enum class Attempt { Asked, Awaited, Over };
    // Shared because the callback outlives this call. A load that takes time goes from Asked to
    // Awaited, and its callback starts the next scene; an answer inside the call goes from Asked
    // straight to Over, and the loop in LoadScene moves on instead.
    const auto attempt = std::make_shared<Attempt>(Attempt::Asked);
    const auto onComplete = [self = Ref(this), attempt, index, change](bool isSuccess) {
        const Attempt was = std::exchange(*attempt, Attempt::Over);
        if (!self || was == Attempt::Over) return;
        if (!isSuccess) self->Warn("Failed loading scene '" + change.data._scenes[index]._sceneName + "'");
        if (was == Attempt::Awaited) self->LoadScene(index + 1, change);
    };
    // If success was already reported inside the call, this finds Over and does nothing. For a
    // missing bundle it gives the warning and sets Over, so the loader's late report is ignored.
    if (!_sceneLoader->AttemptLoadLevel(onComplete)) onComplete(false);
    if (*attempt == Attempt::Asked) *attempt = Attempt::Awaited;
    return *attempt == Attempt::Awaited;
}

bool FlowSceneLoader::OnScenesLoaded(const Change& change) {
    if (!_checkSceneInitialization || !InitialisationFacade::_pExists() ||
        InitialisationFacade::_pInstance()->_pHasFinished()) {
        OnFinished(change);
        return false;
    }
    InitialisationFacade::_pInstance()->_pOnFinished().Add(this, [this, change] { OnFinished(change); });
    if (_loadingScreen) _loadingScreen->_pLoadingStage(_loadingScreen->_pLoadingStage() + 1);
    return true;
}

void FlowSceneLoader::OnFinished(const Change& change) {
    const Ref<FlowFacade> facade = Facades<FlowFacade>::Instance();
    const Ref<FlowChart> chart = facade ? facade->Chart() : nullptr;
    if (!chart) return;
    // With the chart at the loading location, that one is forgotten first, and the target is added
    // only if the chart is not there by then.
    if (chart->_pCurrentLocation() == change.data._loadingLocation) chart->ForgetCurrentLocation();
    if (chart->_pCurrentLocation() != change.target) {
        chart->AddLocation(change.target, change.linkName, AddIgnoreFlag(change.linkData));
    }
    if (!change.data._onLoadedLink.empty()) chart->FollowLink(change.data._onLoadedLink);
}

// An additive scene is never settled here, but the loader itself skips one that is listed as
// loaded and not forced, and reports success at once.
bool FlowSceneLoader::IsSceneAlreadyLoadedAndNotWantReload(const SceneArgs& scene) {
    return SceneLoader::IsSceneLoaded(scene._sceneName) && !scene._isForceLoad && !scene._isAdditive;
}

JsonPtr FlowSceneLoader::AddIgnoreFlag(const JsonPtr& linkData) const {
    FlowData data(_defaultLoadingLocation);
    data.ReadFromJson(linkData, true);
    data._isIgnore = true;
    // A deep copy keeps the flag out of the caller's link data, where it would suppress loading on
    // a later use.
    const JsonPtr copy = linkData && linkData->IsObject() ? Extensions::DeepCopyJson(linkData) : MakeJson();
    copy->Set(SCENE_SECTION, data.ToJson());
    return copy;
}

// Requests through one handle are counted, so two of them need two releases. The context matters
// only for an empty handle, when a new entry is made.
bool FlowSceneLoader::RequestSceneLoadBlocker(std::optional<int>& blockerHandle, const std::string& context) {
    if (!HasBlockerSystem()) return false;
    if (blockerHandle) {
        LoadSceneBlocker* blocker = FindBlocker(*blockerHandle);
        if (!blocker) return false;
        ++blocker->_numRequests;
    } else if (context.empty()) {
        Complain("No context provided for scene-load blocker");
        return false;
    } else {
        blockerHandle = _loadSceneBlockerHandles._pNew();
        _loadSceneBlockers[*blockerHandle] = {context};
    }
    _isSceneLoadBlockersDirty = true;
    return true;
}

bool FlowSceneLoader::ReleaseSceneLoadBlocker(std::optional<int>& blockerHandle) {
    if (!blockerHandle) {
        Warn("No scene-load blocker to release");
        return false;
    }
    LoadSceneBlocker* blocker = HasBlockerSystem() ? FindBlocker(*blockerHandle) : nullptr;
    if (!blocker) return false;
    // The handle is emptied with the last release, so the caller's next request makes a new entry.
    if (--blocker->_numRequests <= 0) _loadSceneBlockers.erase(*std::exchange(blockerHandle, std::nullopt));
    _isSceneLoadBlockersDirty = true;
    return true;
}

bool FlowSceneLoader::HasBlockerSystem() {
    if (!HasWoken()) Complain("Scene-load blocker system not initialized");
    return HasWoken();
}

FlowSceneLoader::LoadSceneBlocker* FlowSceneLoader::FindBlocker(int handle) {
    const auto found = _loadSceneBlockers.find(handle);
    if (found != _loadSceneBlockers.end()) return &found->second;
    Complain(fmt::format("Scene-load blocker not found, handle={}", handle));
    return nullptr;
}

void FlowSceneLoader::Warn(const std::string& text) { Log::Warning(LOG_TAG + text, Owner()); }

void FlowSceneLoader::Complain(const std::string& text) { Log::Error(LOG_TAG + text, Owner()); }
