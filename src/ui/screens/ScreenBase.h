/// The base of every screen: turns the manager's show and exit into a fixed sequence of hooks.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "flow/BooleanStateRequests.h"
#include "ui/elements/ScreenInputElements.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine
class IScreenTransitionManager;
class IScreenTweener;
class ScreenButton;
class UITextureResourceLoader;

/// A subclass's Describe names `Base<ScreenBase>()`. Overrides of the hooks call the base's.
class ScreenBase : public engine::Component, public ScreenInputElements::IScreen {
public:
    ENGINE_NESTED_ENUM(ScreenTweenType, Idle, TweenIn, TweenOut);

    static constexpr float UNFOCUSED_PANEL_ALPHA = 0.5f;

    static void Describe(engine::Type<ScreenBase>& type);
    static engine::Event<engine::Ref<ScreenBase>>& _pOnScreenDepthChanged();
    static bool _pIsOverlayShowing();
    /// Blends round the colours, and back to the first, as the progress goes from 0 to 1.
    static engine::Color getColourFromArray(const std::vector<engine::Color>& colours, float decimalProgress);
    /// "screenName" gives "Screen Name".
    static std::string formatCamelCaseForDebug(const std::string& text);
    static void ChangeUIAlpha(engine::Ref<engine::Button> button, float alphaValue);
    static void ChangeUIColorAlpha(engine::Ref<engine::Button> button, float alphaValue, float cVal);

    engine::Ref<engine::SceneObject> _pSceneObject() const override { return Owner(); }
    std::string _pScreenName() const { return ClassName(); }
    bool _pIsOverlay() const { return isOverlay; }
    bool _pIsShowing() const { return _isVisible; }
    bool _pIsManualShow() const { return _isManualShow; }
    ScreenTweenType _pCurrentTweenType() const { return _tweenType; }
    bool _pIsTweening() const { return _tweenType != ScreenTweenType::Idle; }
    bool IsReadyToExitTransition() const { return _isReadyToExitTransition; }
    float _pAlpha() const;
    void _pAlpha(float alpha);
    int _pDepth() const { return _uguiScreenDepth; }
    void _pDepth(int depth);

    engine::Event<>& _pOnShowScreen() { return _onShowScreen; }
    engine::Event<>& _pOnShowComplete() { return _onShowComplete; }
    engine::Event<>& _pOnExitScreen() { return _onExitScreen; }
    engine::Event<>& _pOnExitComplete() { return _onExitComplete; }
    /// The argument says whether widgets were added or removed.
    engine::Event<bool>& _pOnLayoutChanged() { return _onLayoutChanged; }

    virtual void OnAllScreensLoaded() {}
    virtual void OnRegisterScreen() {}
    /// Once, in the first show.
    virtual void OnInitialise() {}
    virtual void OnShowScreen();
    virtual void OnExitScreen();
    virtual void OnScreenShowComplete();
    virtual void OnScreenExitComplete();
    virtual void OnScreenSoftExitComplete();
    virtual void ShowScreen(bool isManualShow);
    /// Returns the length of the exit in seconds. The manager is kept until the exit ends.
    virtual float ExitScreen(std::shared_ptr<IScreenTransitionManager> transitionManager);
    /// About once a second while it is up.
    virtual void PollUpdate() {}
    virtual bool OnCheckFocused() { return OnCheckFocusedDefault(); }
    virtual void OnSetFocused() { OnSetFocusedDefault(); }
    /// Never called: the back button belongs to the flow.
    virtual void OnDeviceBackButtonPressed(bool& /*isHandled*/) {}

    /// Runs the action now, or, for a screen that is leaving, once that exit has been cut short.
    void AfterExit(std::function<void()> action);
    void RegisterScreen() { OnRegisterScreen(); }
    void Initialise();
    void LoadTextureResources();
    void UnloadTextureResources();
    /// Follows a flow link, unless an overlay or a transition is in the way. Data binds it with the link as argument.
    void Navigate(const std::string& linkToFollow, bool immediate = false);
    void NotifyLayoutChanged(bool hasContentChanged) { _onLayoutChanged(hasContentChanged); }
    /// True when the screen's shape differs from what it was at the last call.
    bool ScreenRatioChanged();

    void RequestDisableInput(bool wantDisabled, engine::Ref<engine::Object> context);
    void RequestDisableInputElements(bool wantDisabled, engine::Ref<engine::Object> context);
    void ForEachButton(const std::function<void(engine::Ref<ScreenButton>)>& action);
    engine::Ref<ScreenButton> FindButton(const std::function<bool(engine::Ref<ScreenButton>)>& predicate);

    void CheckFocused() { SetFocused(OnCheckFocused()); }
    void OnScreensChanged() { CheckFocused(); }
    void SetFocused(bool newState);
    bool OnCheckFocusedDefault();
    void OnSetFocusedDefault();

    void ForceEndTransitionWidgetsAutoTweenIn();
    void ForceEndTransitionWidgetsAutoTweenOut();
    void TryChangeWidgetSets(engine::Ref<engine::SceneObject> /*root*/, const std::string& /*setName*/) {}

    float _matchWidthOrHeightLandscape = 1;
    float _matchWidthOrHeightPortrait = 0;

protected:
    void OnWake() override;
    /// Times the transitions.
    void OnFrame() override;

    bool isOverlay = false;
    bool _isFocusFade = false;
    bool _isDisableInputWhileExiting = false;
    bool _isDisableInputWhileUnfocused = false;
    float _screenRatio = 0;
    bool _isLandscape = false;
    bool _isVisible = false;
    bool _initialised = false;
    std::optional<bool> _isFocused;

private:
    void NavigateFromData(const std::string& link) { Navigate(link); }
    void FinishExit();
    ScreenInputElements& InputElements();
    const std::vector<engine::Ref<UITextureResourceLoader>>& TextureLoaders();

    bool _isManualShow = false;
    bool _isCompletingExit = false;
    engine::Event<> _onShowScreen;
    engine::Event<> _onShowComplete;
    engine::Event<> _onExitScreen;
    engine::Event<> _onExitComplete;
    engine::Event<bool> _onLayoutChanged;
    engine::Event<> _onNextHardExitComplete;
    engine::Event<> _onNextSoftExitComplete;
    std::vector<engine::Ref<IScreenTweener>> _tweeners;
    std::optional<std::vector<engine::Ref<UITextureResourceLoader>>> _textureResourceLoaders;
    // The unscaled times at which the show, the whole exit and its blocking part end.
    float _screenStartTime = 0;
    float _screenHardExitTime = 0;
    float _screenSoftExitTime = 0;
    std::optional<ScreenInputElements> _inputElements;
    engine::Ref<engine::CanvasGroup> _panel;
    int _uguiScreenDepth = 0;
    BooleanStateRequests::Context _focusedContext;
    BooleanStateRequests::Context _exitingContext;
    ScreenTweenType _tweenType = ScreenTweenType::Idle;
    bool _isReadyToExitTransition = true;
};
