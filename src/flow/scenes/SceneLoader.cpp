/*
 * Loads the scene named by levelName at once, over several frames or from a bundle file, and keeps
 * a list of loaded scenes that all loaders share. AttemptLoadLevel stores the callback and picks
 * the way; Complete ends the load by updating the list and the flags and then calling back through
 * Report. The public fields are read while a load runs, so they must stay unchanged until it has
 * completed.
 */
#include "flow/scenes/SceneLoader.h"

#include "core/files/FileHelper.h"
#include "engine/assets/Resources.h"
#include "engine/reflection/Type.h"
#include "engine/storage/Folders.h"
#include "flow/FlowHooks.h"

using namespace engine;

namespace {

struct Statics {
    std::vector<std::string> _sLoadedSceneNames;  // oldest first
    bool isLoadingScene = false;
};

std::vector<std::string>& LoadedScenes() { return Global<Statics>()._sLoadedSceneNames; }

// Folder "/data" and level "Cave" give "/data/Android/Cave.assetbundle".
std::string BundlePath(const std::filesystem::path& folder, const std::string& levelName) {
    return folder.string() + "/" + SceneLoader::GetPlatformFolder() + "/" + levelName + ".assetbundle";
}

}  // namespace

void SceneLoader::Describe(Type<SceneLoader>& type) {
    type.Field("levelName", &SceneLoader::levelName)
        .Field("assetbundle", &SceneLoader::assetbundle)
        .Field("forceLoadIfAlreadyLoaded", &SceneLoader::forceLoadIfAlreadyLoaded)
        .Field("loadAdditively", &SceneLoader::loadAdditively)
        .Field("loadAsync", &SceneLoader::loadAsync)
        .Field("_isClearResourcesOnLoadComplete", &SceneLoader::_isClearResourcesOnLoadComplete)
        .Field("_dontDestroyOnLoad", &SceneLoader::_dontDestroyOnLoad);
}

bool SceneLoader::IsSceneLoaded(const std::string& sceneName) {
    return std::ranges::count(LoadedScenes(), sceneName) > 0;
}

bool SceneLoader::IsSceneLoadedLast(const std::string& sceneName) {
    return !LoadedScenes().empty() && LoadedScenes().back() == sceneName;
}

std::string SceneLoader::_pLastLoadedSceneName() { return LoadedScenes().empty() ? "" : LoadedScenes().back(); }

bool SceneLoader::_pIsLoadingScene() { return Global<Statics>().isLoadingScene; }

void SceneLoader::_pIsLoadingScene(bool isLoadingScene) { Global<Statics>().isLoadingScene = isLoadingScene; }

// Erasing first keeps each name once and moves it to the end: adding A to A, B, C gives B, C, A.
void SceneLoader::AddLoadedScene(const std::string& sceneName) {
    std::erase(LoadedScenes(), sceneName);
    LoadedScenes().push_back(sceneName);
}

void SceneLoader::SetLoadedScene(const std::string& sceneName) { LoadedScenes() = {sceneName}; }

std::string SceneLoader::streamingFilePath() const { return BundlePath(Folders::Streaming(), levelName); }

std::string SceneLoader::persistantFilePath() const { return BundlePath(Folders::Data(), levelName); }

bool SceneLoader::AttemptLoadLevel(std::function<void(bool)> onLoadComplete) {
    _delayFrames = 2;
    // A callback left from an earlier attempt hears of failure before it is replaced; one line
    // later, the new callback would be called instead.
    Report(false);
    _onLoadCompleteAction = std::move(onLoadComplete);
    if (IsSceneLoaded(levelName) && !forceLoadIfAlreadyLoaded) {
        Report(true);
        return false;
    }
    if (!assetbundle) {
        loadAsync ? void(StartRoutine(LoadOverFrames(std::nullopt))) : LoadAtOnce();
        return true;
    }
    for (const std::string& path : {streamingFilePath(), persistantFilePath()}) {
        std::error_code error;
        // With an error_code, a path that cannot be examined gives false instead of throwing, so
        // the search goes on to the next folder.
        if (!std::filesystem::is_regular_file(path, error)) continue;
        StartRoutine(LoadBundle(path));
        return true;
    }
    return false;
}

void SceneLoader::OnStartInitialising() {
    _initialisationState = InitialisationState::INITIALISING;
    const auto finish = [this](bool) { _initialisationState = InitialisationState::FINISHED; };
    // FINISHED is reached after a failure too, so a missing bundle does not leave the step at
    // INITIALISING.
    if (!AttemptLoadLevel(finish)) finish(false);
}

void SceneLoader::OnWake() {
    if (_dontDestroyOnLoad) Owner()->KeepAcrossScenes();
}

SceneLoadMode SceneLoader::Mode() const { return loadAdditively ? SceneLoadMode::Additive : SceneLoadMode::Single; }

// Takes the path by value, because the caller's loop variable is gone when the routine resumes.
Routine SceneLoader::LoadBundle(std::string path) {
    _isBusy = true;
    std::optional<std::string> text;
    if (const auto& fetch = FlowHooks::Get().fetchBundle)
        co_await fetch(FileHelper::AddLocalFileUrlScheme(path), &text);
    if (text) {
        co_await LoadOverFrames(text);
    } else {
        Complete(false);
    }
}

Routine SceneLoader::LoadOverFrames(std::optional<std::string> bundleText) {
    _isBusy = true;
    _pIsLoadingScene(true);
    while (_delayFrames > 0) {
        --_delayFrames;
        co_await EndOfFrame();
    }

    // The bundle has to stay mounted under the level's name until the load is done, hence the
    // unmount only after the wait.
    if (bundleText) Scenes::Mount(levelName, *bundleText);
    const auto load = levelLoader = Scenes::LoadAsync(levelName, Mode());
    co_await Until([&load] { return load->isDone; });
    if (bundleText) {
        co_await EndOfFrame();
        Scenes::Unmount(levelName);
    }
    if (_isClearResourcesOnLoadComplete) {
        Resources::ReleaseUnused();
        co_await RealSeconds(0.1f);  // loading screens hold the time scale at 0
    }
    Complete(!load->hasFailed);
    // The callback may have started the next load inside Complete. That load sets levelLoader only
    // after its frame delay, so this does not wipe it out.
    levelLoader = nullptr;
}

// Finishes before it returns, so the callback has already run when AttemptLoadLevel gives true.
void SceneLoader::LoadAtOnce() {
    _pIsLoadingScene(true);
    const bool isLoaded = Scenes::Load(levelName, Mode());
    if (_isClearResourcesOnLoadComplete) Resources::ReleaseUnused();
    Complete(isLoaded);
}

void SceneLoader::Complete(bool isSuccess) {
    if (isSuccess) loadAdditively ? AddLoadedScene(levelName) : SetLoadedScene(levelName);
    _pIsLoadingScene(false);
    // Has to be cleared before the report, because the callback may go straight on to the next
    // scene, and FlowSceneLoader turns down a busy loader.
    _isBusy = false;
    Report(isSuccess);
}

void SceneLoader::Report(bool isSuccess) {
    // The callback is taken out before it is called, so it runs once and can itself store a new
    // one through AttemptLoadLevel.
    if (const auto action = std::exchange(_onLoadCompleteAction, nullptr)) action(isSuccess);
}
