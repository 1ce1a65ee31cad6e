/*
 * Moves a position between 0 and 1 while a button is held or let go, and reads a value from a
 * curve at that position. AnalogButton turns press and release events into a held state and feeds
 * it to AnalogButtonCore once a frame, and the core does the timing.
 */
#include "ui/input/AnalogButton.h"

#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace TavrinEngine {

void AnalogButtonParams::Describe(Type<AnalogButtonParams>& type) {
    type.Field("_downTime", &AnalogButtonParams::_downTime)
        .Field("_downCurve", &AnalogButtonParams::_downCurve)
        .Field("_upTime", &AnalogButtonParams::_upTime)
        .Field("_upCurve", &AnalogButtonParams::_upCurve);
}

void AnalogButtonCore::SetFullyUp() {
    _buttonDown = false;
    _currTime = 0;
}

void AnalogButtonCore::Update(bool buttonDown, float dt) {
    _buttonDown = buttonDown;
    const float duration = buttonDown ? _params._pDownTime() : _params._pUpTime();
    // With a down time of 0.2 s and frames of 0.05 s the step is 0.25, so four frames go from 0 to
    // 1. A time of 0 gives a step of 1 and gets there at once.
    const float step = duration > 0 ? dt / duration : 1;
    _currTime = Clamp01(_currTime + (buttonDown ? step : -step));
}

float AnalogButtonCore::_pValue() const {
    // Press and release keep the position but switch curves, so the value can jump if the curves
    // differ there.
    return (_buttonDown ? _params._pDownCurve() : _params._pUpCurve()).Evaluate(_currTime);
}

void AnalogButton::Describe(Type<AnalogButton>& type) {
    type.Field("_params", &AnalogButton::_params)
        .Field("_oppositeButton", &AnalogButton::_oppositeButton)
        .Field("_isToggle", &AnalogButton::_isToggle)
        .Method("OnPressed", &AnalogButton::OnPressed)
        .Method("OnReleased", &AnalogButton::OnReleased);
}

void AnalogButton::OnFrame() {
    // Pressing the opposite button drops this one to 0 immediately instead of letting it ramp
    // down.
    if (_oppositeButton && _oppositeButton->_buttonDown && !_buttonDown) _core.SetFullyUp();
    _core.Update(_buttonDown, Time::Delta());
}

void AnalogButton::OnPressed() {
    // A plain button goes down; a toggle flips.
    _buttonDown = !_isToggle || !_buttonDown;
    // With no time passed this only selects the curve, unless the duration is 0, when the position
    // jumps to its end right away.
    _core.Update(_buttonDown, 0);
}

void AnalogButton::OnReleased() {
    if (_isToggle) return;
    _buttonDown = false;
    _core.Update(false, 0);
}

}  // namespace TavrinEngine
