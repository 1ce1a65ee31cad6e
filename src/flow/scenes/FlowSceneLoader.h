/// The location handler that loads a location's scenes, showing a loading location meanwhile.
#pragma once

#include <map>
#include <optional>

#include "core/events/SimpleIntegerIdGenerator.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "flow/chart/ILocationHandler.h"

class SceneLoader;

// The real target of a waiting change lives only in the Change copied into the deferred callbacks,
// and OnFrame is what sets them going.
class FlowSceneLoader : public engine::Component, public ILocationHandler {
public:
    // Key of the scene block in both location data and link data; AddIgnoreFlag writes its block
    // under the same key.
    static constexpr const char* SCENE_SECTION = "scene";
    static constexpr const char* LOG_TAG = "[FlowSceneLoader] ";

    // Progress is passed on each frame while the engine's own load runs. The stage goes up by one
    // when the scenes are in but initialisation is still awaited.
    class ILoadingScreen {
    public:
        virtual ~ILoadingScreen() = default;
        virtual void SetLoadingProgress(float progress) = 0;
        virtual int _pLoadingStage() const = 0;
        virtual void _pLoadingStage(int stage) = 0;
    };

    // FlowData fills this by position, so the order of the fields must match the lists in AddScene
    // and AddEmptyScene.
    struct SceneArgs {
        std::string _sceneName;
        bool _isAssetBundle = false;
        bool _isAdditive = false;
        bool _isForceLoad = false;
        // Set only by AddEmptyScene; it makes the loader release unused resources once the scene
        // is in.
        bool _isEmptyScene = false;
    };

    /// The scene blocks of one change of location.
    struct FlowData {
        // The given location holds unless a block names its own loadingLocation.
        explicit FlowData(std::string loadingLocation) : _loadingLocation(std::move(loadingLocation)) {}

        int _pSceneCount() const { return static_cast<int>(_scenes.size()); }
        void AddScene(const std::string& sceneName, bool isAssetBundle, bool isAdditive, bool isForceLoad);
        void AddEmptyScene(const std::string& sceneName);
        void ReadFromJson(const JsonPtr& srcData, bool isReadGlobalArgs);
        JsonPtr ToJson() const;

        std::vector<SceneArgs> _scenes;
        // Stops the change before anything is loaded; AddIgnoreFlag sets it for the change that
        // OnFinished makes.
        bool _isIgnore = false;
        bool _isClearOnEnter = false;
        // Acts at the following change, through _wasClearSceneOnExit.
        bool _isClearOnExit = false;
        std::string _loadingLocation;
        std::string _onLoadedLink;
    };

    static void Describe(engine::Type<FlowSceneLoader>& type);
    static engine::Ref<FlowSceneLoader> _pInstance();

    void ChangeLocation(const std::string& previous, std::string& current, const std::string& linkName,
                        const JsonPtr& linkData, const JsonPtr& currentLocationData) override;
    int locationChangePriority() const override { return 1; }

    /// Holds back loads. The caller keeps the handle, which is empty while it holds nothing.
    bool RequestSceneLoadBlocker(std::optional<int>& blockerHandle, const std::string& context);
    bool ReleaseSceneLoadBlocker(std::optional<int>& blockerHandle);
    bool _pIsLoadSceneBlocked() const { return !_loadSceneBlockers.empty(); }

    /// Takes the first active screen that shows loading progress, or none.
    void OnScreenChanged(engine::Ref<ILoadingScreen> loadingScreen) { _loadingScreen = loadingScreen; }

private:
    struct LoadSceneBlocker {
        std::string _name;
        // Starts at 1 because making the entry is itself the first request.
        int _numRequests = 1;
    };
    /// Everything that the later steps of a load need.
    struct Change {
        FlowData data;
        // The location first asked for, kept because current is overwritten with the loading
        // location.
        std::string target;
        std::string linkName;
        JsonPtr linkData;
    };

    void OnWake() override;
    void OnDestroy() override;
    void OnFrame() override;

    void OnChangeLocation(std::string& current, const JsonPtr& currentLocationData, const std::string& linkName,
                          const JsonPtr& linkData);
    /// These two give true when the change has to wait.
    bool LoadScenes(const Change& change);
    bool OnScenesLoaded(const Change& change);
    void LoadScene(int index, const Change& change);
    bool StartLoading(int index, const Change& change);
    void OnFinished(const Change& change);
    static bool IsSceneAlreadyLoadedAndNotWantReload(const SceneArgs& scene);
    JsonPtr AddIgnoreFlag(const JsonPtr& linkData) const;
    bool HasBlockerSystem();
    LoadSceneBlocker* FindBlocker(int handle);
    void Warn(const std::string& text);
    void Complain(const std::string& text);

    std::string _defaultLoadingLocation;
    // While this is empty, clearing adds no scene, because AddEmptyScene skips an empty name.
    std::string _emptyScene;
    // When set, a change is finished only after InitialisationFacade, if one exists, has finished.
    bool _checkSceneInitialization = false;
    bool _isDebugSceneLoadBlocking = false;
    engine::Ref<SceneLoader> _sceneLoader;
    bool _wasClearSceneOnExit = false;
    // Queued loads are held back while this has entries; the key is the handle that the caller
    // keeps.
    std::map<int, LoadSceneBlocker> _loadSceneBlockers;
    TavrinEngine::SimpleIntegerIdGenerator _loadSceneBlockerHandles;
    bool _isSceneLoadBlockersDirty = false;
    // Holds one load at most: a later change replaces one that has not started yet.
    std::function<void()> _deferredLoadScene;
    engine::Event<> _deferredOnScenesLoaded;
    engine::Ref<ILoadingScreen> _loadingScreen;
};
