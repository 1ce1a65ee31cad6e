/*
 * Runs the bound actions and then the listeners when an accepted click arrives, and other actions
 * as the press begins and ends.
 */
#include "engine/gui/controls/Button.h"

#include "engine/reflection/Type.h"

namespace engine {

void Button::Describe(Type<Button>& type) {
    type.Base<Selectable>()
        .Field("onClick", &Button::_clickActions)
        .Field("onDown", &Button::_downActions)
        .Field("onUp", &Button::_upActions);
}

void Button::Click() {
    // Copied first, since an action may change the listeners or destroy the button.
    const Event<> listeners = _onClick;
    _clickActions();
    listeners();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput()) Click();
}

void Button::OnPressChanged(bool isPressed) { (isPressed ? _downActions : _upActions)(); }

}  // namespace engine
