/*
 * Opens the pads and an accelerometer, drains SDL's event queue and passes on the events it knows,
 * through Input::Inject(), in the engine's own keys, pixels and units. Poll() feeds Translate(),
 * whose helpers do the converting; the results wait in InputState's queue for BeginFrame(). During
 * Poll() the shared deviceTime carries the time of the event at hand, which Inject() puts on it.
 * Two kinds of event are acted on here instead: the full-screen keys go to Window, and pads that
 * come or go change the list that rumble is sent to.
 */
#include "engine/platform/InputDevices.h"

#include "engine/base/Clock.h"
#include "engine/base/Global.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputState.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

// Outlasts a frame at more than 10 frames a second, so a call in each frame gives an unbroken
// rumble, which ends soon after the calls do.
constexpr Uint32 RumbleMilliseconds = 100;

// Only a view: a copy shares the array, which lives as long as the global table it initialised, so
// LookUp() can take it by value.
template <class Code>
using KeyTable = std::initializer_list<std::pair<Code, Key>>;

const KeyTable<SDL_Scancode> NamedKeys = {{SDL_SCANCODE_RETURN, Key::Return},
                                          {SDL_SCANCODE_KP_ENTER, Key::Return},
                                          {SDL_SCANCODE_ESCAPE, Key::Escape},
                                          {SDL_SCANCODE_AC_BACK, Key::Escape},
                                          {SDL_SCANCODE_BACKSPACE, Key::Backspace},
                                          {SDL_SCANCODE_TAB, Key::Tab},
                                          {SDL_SCANCODE_SPACE, Key::Space},
                                          {SDL_SCANCODE_MINUS, Key::Minus},
                                          {SDL_SCANCODE_EQUALS, Key::Equals},
                                          {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket},
                                          {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
                                          {SDL_SCANCODE_GRAVE, Key::BackQuote},
                                          {SDL_SCANCODE_COMMA, Key::Comma},
                                          {SDL_SCANCODE_PERIOD, Key::Period},
                                          {SDL_SCANCODE_HOME, Key::Home},
                                          {SDL_SCANCODE_END, Key::End},
                                          {SDL_SCANCODE_PAGEUP, Key::PageUp},
                                          {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
                                          {SDL_SCANCODE_DELETE, Key::Delete},
                                          {SDL_SCANCODE_KP_PLUS, Key::KeypadPlus},
                                          {SDL_SCANCODE_KP_MINUS, Key::KeypadMinus},
                                          {SDL_SCANCODE_LEFT, Key::LeftArrow},
                                          {SDL_SCANCODE_RIGHT, Key::RightArrow},
                                          {SDL_SCANCODE_UP, Key::UpArrow},
                                          {SDL_SCANCODE_DOWN, Key::DownArrow},
                                          {SDL_SCANCODE_LSHIFT, Key::LeftShift},
                                          {SDL_SCANCODE_RSHIFT, Key::RightShift},
                                          {SDL_SCANCODE_LCTRL, Key::LeftControl},
                                          {SDL_SCANCODE_RCTRL, Key::RightControl},
                                          {SDL_SCANCODE_LALT, Key::LeftAlt},
                                          {SDL_SCANCODE_RALT, Key::RightAlt}};

const KeyTable<int> MouseButtons = {
    {SDL_BUTTON_LEFT, Key::MouseLeft}, {SDL_BUTTON_RIGHT, Key::MouseRight}, {SDL_BUTTON_MIDDLE, Key::MouseMiddle}};

const KeyTable<int> PadButtons = {{SDL_CONTROLLER_BUTTON_A, Key::PadA},
                                  {SDL_CONTROLLER_BUTTON_B, Key::PadB},
                                  {SDL_CONTROLLER_BUTTON_X, Key::PadX},
                                  {SDL_CONTROLLER_BUTTON_Y, Key::PadY},
                                  {SDL_CONTROLLER_BUTTON_BACK, Key::PadBack},
                                  {SDL_CONTROLLER_BUTTON_START, Key::PadStart},
                                  {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::PadLeftShoulder},
                                  {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::PadRightShoulder},
                                  {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::PadUp},
                                  {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::PadDown},
                                  {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::PadLeft},
                                  {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::PadRight}};

template <class Code>
Key LookUp(KeyTable<Code> table, std::type_identity_t<Code> code) {
    // type_identity_t keeps the code out of type deduction, so SDL's Uint8 button numbers convert
    // to the table's int. A code that is not listed gives Key::None, which InputState drops.
    const auto* entry = std::ranges::find(table, code, &std::pair<Code, Key>::first);
    return entry == table.end() ? Key::None : entry->second;
}

/// Keys go by their place on the keyboard, so that WASD lie together in every layout.
Key KeyAt(SDL_Scancode code) {
    const auto after = [](Key first, int offset) { return Key(static_cast<int>(first) + offset); };
    // SDL numbers A to Z, then 1 to 9, then 0 in one run, and Key must list them in the same
    // order: D is 3 places after A, and 0 is 35. F1 to F12 need the same.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_0) return after(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return after(Key::F1, code - SDL_SCANCODE_F1);
    return LookUp(NamedKeys, code);
}

/// From fractions of the window, counted from its top-left corner.
Vector2 ScreenPoint(float x, float y) { return Scale({x, 1 - y}, Screen::Size()); }

void InjectMousePosition(int x, int y) {
    // The mouse comes in window units, which need not be pixels, so it goes through fractions: x =
    // 250 in a window 1000 wide is 0.25, or 500 on a screen 2000 pixels wide. Starting at 1 keeps
    // the division defined if SDL sets no size.
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(Global<Window>().Handle(), &width, &height);
    Input::Inject(MouseMoveEvent{ScreenPoint(static_cast<float>(x) / width, static_cast<float>(y) / height)});
}

void InjectFinger(FingerEvent::Action action, const SDL_TouchFingerEvent& finger) {
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad moves the mouse
    Input::Inject(FingerEvent{action, ScreenPoint(finger.x, finger.y), finger.fingerId});
}

void InjectStick(const SDL_ControllerAxisEvent& axis) {
    // The lowest raw value, -32768, comes out just under -1, and InputState clamps it. SDL counts
    // y downwards, hence the minus sign below. Other axes are ignored.
    const float value = static_cast<float>(axis.value) / SDL_JOYSTICK_AXIS_MAX;
    if (axis.axis == SDL_CONTROLLER_AXIS_LEFTX) Input::Inject(StickEvent{false, value});
    if (axis.axis == SDL_CONTROLLER_AXIS_LEFTY) Input::Inject(StickEvent{true, -value});
}

/// The sensor gives the push against gravity, in the axes of the device held upright.
void InjectTilt(const float* reading) {
    // Upright and at rest the sensor reads about (0, 9.8, 0), which becomes (0, -1, 0): 1 g down
    // the screen.
    const Vector3 down = Vector3(reading[0], reading[1], reading[2]) / -SDL_STANDARD_GRAVITY;
    // The reading stays in the device's axes when the picture turns, so it has to be turned to
    // match. In landscape the device's right side is up: a reading of (9.8, 0, 0) makes down (-1,
    // 0, 0), which turns into (0, -1, 0).
    switch (SDL_GetDisplayOrientation(0)) {
        case SDL_ORIENTATION_LANDSCAPE: return Input::Inject(TiltEvent{{-down.y, down.x, down.z}});
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return Input::Inject(TiltEvent{{down.y, -down.x, down.z}});
        case SDL_ORIENTATION_PORTRAIT_FLIPPED: return Input::Inject(TiltEvent{{-down.x, -down.y, down.z}});
        default: return Input::Inject(TiltEvent{down});
    }
}

/// F11 and Alt+Enter, the desktop's keys for filling the screen.
bool IsFullscreenKey(const SDL_Keysym& key) {
    const bool isEnter = key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER;
    return key.scancode == SDL_SCANCODE_F11 || (isEnter && (key.mod & KMOD_ALT) != 0);
}

/// The keys go no further, so that the Enter of Alt+Enter presses nothing in the game.
void SwitchFullscreen(const SDL_KeyboardEvent& key) {
    Window& window = Global<Window>();
    // Without the check on repeat, holding the key would switch back and forth.
    if (key.type == SDL_KEYDOWN && key.repeat == 0) window.SetFullscreen(!window.IsFullscreen());
}

void InjectWindowEvent(const SDL_WindowEvent& window) {
    // Closing is not handled here, since SDL follows the closing of the last window with SDL_QUIT,
    // which Translate() turns into Close. Events not named are ignored.
    switch (window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return Input::Inject(WindowEvent::Minimise);
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return Input::Inject(WindowEvent::Restore);
        case SDL_WINDOWEVENT_FOCUS_LOST: return Input::Inject(WindowEvent::LoseFocus);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Input::Inject(WindowEvent::Restore);  // not every desktop announces it
            return Input::Inject(WindowEvent::GainFocus);
    }
}

}  // namespace

InputDevices::InputDevices() : _isOpen(Global<Window>().IsOnDesktop()) {
    if (!_isOpen) return;
    // Started one at a time, so that a failure of one leaves the other usable; the destructor
    // stops just those that started. Pads already plugged in need no search here: SDL announces
    // them with SDL_CONTROLLERDEVICEADDED.
    for (const Uint32 system : {SDL_INIT_GAMECONTROLLER, SDL_INIT_SENSOR}) {
        if (SDL_InitSubSystem(system) == 0) _startedSystems |= system;
    }
    // Goes on to the next accelerometer when one fails to open, and stops at the first that does.
    for (int i = 0; i < SDL_NumSensors() && !_tiltSensor; ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) _tiltSensor = SDL_SensorOpen(i);
    }
}

InputDevices::~InputDevices() {
    if (_tiltSensor) SDL_SensorClose(_tiltSensor);
    for (SDL_GameController* pad : _pads) SDL_GameControllerClose(pad);
    if (_startedSystems) SDL_QuitSubSystem(_startedSystems);
}

void InputDevices::Poll() {
    SDL_Event event;
    std::optional<double>& deviceTime = Global<InputState>().deviceTime;
    // With SDL's ticks at 5000 ms, an event stamped 4800 and the clock at 12.0 s, deviceTime
    // becomes 11.8.
    while (_isOpen && SDL_PollEvent(&event)) {
        // Those that arrived during a long frame happened well before this one.
        deviceTime = Clock::RealSeconds() - (SDL_GetTicks() - event.common.timestamp) / 1000.0;
        Translate(event);
    }
    // Otherwise events injected later, by a test driver for example, would carry the time of the
    // last device event.
    deviceTime.reset();
}

void InputDevices::SetRumble(float strength) {
    // A change to 0 is sent once to stop the pads, and further zeros are not: 0.5, 0, 0 sends
    // twice.
    if (std::exchange(_rumble, strength) == 0 && strength == 0) return;
    // strength must stay within 0 to 1: 1 gives 65535, the most that a Uint16 holds.
    const auto speed = static_cast<Uint16>(strength * SDL_MAX_UINT16);
    for (SDL_GameController* pad : _pads) SDL_GameControllerRumble(pad, speed, speed, RumbleMilliseconds);
}

bool InputDevices::HasRumble() const { return std::ranges::any_of(_pads, SDL_GameControllerHasRumble); }

void InputDevices::Translate(const SDL_Event& event) {
    using Input::Inject;
    switch (event.type) {
        case SDL_QUIT: return Inject(WindowEvent::Close);
        case SDL_APP_WILLENTERBACKGROUND: return Inject(WindowEvent::Minimise);
        case SDL_APP_DIDENTERFOREGROUND: return Inject(WindowEvent::Restore);
        case SDL_WINDOWEVENT: return InjectWindowEvent(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (IsFullscreenKey(event.key.keysym)) return SwitchFullscreen(event.key);
            return Inject(KeyEvent{KeyAt(event.key.keysym.scancode), event.type == SDL_KEYDOWN});
        case SDL_TEXTINPUT: return Inject(TextEvent{event.text.text});
        case SDL_MOUSEMOTION: return InjectMousePosition(event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The position goes first because InputState begins the mouse's touch where it last
            // knew the mouse to be.
            InjectMousePosition(event.button.x, event.button.y);
            return Inject(KeyEvent{LookUp(MouseButtons, event.button.button), event.button.state == SDL_PRESSED});
        case SDL_MOUSEWHEEL: return Inject(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN: return InjectFinger(FingerEvent::Action::Down, event.tfinger);
        case SDL_FINGERMOTION: return InjectFinger(FingerEvent::Action::Move, event.tfinger);
        case SDL_FINGERUP: return InjectFinger(FingerEvent::Action::Up, event.tfinger);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return Inject(KeyEvent{LookUp(PadButtons, event.cbutton.button), event.cbutton.state == SDL_PRESSED});
        case SDL_CONTROLLERAXISMOTION: return InjectStick(event.caxis);
        case SDL_CONTROLLERDEVICEADDED:
            // For an added pad, which is a device index; for a removed one it is an instance id,
            // so the two must not be mixed. A pad that fails to open is not listed.
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) _pads.push_back(pad);
            return;
        case SDL_CONTROLLERDEVICEREMOVED: return RemovePad(event.cdevice.which);
        case SDL_SENSORUPDATE: return InjectTilt(event.sensor.data);
    }
}

void InputDevices::RemovePad(SDL_JoystickID id) {
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(id);
    // An id with no open pad gives null, which is not in _pads, so nothing is closed.
    if (std::erase(_pads, pad)) SDL_GameControllerClose(pad);
}

}  // namespace engine
