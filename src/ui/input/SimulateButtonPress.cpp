/*
 * Presses a button either by faking a touch through OverridableInput or by calling Click directly.
 * The faked touch begins on its first read and ends on its second, when both overrides are
 * removed.
 */
#include "ui/input/SimulateButtonPress.h"

#include "core/extensions/UiExtensions.h"
#include "engine/base/Log.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/controls/Button.h"
#include "ui/input/OverridableInput.h"

using namespace engine;

void SimulateButtonPress::SimulateButtonPressAttempt(Ref<Button> button) {
    const Ref<OverridableInput> input = OverridableInput::_pInstance();
    if (!input) {
        Log::Error("[SimulateButtonPress] Cannot simulate button press without OverridableInput");
        return;
    }
    // Measured once, so the touch stays put if the button moves.
    const Vector2 middle = Extensions::GetScreenSpaceRect(RectTransform::Of(button->Owner())).Center();
    input->_pGetTouchCountOverride([] { return 1; });
    // The count is shared through a pointer because GetTouch calls a copy of this function each
    // time; a counter held by value would start again.
    input->_pGetTouchOverride([input, middle, reads = std::make_shared<int>(0)](int) {
        Touch touch{.fingerId = 1, .phase = TouchPhase::Began, .position = middle};
        if (++*reads > 1) {
            input->_pGetTouchCountOverride(nullptr);
            input->_pGetTouchOverride(nullptr);
            touch.phase = TouchPhase::Ended;
        }
        return touch;
    });
}

void SimulateButtonPress::SimulateButtonPressSuccess(Ref<Button> button) { button->Click(); }
