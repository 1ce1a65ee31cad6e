/// Loads one scene by name, built in or from a bundle file, and remembers which scenes are loaded.
#pragma once

#include "core/startup/InitialisationProxy.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

/// Behind a proxy it is a start-up step that loads its configured level.
class SceneLoader : public engine::Component, public InitialisationProxy::ITarget {
public:
    static void Describe(engine::Type<SceneLoader>& type);

    static bool IsSceneLoaded(const std::string& sceneName);
    static bool IsSceneLoadedLast(const std::string& sceneName);
    /// Empty when no scene has been loaded through a loader.
    static std::string _pLastLoadedSceneName();
    /// From the start of a load until its completion is reported.
    static bool _pIsLoadingScene();
    static void _pIsLoadingScene(bool isLoadingScene);
    static void AddLoadedScene(const std::string& sceneName);
    static void SetLoadedScene(const std::string& sceneName);
    static std::string GetPlatformFolder() { return "Android"; }

    /// True when a load was started. A level that is loaded already reports success at once and gives false; a
    /// missing bundle gives false, and the callback hears of the failure at the next attempt.
    bool AttemptLoadLevel(std::function<void(bool)> onLoadComplete);
    /// Only while the engine's own load runs.
    bool isLoading() const { return levelLoader && !levelLoader->isDone; }
    /// From the attempt to its completion.
    bool IsBusy() const { return _isBusy; }
    float _pLoadingProgress() const { return levelLoader ? levelLoader->progress : 0; }
    std::string streamingFilePath() const;
    std::string persistantFilePath() const;

    InitialisationState _pInitialisationState() const override { return _initialisationState; }
    void _pInitialisationState(InitialisationState state) override { _initialisationState = state; }
    void OnStartInitialising() override;
    InitialisationState OnUpdateInitialising() override { return _initialisationState; }

    std::string levelName;
    bool assetbundle = false;
    bool forceLoadIfAlreadyLoaded = false;
    bool loadAdditively = false;
    bool loadAsync = true;
    bool _isClearResourcesOnLoadComplete = false;

private:
    void OnWake() override;
    engine::SceneLoadMode Mode() const;
    engine::Routine LoadBundle(std::string path);
    engine::Routine LoadOverFrames(std::optional<std::string> bundleText);
    void LoadAtOnce();
    void Complete(bool isSuccess);
    void Report(bool isSuccess);

    std::shared_ptr<const engine::SceneLoad> levelLoader;
    bool _dontDestroyOnLoad = true;
    int _delayFrames = 2;
    InitialisationState _initialisationState = InitialisationState::WAITING_TO_START;
    std::function<void(bool)> _onLoadCompleteAction;
    bool _isBusy = false;
};
