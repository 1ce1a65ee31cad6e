/// A control that takes input unless some source asks for it not to; and its two kinds.
#pragma once

#include <functional>
#include <string>

#include "ui/elements/ScreenElementBase.h"

namespace engine {
class Button;
class Selectable;
}  // namespace engine

// A subclass supplies the control through _pCoreInputImpl and may look it up in
// OnInitialiseInputElement. The enabled state starts as true and is not read from the control, so
// a control that starts out not interactable is left alone until the first change.
class ScreenInputElementBase : public ScreenElementBase {
public:
    static void Describe(engine::Type<ScreenInputElementBase>& type);

    bool _pIsAllowAnonymousInputDisable() const { return _isAllowAnonymousInputDisable; }
    void _pIsAllowAnonymousInputDisable(bool isAllowed) { _isAllowAnonymousInputDisable = isAllowed; }
    bool _pIsForceTweenedInOnInputEnabled() const { return _isForceTweenedInOnInputEnabled; }
    void _pIsForceTweenedInOnInputEnabled(bool isForced) { _isForceTweenedInOnInputEnabled = isForced; }
    bool _pIsInputEnabled() const { return _isInputEnabled; }
    // The element's own wish, which can be true while another source keeps input disabled;
    // _pIsInputEnabled gives the outcome.
    bool _pWantInputEnabledSelf() const { return _wantInputEnabledSelf; }
    void _pWantInputEnabledSelf(bool wantEnabled);
    engine::Event<>& _pOnInputEnabledStateChanged() { return _onInputEnabledStateChanged; }

    // The source identifies the request, so withdraw it with the same source that made it.
    void RequestInputEnabled(bool wantRequest, engine::Ref<engine::Object> source, int priority, bool wantEnabled);
    void RequestDisableInput(bool wantDisable, engine::Ref<engine::Object> context);
    /// Outranks every RequestDisableInput.
    void DemandEnableInput(bool wantDemandEnable, engine::Ref<engine::Object> context);
    void DebugForEachInputEnabledRequest(
        const std::function<void(engine::Ref<engine::Object>, int, bool)>& action) const;
    // Sets the state directly and leaves no request behind; callers with a reason to disable input
    // should use the request methods.
    void SetInputEnabled(bool wantEnabled);
    bool IsInputEnabled() const { return _isInputEnabled; }

protected:
    // A subclass that overrides this instead of OnInitialiseInputElement must still call it, or
    // _isInputEnabledRequests stays empty and the next request dereferences an empty optional.
    void OnInitialiseElement() override { InitialiseInputElement(); }
    // May be null, in which case DefaultSetInputEnabledImpl does nothing.
    virtual engine::Ref<engine::Selectable> _pCoreInputImpl() const = 0;
    virtual void OnInitialiseInputElement() {}
    // An override can do extra work and still call DefaultSetInputEnabledImpl for the usual
    // switch.
    virtual void SetInputEnabledImpl(bool wantEnabled) { DefaultSetInputEnabledImpl(wantEnabled); }
    void DefaultSetInputEnabledImpl(bool wantEnabled);

private:
    void InitialiseInputElement();

    bool _isAllowAnonymousInputDisable = false;
    bool _isForceTweenedInOnInputEnabled = false;
    std::optional<BooleanStateRequests> _isInputEnabledRequests;
    bool _wantInputEnabledSelf = true;
    bool _isInputEnabled = true;
    engine::Event<> _onInputEnabledStateChanged;
};

// Finds the Button on its own object during initialisation, so _pButtonImpl is null before that
// and remains null if there is none.
class ScreenButton : public ScreenInputElementBase {
public:
    engine::Ref<engine::Button> _pButtonImpl() const { return _buttonImpl; }
    std::string _pLogTag() const { return "[ScreenButton:" + Owner()->Name() + "] "; }
    void SimulatePress();

private:
    engine::Ref<engine::Selectable> _pCoreInputImpl() const override;
    void OnInitialiseInputElement() override;

    engine::Ref<engine::Button> _buttonImpl;
};

// Wraps a control that is handed to it or set through reflection, and does not search for one.
class ScreenGenericInputElement : public ScreenInputElementBase {
public:
    static void Describe(engine::Type<ScreenGenericInputElement>& type);

    void SetCoreInputImpl(engine::Ref<engine::Selectable> control) { _coreInputImpl = control; }

private:
    engine::Ref<engine::Selectable> _pCoreInputImpl() const override { return _coreInputImpl; }

    engine::Ref<engine::Selectable> _coreInputImpl;
};
