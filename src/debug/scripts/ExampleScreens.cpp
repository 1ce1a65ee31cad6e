/*
 * Lets focus navigation be tried from the keyboard. Arrow keys ask ScreenElementLinks to move the
 * focus, and its change event drives the button highlight here. The input and the highlight have
 * separate switches, so either can be tried alone.
 */
#include "debug/scripts/ExampleScreens.h"

#include "engine/gui/Graphic.h"
#include "engine/gui/controls/Button.h"
#include "engine/platform/Input.h"
#include "engine/reflection/Type.h"
#include "ui/input/SimulateButtonPress.h"

using namespace engine;
using TestScreen = ScreenElementLinksTestScreen;

namespace {

constexpr std::pair<Key, Vector2> ARROWS[] = {{Key::UpArrow, Vector2::Up()},
                                              {Key::DownArrow, Vector2::Down()},
                                              {Key::LeftArrow, Vector2::Left()},
                                              {Key::RightArrow, Vector2::Right()}};

// Null for a missing widget, so callers can pass an absent focus and test only the result.
Ref<Button> ButtonOf(Ref<Graphic> widget) { return widget ? widget->GetComponent<Button>() : nullptr; }

}  // namespace

void TestScreen::Describe(Type<TestScreen>& type) {
    type.Base<ScreenBase>()
        .Field("_enableHighlight", &TestScreen::_enableHighlight)
        .Field("_enableInput", &TestScreen::_enableInput);
}

void TestScreen::OnWake() {
    ScreenBase::OnWake();
    ScreenElementLinks::_pOnFocusElementChanged().Add(this, &TestScreen::OnFocusElementChanged);
}

void TestScreen::OnFocusElementChanged(Ref<Graphic> oldFocus, Ref<Graphic> newFocus) {
    if (!_enableHighlight) return;
    if (const auto button = ButtonOf(oldFocus)) button->OnDeselect();
    if (const auto button = ButtonOf(newFocus)) button->OnSelect();
}

void TestScreen::OnFrame() {
    ScreenBase::OnFrame();
    if (!_enableInput) return;
    for (const auto& [key, direction] : ARROWS) {
        // The first arrow in table order wins, so two pressed in one frame move the focus once,
        // and the space bar is then ignored.
        if (Input::GetKeyDown(key)) return ScreenElementLinks::ChangeFocus(direction);
    }
    if (!Input::GetKeyDown(Key::Space)) return;
    if (const auto button = ButtonOf(ScreenElementLinks::_pFocusElement()))
        SimulateButtonPress::SimulateButtonPressAttempt(button);
}
