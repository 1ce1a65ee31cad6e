/*
 * Reads both axes, samples the four directions and then fires their events.
 */
#include "ui/input/AnalogDpad.h"

#include "engine/platform/Input.h"

AnalogDpad::AnalogDpad(std::string horzAxis, std::string vertAxis, float pressValueThreshold)
    : _horzAxis(std::move(horzAxis)), _vertAxis(std::move(vertAxis)), _pressValueThreshold(pressValueThreshold) {}

void AnalogDpad::OnUpdate() {
    const float horizontal = engine::Input::GetAxis(_horzAxis), vertical = engine::Input::GetAxis(_vertAxis);
    // With a threshold of 0.9, a vertical value of 0.95 presses up, -0.9 presses down, and 0.5
    // presses neither.
    _up.Sample(vertical >= _pressValueThreshold);
    _down.Sample(vertical <= -_pressValueThreshold);
    _left.Sample(horizontal <= -_pressValueThreshold);
    _right.Sample(horizontal >= _pressValueThreshold);
    // Runs after all four samples, so a listener sees the finished state of every direction. A
    // swing straight from right to left fires the left press before the right release.
    for (const Direction* direction : {&_up, &_down, &_left, &_right}) {
        if (direction->IsJustPressed()) direction->onJustPressed();
        if (direction->IsJustReleased()) direction->onJustReleased();
    }
}
