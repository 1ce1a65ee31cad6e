/// A control that acts when it is clicked, and tells when it is held.
#pragma once

#include "engine/base/Event.h"
#include "engine/gui/controls/Selectable.h"
#include "engine/gui/input/Actions.h"

namespace engine {

class Button : public Selectable {
public:
    static void Describe(Type<Button>& type);

    /// Listeners are called after the actions bound in data.
    Event<>& OnClick() { return _onClick; }
    /// Runs those actions and listeners, whatever the button's state.
    void Click();

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnPressChanged(bool isPressed) override;

    Actions _clickActions;
    Actions _downActions;
    Actions _upActions;
    Event<> _onClick;
};

}  // namespace engine
