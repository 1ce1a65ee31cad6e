/// Turns two analog axes into four buttons.
#pragma once

#include <string>

#include "engine/base/Event.h"

// Each direction offers the same five members: whether it is held, whether it was pressed or
// released in the latest update, and an event for each of those two changes. The flags suit code
// that polls after OnUpdate, the events code that listens.
class AnalogDpad {
public:
    static constexpr char HORZ_AXIS_DEFAULT[] = "Horizontal";
    static constexpr char VERT_AXIS_DEFAULT[] = "Vertical";
    static constexpr float PRESS_VALUE_THRESHOLD_DEFAULT = 0.9f;

    // The threshold must be above 0: at 0, a resting axis would press both of its directions at
    // once.
    explicit AnalogDpad(std::string horzAxis = HORZ_AXIS_DEFAULT, std::string vertAxis = VERT_AXIS_DEFAULT,
                        float pressValueThreshold = PRESS_VALUE_THRESHOLD_DEFAULT);

    /// Call it once a frame.
    void OnUpdate();

    bool _pIsPressedUp() const { return _up.isPressed; }
    // Stays true until the next OnUpdate, then turns false even if the direction is still held.
    bool _pIsJustPressedUp() const { return _up.IsJustPressed(); }
    bool _pIsJustReleasedUp() const { return _up.IsJustReleased(); }
    engine::Event<>& _pOnJustPressedUp() { return _up.onJustPressed; }
    engine::Event<>& _pOnJustReleasedUp() { return _up.onJustReleased; }

    bool _pIsPressedDown() const { return _down.isPressed; }
    bool _pIsJustPressedDown() const { return _down.IsJustPressed(); }
    bool _pIsJustReleasedDown() const { return _down.IsJustReleased(); }
    engine::Event<>& _pOnJustPressedDown() { return _down.onJustPressed; }
    engine::Event<>& _pOnJustReleasedDown() { return _down.onJustReleased; }

    bool _pIsPressedLeft() const { return _left.isPressed; }
    bool _pIsJustPressedLeft() const { return _left.IsJustPressed(); }
    bool _pIsJustReleasedLeft() const { return _left.IsJustReleased(); }
    engine::Event<>& _pOnJustPressedLeft() { return _left.onJustPressed; }
    engine::Event<>& _pOnJustReleasedLeft() { return _left.onJustReleased; }

    bool _pIsPressedRight() const { return _right.isPressed; }
    bool _pIsJustPressedRight() const { return _right.IsJustPressed(); }
    bool _pIsJustReleasedRight() const { return _right.IsJustReleased(); }
    engine::Event<>& _pOnJustPressedRight() { return _right.onJustPressed; }
    engine::Event<>& _pOnJustReleasedRight() { return _right.onJustReleased; }

private:
    // One direction's state, kept as its two latest samples; a change is found by comparing them.
    struct Direction {
        // Moves the current sample into wasPressed. Sampling false, true, true gives a press on
        // the second sample only, which is why a second update in the same frame would wipe out
        // the change before others read it.
        void Sample(bool isPressedNow) { wasPressed = std::exchange(isPressed, isPressedNow); }
        bool IsJustPressed() const { return isPressed && !wasPressed; }
        bool IsJustReleased() const { return !isPressed && wasPressed; }

        bool isPressed = false;
        bool wasPressed = false;
        engine::Event<> onJustPressed;
        engine::Event<> onJustReleased;
    };

    std::string _horzAxis;
    std::string _vertAxis;
    float _pressValueThreshold;
    Direction _up, _down, _left, _right;
};
