/*
 * Carries a screen from show to exit. ShowScreen and ExitScreen start the automatic tweens and
 * note when they end, and OnFrame compares those times with the unscaled clock to call the
 * completion hooks; with no tween to wait for, the hooks run inside the starting call. An exit
 * ends in two stages: the soft one lets the next screens in, and the hard one takes this screen
 * off the facade's active list and deactivates its object. Focus depends on the topmost overlay
 * and can fade the panel or disable input.
 */
#include "ui/screens/ScreenBase.h"

#include "engine/base/Text.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/gui/controls/Button.h"
#include "engine/platform/Screen.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"
#include "ui/localisation/TavrinNGUILocalize.h"
#include "ui/screens/ScreenFacade.h"
#include "ui/screens/UITextureResourceLoader.h"

using namespace engine;

namespace {

struct ScreenEvents {
    Event<Ref<ScreenBase>> onDepthChanged;
};

Ref<ScreenFacade> Manager() { return Facades<ScreenFacade>::Instance(); }

Ref<ScreenBase> TopOverlay() {
    Ref<ScreenBase> overlay;
    if (Manager()) Manager()->IsOverlayShowing(overlay);
    return overlay;
}

void ColourImages(Ref<Button> button, Color colour) {
    for (const Ref<Image> image : button->Owner()->GetComponentsInChildren<Image>()) image->SetColor(colour);
}

}  // namespace

void ScreenBase::Describe(Type<ScreenBase>& type) {
    type.Field("isOverlay", &ScreenBase::isOverlay)
        .Field("_isFocusFade", &ScreenBase::_isFocusFade)
        .Field("_isDisableInputWhileExiting", &ScreenBase::_isDisableInputWhileExiting)
        .Field("_isDisableInputWhileUnfocused", &ScreenBase::_isDisableInputWhileUnfocused)
        .Field("_matchWidthOrHeightLandscape", &ScreenBase::_matchWidthOrHeightLandscape)
        .Field("_matchWidthOrHeightPortrait", &ScreenBase::_matchWidthOrHeightPortrait)
        .Field("_uguiScreenDepth", &ScreenBase::_uguiScreenDepth)
        .Method("Navigate", &ScreenBase::NavigateFromData);
}

Event<Ref<ScreenBase>>& ScreenBase::_pOnScreenDepthChanged() { return Global<ScreenEvents>().onDepthChanged; }
bool ScreenBase::_pIsOverlayShowing() { return static_cast<bool>(TopOverlay()); }
float ScreenBase::_pAlpha() const { return _panel ? _panel->Alpha() : 1; }

void ScreenBase::_pAlpha(float alpha) {
    if (_panel) _panel->SetAlpha(alpha);
}

// The new depth is stored before the event fires, so the facade's re-sort already reads it.
// Setting the same depth again fires nothing.
void ScreenBase::_pDepth(int depth) {
    if (std::exchange(_uguiScreenDepth, depth) != depth) _pOnScreenDepthChanged()(this);
}

void ScreenBase::OnWake() {
    _panel = GetComponent<CanvasGroup>();
    _focusedContext = BooleanStateRequests::Context(Owner()->Name() + ":IsFocused");
    _exitingContext = BooleanStateRequests::Context(Owner()->Name() + ":IsExiting");
}

void ScreenBase::Initialise() {
    // Collected once, with tweeners on inactive children. An entry may be null later, which is why
    // the loops over this list test each one.
    _tweeners = Owner()->GetComponentsInChildren<IScreenTweener>(Inactive::Include);
    _initialised = true;
    for (const auto text : Owner()->GetComponentsInChildren<TavrinNGUILocalize>(Inactive::Include)) {
        text->AssignTextFromKey();
    }
    OnInitialise();
}

void ScreenBase::ShowScreen(bool isManualShow) {
    if (!_initialised) Initialise();
    const bool wasVisible = std::exchange(_isVisible, true);
    _isManualShow = isManualShow;
    OnShowScreen();

    bool isAnimating = false;
    if (!wasVisible) {
        _screenStartTime = 0;
        for (const Ref<IScreenTweener> tweener : _tweeners) {
            if (!tweener || !tweener->_pIsAutoTweenIn()) continue;
            // The slowest tweener decides: durations of 0.2 and 0.5 begun at time 10 put the end
            // of the show at 10.5.
            _screenStartTime = std::max(_screenStartTime, tweener->_pAutoTweenInDuration());
            tweener->BeginAutoTweenIn();
            isAnimating = true;
        }
        _screenStartTime += Time::UnscaledNow();
    }
    if (isAnimating) {
        _tweenType = ScreenTweenType::TweenIn;
    } else {
        OnScreenShowComplete();
    }
}

float ScreenBase::ExitScreen(std::shared_ptr<IScreenTransitionManager> transitionManager) {
    if (_isDisableInputWhileExiting) RequestDisableInput(true, &_exitingContext);
    OnExitScreen();
    // Both jobs begin before the tweeners are looked at, because without a tween
    // OnScreenExitComplete runs further down in this call and ends them.
    transitionManager->BeginExitScreenJob();
    transitionManager->BeginBlockNextScreenJob();
    _onNextHardExitComplete.Add([transitionManager] { transitionManager->EndExitScreenJob(); });
    _onNextSoftExitComplete.Add([transitionManager] { transitionManager->EndBlockNextScreenJob(); });

    bool isAnimating = false;
    float hardDuration = 0, softDuration = 0;
    for (const Ref<IScreenTweener> tweener : _tweeners) {
        if (!tweener || !tweener->_pIsAutoTweenOut()) continue;
        const float duration = tweener->_pAutoTweenOutDuration();
        tweener->BeginAutoTweenOut();
        hardDuration = std::max(hardDuration, duration);
        // Only blocking tweeners hold back the next screen. A blocking one of 0.3 and another of
        // 0.8 give a soft exit after 0.3 and a hard one after 0.8, so the next screen can come in
        // while this one still tweens.
        if (tweener->_pIsAutoTweenOutBlocking()) softDuration = std::max(softDuration, duration);
        isAnimating = true;
    }
    _screenHardExitTime = Time::UnscaledNow() + hardDuration;
    _screenSoftExitTime = Time::UnscaledNow() + softDuration;
    if (isAnimating) {
        _tweenType = ScreenTweenType::TweenOut;
    } else {
        OnScreenExitComplete();
    }
    return hardDuration;
}

// Ends a running exit, whether or not its time is up; in any other state it does nothing. The type
// goes back to Idle first, so hooks see no tween and a nested call returns at once.
void ScreenBase::FinishExit() {
    if (_tweenType != ScreenTweenType::TweenOut) return;
    _tweenType = ScreenTweenType::Idle;
    OnScreenExitComplete();
}

void ScreenBase::OnFrame() {
    _isLandscape = Screen::Width() > Screen::Height();
    const float now = Time::UnscaledNow();
    if (_tweenType == ScreenTweenType::TweenIn && now >= _screenStartTime) {
        _tweenType = ScreenTweenType::Idle;
        OnScreenShowComplete();
    } else if (_tweenType == ScreenTweenType::TweenOut && now >= _screenHardExitTime) {
        // The hard time is tested before the soft one because OnScreenExitComplete runs the soft
        // stage itself, so a long frame that passes both skips nothing.
        FinishExit();
    } else if (_tweenType == ScreenTweenType::TweenOut && now >= _screenSoftExitTime) {
        OnScreenSoftExitComplete();
    }
}

void ScreenBase::OnShowScreen() {
    _onShowScreen();
    LoadTextureResources();
}

void ScreenBase::OnScreenShowComplete() {
    ForceEndTransitionWidgetsAutoTweenIn();
    _onShowComplete();
}

void ScreenBase::OnExitScreen() { _onExitScreen(); }
// The event is swapped for an empty one before it runs. OnFrame calls this on each frame between
// the soft and the hard time, yet a handler runs only once.
void ScreenBase::OnScreenSoftExitComplete() { std::exchange(_onNextSoftExitComplete, {})(); }

void ScreenBase::OnScreenExitComplete() {
    // Ending the soft stage can show the next screens at once, and this screen may be among them.
    // The flag makes AfterExit queue that show, which the lines below would otherwise undo by
    // deactivating the object.
    _isCompletingExit = true;
    OnScreenSoftExitComplete();
    _isCompletingExit = false;
    ForceEndTransitionWidgetsAutoTweenOut();
    // Cleared before the removal, which waits while the active list is locked: IsOverlayShowing
    // skips a screen that isn't showing, even if it is still listed.
    _isVisible = _isManualShow = false;
    if (Manager()) Manager()->RemoveActiveScreen(this);
    Owner()->SetActive(false);
    if (_isDisableInputWhileExiting) RequestDisableInput(false, &_exitingContext);
    _onExitComplete();
    UnloadTextureResources();
    // Runs last, since a queued action may show this screen again and needs the exit's state
    // cleared.
    std::exchange(_onNextHardExitComplete, {})();
}

void ScreenBase::AfterExit(std::function<void()> action) {
    if (!_isCompletingExit) FinishExit();
    // True only for a call from inside the soft stage of OnScreenExitComplete. FinishExit leaves
    // the flag false, so a screen just cut short acts now, as an idle one does.
    if (_isCompletingExit) {
        _onNextHardExitComplete.Add(std::move(action));
    } else {
        action();
    }
}

void ScreenBase::ForceEndTransitionWidgetsAutoTweenIn() {
    for (const Ref<IScreenTweener> tweener : _tweeners) {
        if (tweener && tweener->_pIsAutoTweenIn() && tweener->_pIsTweeningIn()) tweener->ForceEndTween();
    }
}

void ScreenBase::ForceEndTransitionWidgetsAutoTweenOut() {
    for (const Ref<IScreenTweener> tweener : _tweeners) {
        if (tweener && tweener->_pIsAutoTweenOut() && tweener->_pIsTweeningOut()) tweener->ForceEndTween();
    }
}

// The optional tells a search not yet made from one that found nothing, so a screen without
// loaders is searched only once.
const std::vector<Ref<UITextureResourceLoader>>& ScreenBase::TextureLoaders() {
    if (!_textureResourceLoaders) {
        _textureResourceLoaders = Owner()->GetComponentsInChildren<UITextureResourceLoader>(Inactive::Include);
    }
    return *_textureResourceLoaders;
}

void ScreenBase::LoadTextureResources() {
    for (const auto loader : TextureLoaders()) {
        if (loader) loader->AssignTexture();
    }
}

void ScreenBase::UnloadTextureResources() {
    for (const auto loader : TextureLoaders()) {
        if (loader) loader->UnAssignTexture();
    }
}

ScreenInputElements& ScreenBase::InputElements() {
    return _inputElements ? *_inputElements : _inputElements.emplace(this);
}

void ScreenBase::RequestDisableInput(bool wantDisabled, Ref<Object> context) {
    RequestDisableInputElements(wantDisabled, context);
}

void ScreenBase::RequestDisableInputElements(bool wantDisabled, Ref<Object> context) {
    InputElements().RequestDisableElements(wantDisabled, context);
}

void ScreenBase::ForEachButton(const std::function<void(Ref<ScreenButton>)>& action) {
    InputElements().ForEachElement<ScreenButton>(action);
}

Ref<ScreenButton> ScreenBase::FindButton(const std::function<bool(Ref<ScreenButton>)>& predicate) {
    return InputElements().FindElement<ScreenButton>(predicate);
}

// With overlays at depths 5 and 9 showing, only the one at 9 can have focus; other screens get it
// when no overlay shows.
bool ScreenBase::OnCheckFocusedDefault() {
    const Ref<ScreenBase> overlay = TopOverlay();
    return _isVisible && (!overlay || overlay == this);
}

void ScreenBase::SetFocused(bool newState) {
    // No focus value is held before the first call, so even a first false differs and reaches
    // OnSetFocused.
    if (std::exchange(_isFocused, newState) != newState) OnSetFocused();
}

void ScreenBase::OnSetFocusedDefault() {
    if (!_isFocused) return;
    if (_isDisableInputWhileUnfocused) RequestDisableInput(!*_isFocused, &_focusedContext);
    if (_isFocusFade) _pAlpha(*_isFocused ? 1 : UNFOCUSED_PANEL_ALPHA);
}

void ScreenBase::Navigate(const std::string& linkToFollow, bool immediate) {
    if (linkToFollow.empty() || (!isOverlay && _pIsOverlayShowing()) || _pIsTweening()) {
        Log::Warning(FormatText("Did not navigate, isNotOverlay? {0} isOverlayShowing?{1} screenTweenType = {2}",
                                !isOverlay, _pIsOverlayShowing(), _tweenType),
                     this);
    } else if (Manager()->_pIsAnyScreenTweening()) {
        Log::Warning("Screen already tweening", this);
    } else {
        Manager()->ExitCurrentScreenWithFlowChange(linkToFollow, immediate);
    }
}

bool ScreenBase::ScreenRatioChanged() {
    const float ratio = ScreenFacade::GetScreenRatio();
    // The stored ratio starts at 0, so the first call reports a change.
    return std::exchange(_screenRatio, ratio) != ratio;
}

Color ScreenBase::getColourFromArray(const std::vector<Color>& colours, float decimalProgress) {
    if (colours.size() < 2) {
        Log::Info("ScreenBase: Must have at least 2 colours in order to use 'getColourFromArray'!");
        return Color::White();
    }
    const float width = 1.0f / colours.size();
    // Each colour owns a band of equal width and blends into the next; the modulo takes the last
    // band back to the first colour. With four colours the width is 0.25, and 0.6 falls in the
    // third band, at 0.1 / 0.25 = 0.4 of the way from colours[2] to colours[3].
    for (size_t i = 1; i <= colours.size(); i++) {
        if (i * width > decimalProgress) {
            return Lerp(colours[i - 1], colours[i % colours.size()], std::fmod(decimalProgress, width) / width);
        }
    }
    return Color::White();
}

std::string ScreenBase::formatCamelCaseForDebug(const std::string& text) {
    const std::string upper = ToUpper(text);
    std::string result = upper.substr(0, 1);
    for (size_t i = 1; i < text.size(); i++) {
        const bool isAscii = static_cast<unsigned char>(text[i]) < 0x80;
        // A character equal to its upper case starts a word, digits included: "level2Map" gives
        // "Level 2 Map". Bytes from 0x80 up get no space, which could split a multi-byte
        // character.
        if (isAscii && text[i] == upper[i]) result += ' ';
        result += text[i];
    }
    return result;
}

void ScreenBase::ChangeUIAlpha(Ref<Button> button, float alphaValue) {
    // The images lose any tint of their own to white, while the label keeps its colour and changes
    // only in alpha.
    ColourImages(button, Color::White().WithAlpha(alphaValue));
    if (const auto label = button->Owner()->GetComponentInChildren<Text>()) {
        label->SetColor(label->GetColor().WithAlpha(alphaValue));
    }
}

void ScreenBase::ChangeUIColorAlpha(Ref<Button> button, float alphaValue, float cVal) {
    ColourImages(button, {cVal, cVal, cVal, alphaValue});
    if (const auto label = button->Owner()->GetComponentInChildren<Text>()) {
        label->SetColor(ParseColor(cVal >= 1 ? "#BD4C09FF" : "#641604E6")->WithAlpha(alphaValue));
    }
}
