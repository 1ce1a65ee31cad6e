/*
 * Adds to the visible state of an element a second, separate one: whether its control takes input.
 * Requests go through RequestInputEnabled into _isInputEnabledRequests, which calls back
 * SetInputEnabled; that passes the state to the control supplied by the subclass and then fires
 * the event. The base class's initialisation leads here through OnInitialiseElement, so one check
 * prepares both sets of requests.
 */
#include "ui/elements/ScreenInputElementBase.h"

#include "engine/base/Log.h"
#include "engine/gui/controls/Button.h"
#include "engine/reflection/Type.h"
#include "ui/input/SimulateButtonPress.h"

using namespace engine;

void ScreenInputElementBase::Describe(Type<ScreenInputElementBase>& type) {
    type.Base<ScreenElementBase>()
        .Field("_isAllowAnonymousInputDisable", &ScreenInputElementBase::_isAllowAnonymousInputDisable)
        .Field("_isForceTweenedInOnInputEnabled", &ScreenInputElementBase::_isForceTweenedInOnInputEnabled);
}

void ScreenInputElementBase::InitialiseInputElement() {
    // Filled before the subclass looks up its control, with enabled as the default state.
    _isInputEnabledRequests.emplace([this](bool isEnabled) { SetInputEnabled(isEnabled); },
                                    [this] { return IsInputEnabled(); }, true);
    OnInitialiseInputElement();
}

void ScreenInputElementBase::_pWantInputEnabledSelf(bool wantEnabled) {
    _wantInputEnabledSelf = wantEnabled;
    // Enabling only withdraws this element's own disable request; those of other sources remain.
    RequestDisableInput(!wantEnabled, this);
}

void ScreenInputElementBase::RequestInputEnabled(bool wantRequest, Ref<Object> source, int priority, bool wantEnabled) {
    CheckInitialiseElement();
    _isInputEnabledRequests->RequestState(wantRequest, source, priority, wantEnabled);
}

void ScreenInputElementBase::RequestDisableInput(bool wantDisable, Ref<Object> context) {
    RequestInputEnabled(wantDisable, context, 0, false);
}

void ScreenInputElementBase::DemandEnableInput(bool wantDemandEnable, Ref<Object> context) {
    // Priority 1 against the 0 of RequestDisableInput. Passing false withdraws the demand.
    RequestInputEnabled(wantDemandEnable, context, 1, true);
}

void ScreenInputElementBase::DebugForEachInputEnabledRequest(
    const std::function<void(Ref<Object>, int, bool)>& action) const {
    // Being const, this does not initialise the element, so before that there is nothing to visit.
    if (_isInputEnabledRequests) _isInputEnabledRequests->ForEachStateRequest(action);
}

void ScreenInputElementBase::SetInputEnabled(bool wantEnabled) {
    if (wantEnabled == _isInputEnabled) return;
    // Thrown before anything is changed, so the element stays disabled. Disabling, or enabling
    // what is already enabled, does not get here.
    if (wantEnabled && _isForceTweenedInOnInputEnabled) {
        throw std::logic_error("Tweening a control in when it is enabled is not implemented");
    }
    SetInputEnabledImpl(wantEnabled);
    // Set after the control and before the event, so listeners read the new state.
    _isInputEnabled = wantEnabled;
    _onInputEnabledStateChanged();
}

void ScreenInputElementBase::DefaultSetInputEnabledImpl(bool wantEnabled) {
    // Without a control nothing is switched, but SetInputEnabled still records the state and fires
    // the event.
    if (const Ref<Selectable> control = _pCoreInputImpl()) control->SetInteractable(wantEnabled);
}

Ref<Selectable> ScreenButton::_pCoreInputImpl() const { return _buttonImpl; }
void ScreenButton::OnInitialiseInputElement() { _buttonImpl = GetComponent<Button>(); }

void ScreenButton::SimulatePress() {
    if (_buttonImpl) {
        // This replaces the touches that input reports instead of calling Click, so the button's
        // listeners do not run within this call.
        SimulateButtonPress::SimulateButtonPressAttempt(_buttonImpl);
    } else {
        Log::Warning(_pLogTag() + "Can not simulate press because no button implementation", this);
    }
}

void ScreenGenericInputElement::Describe(Type<ScreenGenericInputElement>& type) {
    type.Base<ScreenInputElementBase>().Field("_coreInputImpl", &ScreenGenericInputElement::_coreInputImpl);
}
