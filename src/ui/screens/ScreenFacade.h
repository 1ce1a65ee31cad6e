/// The screen manager: knows every screen, and shows those that the flow's location lists.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/JobCounter.h"
#include "core/singletons/Facades.h"
#include "flow/chart/ILocationHandler.h"
#include "ui/screens/ScreenBase.h"
#include "ui/screens/ScreenTransitions.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

/// Reach it through Facades<ScreenFacade>::Instance(). The screens are its object's children.
class ScreenFacade : public engine::Component, public ILocationHandler, public IScreenTransitionManager {
public:
    using ScreenRef = engine::Ref<ScreenBase>;
    using ScreenList = std::vector<ScreenRef>;

    static constexpr float POLL_TIME = 1;

    /// The screens of one location, each with its argument text. An entry may be null.
    class IFlowData {
    public:
        virtual ~IFlowData() = default;
        virtual const ScreenList& _pScreens() const = 0;
        virtual const std::vector<std::string>& _pScreenArgs() const = 0;
        virtual int _pScreensCount() const = 0;
    };

    class FlowData : public IFlowData {
    public:
        FlowData() = default;
        /// From "Name?a=1&b=2", or an array of such texts.
        FlowData(const JsonPtr& screenData, const std::function<ScreenRef(const std::string&)>& findScreen);

        const ScreenList& _pScreens() const override { return _screens; }
        const std::vector<std::string>& _pScreenArgs() const override { return _screenArgs; }
        int _pScreensCount() const override { return static_cast<int>(_screens.size()); }
        void Copy(const IFlowData* other);
        void Merge(const IFlowData* other);

    private:
        ScreenList _screens;
        std::vector<std::string> _screenArgs;
    };

    class IFlowDataOverrider {
    public:
        virtual ~IFlowDataOverrider() = default;
        /// Replaces the location's own screens, unless it is null.
        virtual std::shared_ptr<const IFlowData> _pFlowData() = 0;
    };

    class ManualScreenTransitionManager : public IScreenTransitionManager {
    public:
        ManualScreenTransitionManager(std::function<void()> onExitScreensComplete, std::function<void()> showScreens)
            : _exitScreenJobs(std::move(onExitScreensComplete)), _blockNextScreenJobs(std::move(showScreens)) {}

        void BeginExitScreenJob() override { _exitScreenJobs.BeginJob(); }
        void EndExitScreenJob() override { _exitScreenJobs.EndJob(); }
        void BeginBlockNextScreenJob() override { _blockNextScreenJobs.BeginJob(); }
        void EndBlockNextScreenJob() override { _blockNextScreenJobs.EndJob(); }

    private:
        TavrinEngine::JobCounter _exitScreenJobs;
        TavrinEngine::JobCounter _blockNextScreenJobs;
    };

    static void Describe(engine::Type<ScreenFacade>& type);
    static engine::Event<ScreenRef>& _pOnRegisterScreen();
    /// Raised once every active screen has looked at its focus again.
    static engine::Event<>& _pOnActiveScreensChanged();
    static float GetScreenRatio();
    static bool IsIPhoneX() { return false; }
    static float IPhoneXScale(float /*iPhoneXScale*/) { return 1; }

    void ChangeLocation(const std::string& previous, std::string& current, const std::string& linkName,
                        const JsonPtr& linkData, const JsonPtr& currentLocationData) override;
    int locationChangePriority() const override { return -1; }
    void BeginExitScreenJob() override { _exitScreenJobs.BeginJob(); }
    void EndExitScreenJob() override { _exitScreenJobs.EndJob(); }
    void BeginBlockNextScreenJob() override { _blockNextScreenJobs.BeginJob(); }
    void EndBlockNextScreenJob() override { _blockNextScreenJobs.EndJob(); }

    /// Under its class's name.
    void RegisterScreen(ScreenRef screen);
    void BeginRegisteringScreens() { _registeringScreensJobs.BeginJob(); }
    void EndRegisteringScreens() { _registeringScreensJobs.EndJob(); }
    /// Throws for a name that is not registered.
    ScreenRef GetScreen(const std::string& name) const;
    ScreenRef FindScreen(const std::string& screenName) const;
    /// In the order of their first registration.
    ScreenList RegisteredScreens() const;
    template <class T>
    engine::Ref<T> FindScreenOfType() const {
        return FirstOfType<T>(RegisteredScreens());
    }

    void ShowFirstScreen(ScreenRef screen);
    /// It stays up, whatever the location, until ManualExitScreen.
    void ManualShowScreen(ScreenRef screen);
    void ManualExitScreen(ScreenRef screen);
    /// The screens that stay up are added to the list.
    void ManualChangeScreens(ScreenList& nextScreens, std::function<void()> onComplete);
    float ExitCurrentScreenWithFlowChange(const std::string& flowChange, bool immediate);
    /// Only while that screen is being shown.
    std::optional<std::string> GetShowScreenFlowArg(const std::string& argName) const;
    void OnScreenExitComplete(ScreenRef screen) { RemoveActiveScreen(screen); }
    void RemoveActiveScreen(ScreenRef screen);

    void OverrideFlowData(engine::Ref<IFlowDataOverrider> overrider, bool wantOverride);
    static JsonPtr FindFlowScreenData(const JsonPtr& locationData);
    std::shared_ptr<FlowData> ReadFlowScreenData(const JsonPtr& screenData) const;
    static std::shared_ptr<FlowData> MergeFlowData(const IFlowData* a, const IFlowData* b);

    void ForEachActiveScreen(const std::function<void(ScreenRef)>& action);
    ScreenRef FindActiveScreen(const std::function<bool(ScreenRef)>& predicate);
    template <class T>
    engine::Ref<T> FindActiveScreenOfType() const {
        return FirstOfType<T>(_activeScreens);
    }
    bool IsOverlayShowing(ScreenRef& topOverlay) const;
    /// In the order they were shown.
    ScreenList GetCurrentlyActiveScreens() const { return _activeScreens; }
    std::vector<std::string> getNamesOfCurrentlyActiveScreens() const;
    bool _pIsAnyScreenTweening() const { return _isAnyScreenTweening; }
    bool _pIsActiveScreensLocked() const { return _activeScreensLockedCount > 0; }
    /// While locked, changes of the active list and of the focus wait.
    void SetActiveScreensLocked(bool isLocked);
    engine::Ref<engine::Camera> _pMainUICamera() const { return _uguiUICamera; }

    void BlockTouches(engine::Ref<engine::Object> source) { RequestTouchesBlocked(true, source); }
    void UnblockTouches(engine::Ref<engine::Object> source) { RequestTouchesBlocked(false, source); }

    /// Pulls the full screens in from the edges of a display with a notch.
    void AdjustForIphoneX();
    static void AdjustOnOrientation(engine::Ref<engine::RectTransform> rect, float anchorMinX, float anchorMaxX,
                                    float anchorMinY, float anchorMaxY);

private:
    using Arguments = std::map<std::string, std::string>;

    template <class T>
    static engine::Ref<T> FirstOfType(const ScreenList& screens) {
        for (const ScreenRef screen : screens) {
            if (const engine::Ref<T> found = screen.As<T>()) return found;
        }
        return nullptr;
    }

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

    void RefreshSiblingOrder();
    void ExitScreens(ScreenList& exceptions, const std::shared_ptr<IScreenTransitionManager>& manager);
    void OnExitJobsBegun();
    void OnExitJobsEnded();
    void ShowNextScreens();
    void ShowScreen(ScreenRef screen, bool isManual);
    void AddActiveScreen(ScreenRef screen);
    void RefreshFocus();
    /// True when the list is locked, and the work has been queued.
    bool Defer(std::function<void()> work);
    void RequestTouchesBlocked(bool wantBlocked, engine::Ref<engine::Object> source);
    void SetTouchesBlocked(bool isBlocked);

    std::optional<int> _flowSceneLoadBlockerHandle;
    std::vector<std::pair<std::string, ScreenRef>> _screens;
    ScreenList _activeScreens;
    int _activeScreensLockedCount = 0;
    engine::Event<> _onActiveScreensUnlocked;
    float _pollTimer = 0;
    bool _isAnyScreenTweening = false;
    std::optional<Arguments> _currShowScreenFlowArgs;
    engine::Ref<IFlowDataOverrider> _flowDataOverrider;
    std::shared_ptr<const IFlowData> _currFlowData;
    TavrinEngine::JobCounter _exitScreenJobs{[this] { OnExitJobsBegun(); }, [this] { OnExitJobsEnded(); }};
    TavrinEngine::JobCounter _blockNextScreenJobs{[this] { ShowNextScreens(); }};
    TavrinEngine::JobCounter _registeringScreensJobs{[this] { RefreshSiblingOrder(); }};
    bool _isTouchesBlocked = false;
    std::optional<BooleanStateRequests> _blockTouchesRequests;
    engine::Ref<engine::Camera> _uguiUICamera;
    std::string _touchBlockerScreenName;
    ScreenRef _touchBlockerScreen;
    bool _doReshowScreens = false;
};
