/// The state of touches, mouse, keys, pad and tilt, constant through a frame.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/platform/InputEvent.h"

namespace engine {

ENGINE_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled);
/// The keyboard, a pad, or the pointer: fingers and the mouse's buttons.
ENGINE_ENUM(InputKind, Keys, Pad, Touch);

struct Touch {
    int fingerId = 0;  // the lowest number that was free when it began
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;  // pixels from the bottom-left corner
    Vector2 deltaPosition;
    int tapCount = 0;
};

/// A press is always seen for at least one frame: a release that arrives with it waits for the next.
namespace Input {

/// Oldest first. The left mouse button makes a touch too, so code that reads touches needs nothing else.
std::span<const Touch> Touches();
int TouchCount();
/// Throws for an index out of range.
Touch GetTouch(int index);

/// The pointer: the mouse, or the oldest finger.
Vector2 MousePosition();
Vector2 MouseScrollDelta();
/// Button 0 is left, 1 right, 2 middle. Button 0 is held while any finger is down, and goes down with each new one.
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
/// Whether fingers act as the mouse. On by default.
void SetSimulateMouseWithTouches(bool simulate);

bool GetKey(Key key);
/// True in the one frame in which it went down; a held key does not repeat.
bool GetKeyDown(Key key);
/// What was typed in this frame, in UTF-8.
const std::string& TypedText();

/// "Horizontal" or "Vertical", in [-1, 1]: arrows, WASD, d-pad and left stick. Another name throws.
float GetAxis(std::string_view name);
/// "A" and "Submit" (pad A or Return), or "Cancel" (Escape). Another name throws.
bool GetButton(std::string_view name);
bool GetButtonDown(std::string_view name);

/// What the player pressed, pushed or touched last. Before anything, touch where there is a tilt sensor, else keys.
InputKind LastUsedKind();

/// When the press that holds the button down was made, in the clock's real seconds; 0 while it is up. A press made
/// during a long frame is seen in the next one, so this may be earlier than that frame began.
double ButtonPressTime(std::string_view name);
/// When the axis was last pushed towards that end, 1 or -1, by a key held there or by the stick, as above; 0 while
/// nothing pushes it there.
double AxisPressTime(std::string_view name, int end);

/// True when the device has a tilt sensor, or from the moment a TiltEvent is injected.
bool HasGyroscope();
/// Off at first, and always without a sensor.
bool IsGyroscopeEnabled();
void SetGyroscopeEnabled(bool enabled);
/// The least time between two readings, in seconds.
void SetGyroscopeInterval(float seconds);
/// In g, x right and y up the screen; zero while the gyroscope is off.
Vector3 Gravity();

/// Queues an event for the next frame. Real devices come through here too.
void Inject(InputEvent event);
/// Queues a finger's press and release, which take two frames.
void InjectTap(Vector2 position, int64_t finger = 0);
/// Queues a key's press and release, which take two frames.
void InjectKeyPress(Key key);

}  // namespace Input
}  // namespace engine
