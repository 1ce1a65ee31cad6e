/// Raw input, as devices and test drivers deliver it. Positions are pixels from the screen's bottom-left corner.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/math/Vector.h"
#include "engine/platform/Key.h"

namespace engine {

/// A key, mouse button or pad button went down or up.
struct KeyEvent {
    Key key = Key::None;
    bool isDown = false;
};

struct FingerEvent {
    enum class Action { Down, Move, Up };

    Action action = Action::Down;
    Vector2 position;
    int64_t finger = 0;  // any number that tells this finger from the others on the screen
};

struct MouseMoveEvent {
    Vector2 position;
};

struct WheelEvent {
    Vector2 notches;  // y is positive away from the user
};

/// The pad's left stick moved along one axis, to a value in [-1, 1]; right and up are positive.
struct StickEvent {
    bool isVertical = false;
    float value = 0;
};

struct TiltEvent {
    Vector3 gravity;  // in g; x points right and y up the screen
};

struct TextEvent {
    std::string text;
};

/// Something happened to the application's window.
enum class WindowEvent { Close, Minimise, Restore, LoseFocus, GainFocus };

using InputEvent =
    std::variant<KeyEvent, FingerEvent, MouseMoveEvent, WheelEvent, StickEvent, TiltEvent, TextEvent, WindowEvent>;

}  // namespace engine
