/*
 * Loads scenes by name through one shared SceneLoader, created on first need and kept in a global.
 * LoadLevel turns away names that are not built in, writes the request into the loader's fields
 * and only then starts the attempt; clearing and reloading are the same call with fixed settings.
 */
#include "flow/scenes/DefaultSceneLoader.h"

#include "core/startup/InitialisationFacade.h"
#include "engine/base/Log.h"
#include "flow/scenes/SceneLoader.h"

using namespace engine;

namespace {

struct Statics {
    Ref<SceneLoader> _instance;
    std::vector<std::string> _scenesInBuildSettings = Scenes::BuiltIn();
};

}  // namespace

bool DefaultSceneLoader::LoadLevel(const std::string& sceneName, bool isAsync, bool isAdditive, bool isReload,
                                   std::function<void()> onComplete, bool isWaitForSceneInit) {
    if (sceneName.empty()) {
        Log::Error(std::string(LOG_TAG) + " LoadLevel() - sceneName is null or empty");
        return false;
    }
    if (!IsInBuildSettings(sceneName)) {
        Log::Error(std::string(LOG_TAG) + " LoadLevel() - Scene \"" + sceneName + "\" is not in build settings");
        return false;
    }

    CheckCreateInstance();
    SceneLoader& loader = *Global<Statics>()._instance;
    loader.levelName = sceneName;
    loader.assetbundle = false;
    loader.forceLoadIfAlreadyLoaded = isReload;
    loader.loadAdditively = isAdditive;
    loader.loadAsync = isAsync;
    return loader.AttemptLoadLevel([onComplete, isWaitForSceneInit](bool isSuccess) {
        if (!onComplete) return;
        // A failed attempt reported here still calls `onComplete`, at once and without telling it
        // of the failure. Only a successful load waits for initialisation to finish. The early
        // returns above never call it.
        if (isWaitForSceneInit && isSuccess && InitialisationFacade::_pExists() &&
            !InitialisationFacade::_pInstance()->_pHasFinished()) {
            InitialisationFacade::_pInstance()->_pOnFinished().Add(onComplete);
        } else {
            onComplete();
        }
    });
}

bool DefaultSceneLoader::ClearScene(bool isAsync, std::function<void()> onComplete) {
    // "Empty" is an ordinary scene name here and must be among the built-in scenes, or the call
    // returns false.
    return LoadLevel("Empty", isAsync, false, false, std::move(onComplete), false);
}

bool DefaultSceneLoader::ReloadLevel(std::function<void()> onComplete, bool isWaitForSceneInit) {
    // Reload is set because the scene asked for is the last one loaded.
    return LoadLevel(SceneLoader::_pLastLoadedSceneName(), true, false, true, std::move(onComplete),
                     isWaitForSceneInit);
}

bool DefaultSceneLoader::IsInBuildSettings(const std::string& sceneName) {
    return std::ranges::count(Global<Statics>()._scenesInBuildSettings, sceneName) > 0;
}

void DefaultSceneLoader::CheckCreateInstance() {
    Ref<SceneLoader>& instance = Global<Statics>()._instance;
    if (!instance) instance = SceneObject::Create("DefaultSceneLoader")->AddComponent<SceneLoader>();
}
