/*
 * Each frame, while enabled, at most one new press of a direction or of the A button becomes a
 * focus move or a button press. At the end of a frame NoteShownFocus records which focus could be
 * seen and since when, and ProcessInput judges later presses against that record. Enabling runs
 * through _enableRequests, where components and the flow file requests with priorities, and its
 * callback refreshes the marker and the focused button. The focus itself belongs to
 * ScreenElementLinks, whose change event refreshes them too.
 */
#include "ui/navigation/ScreenDpadNavManager.h"

#include "core/json/JsonExtensions.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/controls/Button.h"
#include "engine/platform/Input.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"
#include "flow/FlowFacade.h"
#include "ui/input/SimulateButtonPress.h"
#include "ui/navigation/ScreenElementLinks.h"

using namespace engine;

namespace {

/// The longest that a held-back key waits for the mark to show that it came.
constexpr double UnseenHeldBackSeconds = 5;

}  // namespace

void ScreenDpadNavManager::Describe(Type<ScreenDpadNavManager>& type) {
    type.Base<TavrinMonoSingleton<ScreenDpadNavManager>>().Field("_selectorObj", &ScreenDpadNavManager::_selectorObj);
}

void ScreenDpadNavManager::OnInitialise() {
    // Has to be filled before a request comes in: the request methods reach it through value(),
    // which throws while the optional is empty.
    _enableRequests.emplace([this](bool isEnabled) { _pIsEnabled(isEnabled); }, [this] { return _isEnabled; }, true);
    if (_selectorObj) SetSelector(_selectorObj->GetComponent<ISelector>());
    if (_selector) _selector->SetVisible(false);
    ScreenElementLinks::_pOnFocusElementChanged().Add(this, &ScreenDpadNavManager::OnFocusChanged);
    Frame::On(FramePhase::End).Add(this, &ScreenDpadNavManager::NoteShownFocus);
    FlowFacade::AddLocationHandler(this);
}

void ScreenDpadNavManager::_pIsEnabled(bool isEnabled) {
    if (isEnabled != _isEnabled) Log::Info("[ScreenDpadNavManager] isEnabled: " + ToText(isEnabled), this);
    // Stored before the refreshes, since RefreshSelector reads the flag to decide whether the
    // marker shows.
    _isEnabled = isEnabled;
    RefreshSelector();
    RefreshFocusAppearance();
}

void ScreenDpadNavManager::DisableDpadNavigation(Ref<Object> source, int priority) {
    _enableRequests.value().RequestState(true, source, priority, false);
}

void ScreenDpadNavManager::ReenableDpadNavigation(Ref<Object> source, int priority) {
    _enableRequests.value().RequestState(false, source, priority, false);
}

void ScreenDpadNavManager::SetSelector(Ref<ISelector> selector) {
    if (selector == _selector) return;
    // The old marker is hidden before it is let go, or it would stay on the screen beside the new
    // one. A null selector is allowed and leaves no marker.
    if (_selector) _selector->SetVisible(false);
    _selector = selector;
    RefreshSelector();
}

void ScreenDpadNavManager::RefreshSelector() {
    if (!_selector) return;
    const Ref<Graphic> widget = ScreenElementLinks::_pFocusElement();
    _selector->SetVisible(_isEnabled && widget);
    if (_isEnabled && widget) _selector->SelectWidget(widget);
}

void ScreenDpadNavManager::RefreshFocusAppearance() {
    RefreshElementAppearance(ScreenElementLinks::_pFocusElement(), true);
}

void ScreenDpadNavManager::RefreshElementAppearance(Ref<Graphic> element, bool hasFocusStateChanged) {
    const Ref<Button> button = element && hasFocusStateChanged ? element->GetComponent<Button>() : nullptr;
    // The current focus decides between select and deselect, not the caller, so OnFocusChanged can
    // make the same call for the old and the new widget. A null element or one without a button is
    // passed over.
    if (button) element == ScreenElementLinks::_pFocusElement() ? button->OnSelect() : button->OnDeselect();
}

void ScreenDpadNavManager::OnFocusChanged(Ref<Graphic> oldWidget, Ref<Graphic> newWidget) {
    RefreshSelector();
    RefreshElementAppearance(oldWidget, true);
    RefreshElementAppearance(newWidget, true);
}

void ScreenDpadNavManager::OnFrame() {
    if (_isEnabled) ProcessInput();
}

void ScreenDpadNavManager::ProcessInput() {
    _analogDpad.OnUpdate();
    // The last reading moves to _wasPressedAction as the new one comes in, so a held A counts
    // once: false then true is a press, true then true is not.
    _wasPressedAction = std::exchange(_isPressedAction, Input::GetButton("A"));
    std::optional<Vector2> direction;
    double pressTime = 0;
    // The first match wins and the rest of the frame's presses are dropped: up together with A
    // moves the focus and presses nothing.
    if (_analogDpad._pIsJustPressedUp()) {
        direction = Vector2::Up();
        pressTime = Input::AxisPressTime(AnalogDpad::VERT_AXIS_DEFAULT, 1);
    } else if (_analogDpad._pIsJustPressedDown()) {
        direction = Vector2::Down();
        pressTime = Input::AxisPressTime(AnalogDpad::VERT_AXIS_DEFAULT, -1);
    } else if (_analogDpad._pIsJustPressedLeft()) {
        direction = Vector2::Left();
        pressTime = Input::AxisPressTime(AnalogDpad::HORZ_AXIS_DEFAULT, -1);
    } else if (_analogDpad._pIsJustPressedRight()) {
        direction = Vector2::Right();
        pressTime = Input::AxisPressTime(AnalogDpad::HORZ_AXIS_DEFAULT, 1);
    } else if (_pIsJustPressedAction()) {
        pressTime = Input::ButtonPressTime("A");
    } else {
        return;
    }
    // Pressed on a screen that has gone, or before the focus could be seen.
    if (!WasFocusShownAt(pressTime)) {
        _heldBackTime = Time::UnscaledNow();
        // With a focus already marked, the time above is enough for the mark to react. With none,
        // the moment is kept for NoteShownFocus to show later.
        if (!_shownFocus) _unseenHeldBack = Clock::RealSeconds();
    } else if (direction) {
        ScreenElementLinks::ChangeFocus(*direction);
    } else {
        AttemptPressSelectedButton();
    }
}

bool ScreenDpadNavManager::WasFocusShownAt(double pressTime) const {
    const Ref<Graphic> focus = ScreenElementLinks::_pFocusElement();
    // With a focus seen since 10.0, a press at 9.9 is held back and one at 10.0 acts. A focus that
    // has changed since the last note fails the comparison whatever the time.
    return focus && focus == _shownFocus && pressTime >= _shownSince;
}

void ScreenDpadNavManager::NoteShownFocus() {
    const Ref<Graphic> focus = _isEnabled ? ScreenElementLinks::_pFocusElement() : nullptr;
    const Ref<Graphic> shown = focus && ScreenElementLinks::IsSeen(*focus) ? focus : nullptr;
    // Runs while _shownFocus still holds the previous frame's focus; a focus that stays keeps its
    // first time. The test below then uses _shownSince as the present moment, because it has just
    // been set when a mark appears.
    if (shown != _shownFocus) _shownSince = Clock::RealSeconds();
    // A key that came while nothing was marked, as during a slow load, is shown to have come once the mark is there.
    if (shown && !_shownFocus && _unseenHeldBack && _shownSince - *_unseenHeldBack < UnseenHeldBackSeconds)
        _heldBackTime = Time::UnscaledNow();
    if (shown) _unseenHeldBack.reset();
    _shownFocus = shown;
}

void ScreenDpadNavManager::AttemptPressSelectedButton() {
    if (!_isEnabled) {
        Log::Error("[ScreenDpadNavManager] Can not press button when system disabled", this);
        return;
    }
    const Ref<Graphic> widget = ScreenElementLinks::_pFocusElement();
    if (const Ref<Button> button = widget ? widget->GetComponent<Button>() : nullptr)
        SimulateButtonPress::SimulateButtonPressAttempt(button);
}

void ScreenDpadNavManager::ChangeLocation(const std::string&, std::string&, const std::string&, const JsonPtr& linkData,
                                          const JsonPtr& currentLocationData) {
    FlowData flowData;
    ReadFlowData(currentLocationData, flowData);
    // The link is read after the location and so overrides it: a location with false and a link
    // with true give true. A link without the setting leaves the location's value.
    ReadFlowData(linkData, flowData);
    ProcessFlowData(flowData);
}

void ScreenDpadNavManager::ReadFlowData(const JsonPtr& data, FlowData& flowData) {
    const JsonPtr block = Extensions::TryGet(data, "screenDpadNav", JsonType::Object);
    if (const JsonPtr enabled = Extensions::TryGet(block, "enabled", JsonType::Boolean))
        flowData._isEnabled = enabled->AsBool();
}

void ScreenDpadNavManager::ProcessFlowData(const FlowData& flowData) {
    // If neither the location nor the link has the setting, the first argument is false and the
    // flow's earlier request is withdrawn, not replaced.
    _enableRequests.value().RequestState(flowData._isEnabled.has_value(), &_flowContext, 0,
                                         flowData._isEnabled.value_or(false));
}
