/*
 * Answers questions about input from the one shared InputState, which InputState::BeginFrame()
 * brings up to date, and knows which keys stand behind each button and axis. Inject() is the way
 * in: it stamps an event with a time and appends it to the state's queue, so its effect on keys
 * and touches shows only after the next BeginFrame(). The setters write to the state directly and
 * take effect at once.
 */
#include "engine/platform/Input.h"

#include "engine/base/Clock.h"
#include "engine/base/Global.h"
#include "engine/platform/InputDevices.h"
#include "engine/platform/InputState.h"

namespace engine::Input {
namespace {

constexpr float StickDeadZone = 0.2f;

InputState& State() { return Global<InputState>(); }

bool Has(const InputState::Keys& keys, Key key) {
    const auto has = [&](Key one) { return keys[static_cast<size_t>(one)]; };
    // Escape also stands for pad B and Back, so a caller that asks for Escape alone hears the pad
    // too. It works one way: asking for PadB does not see Escape.
    return has(key) || (key == Key::Escape && (has(Key::PadB) || has(Key::PadBack)));
}

std::span<const Key> ButtonKeys(std::string_view name) {
    // Cancel lists the pad keys although Has() adds them to Escape, because HeldSince() looks at
    // each key by itself and would otherwise miss them. The arrays are static because the returned
    // span points into them.
    static constexpr Key Submit[] = {Key::PadA, Key::Return}, Cancel[] = {Key::Escape, Key::PadB, Key::PadBack};
    if (name == "A" || name == "Submit") return Submit;
    if (name == "Cancel") return Cancel;
    throw std::invalid_argument(fmt::format("There is no input button named '{}'", name));
}

bool HasButton(const InputState::Keys& keys, std::string_view name) {
    return std::ranges::any_of(ButtonKeys(name), [&](Key key) { return Has(keys, key); });
}

/// The latest press among those keys that are held.
double HeldSince(std::span<const Key> keys) {
    // With Return pressed at 3.0 and PadA at 5.0, both held, this gives 5.0; once PadA is let go
    // it falls back to 3.0.
    double since = 0;
    for (const Key key : keys) {
        const auto index = static_cast<size_t>(key);
        if (State().held[index]) since = std::max(since, State().pressTimes[index]);
    }
    return since;
}

struct AxisKeys {
    std::array<Key, 3> negative, positive;
    bool isVertical;
};

const AxisKeys& KeysOfAxis(std::string_view name) {
    static constexpr AxisKeys Horizontal{
        {Key::LeftArrow, Key::A, Key::PadLeft}, {Key::RightArrow, Key::D, Key::PadRight}, false};
    static constexpr AxisKeys Vertical{
        {Key::DownArrow, Key::S, Key::PadDown}, {Key::UpArrow, Key::W, Key::PadUp}, true};
    if (name == "Horizontal") return Horizontal;
    if (name == "Vertical") return Vertical;
    throw std::invalid_argument(fmt::format("There is no input axis named '{}'", name));
}

bool HasMouseButton(const InputState::Keys& keys, int button, std::initializer_list<TouchPhase> phases) {
    if (button < 0 || button > 2) throw std::out_of_range("A mouse button is 0, 1 or 2");
    // Relies on MouseLeft, MouseRight and MouseMiddle following one another in Key.
    if (Has(keys, Key(static_cast<int>(Key::MouseLeft) + button))) return true;
    return button == 0 && State().simulateMouse && std::ranges::any_of(State().touches, [&](const Touch& touch) {
               return std::ranges::count(phases, touch.phase) > 0;
           });
}

float Axis(float stick, std::span<const Key> negative, std::span<const Key> positive) {
    // Keys win over the stick, but opposite keys cancel out to 0 and leave the stick to decide.
    const int keys = std::ranges::any_of(positive, GetKey) - std::ranges::any_of(negative, GetKey);
    if (keys != 0) return static_cast<float>(keys);
    // Rescales what lies beyond the dead zone so that the value grows from 0 without a jump: 0.2
    // gives 0, 0.6 gives 0.4 / 0.8 = 0.5, and -1 gives -1.
    return std::copysign(std::max(0.0f, std::abs(stick) - StickDeadZone) / (1 - StickDeadZone), stick);
}

}  // namespace

std::span<const Touch> Touches() { return State().touches; }
int TouchCount() { return static_cast<int>(State().touches.size()); }
Touch GetTouch(int index) { return State().touches.at(index); }

Vector2 MousePosition() { return State().mousePosition; }
Vector2 MouseScrollDelta() { return State().scroll; }

bool GetMouseButton(int button) {
    return HasMouseButton(State().held, button, {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary});
}

bool GetMouseButtonDown(int button) { return HasMouseButton(State().wentDown, button, {TouchPhase::Began}); }

void SetSimulateMouseWithTouches(bool simulate) { State().simulateMouse = simulate; }

bool GetKey(Key key) { return Has(State().held, key); }
bool GetKeyDown(Key key) { return Has(State().wentDown, key); }
const std::string& TypedText() { return State().typedText; }

float GetAxis(std::string_view name) {
    const AxisKeys& keys = KeysOfAxis(name);
    return Axis(keys.isVertical ? State().stick.y : State().stick.x, keys.negative, keys.positive);
}

double AxisPressTime(std::string_view name, int end) {
    const AxisKeys& keys = KeysOfAxis(name);
    double since = HeldSince(end > 0 ? keys.positive : keys.negative);
    // Multiplying by end makes a push towards that end positive, so one comparison serves both: a
    // stick at -0.7 with end -1 gives 0.7.
    const float stick = (keys.isVertical ? State().stick.y : State().stick.x) * static_cast<float>(end);
    if (stick > StickDeadZone) since = std::max(since, State().stickPushTimes[keys.isVertical][end > 0]);
    return since;
}

bool GetButton(std::string_view name) { return HasButton(State().held, name); }
bool GetButtonDown(std::string_view name) { return HasButton(State().wentDown, name); }

double ButtonPressTime(std::string_view name) { return HeldSince(ButtonKeys(name)); }

InputKind LastUsedKind() { return State().lastUsedKind.value_or(HasGyroscope() ? InputKind::Touch : InputKind::Keys); }

bool HasGyroscope() { return State().hasSeenTilt || Global<InputDevices>().HasTiltSensor(); }
bool IsGyroscopeEnabled() { return State().isGyroscopeEnabled; }
// A request without a sensor is dropped, not remembered, so it must be made again after the first
// TiltEvent.
void SetGyroscopeEnabled(bool enabled) { State().isGyroscopeEnabled = enabled && HasGyroscope(); }
void SetGyroscopeInterval(float seconds) { State().gyroscopeInterval = seconds; }
Vector3 Gravity() { return IsGyroscopeEnabled() ? State().gravity : Vector3::Zero(); }

void Inject(InputEvent event) {
    // Noted here and not in BeginFrame(), so that the gyroscope can be enabled right after the
    // event is injected.
    if (std::holds_alternative<TiltEvent>(event)) State().hasSeenTilt = true;
    const double time = State().deviceTime.value_or(Clock::RealSeconds());
    State().queue.push_back({std::move(event), time});
}

void InjectTap(Vector2 position, int64_t finger) {
    Inject(FingerEvent{FingerEvent::Action::Down, position, finger});
    Inject(FingerEvent{FingerEvent::Action::Up, position, finger});
}

void InjectKeyPress(Key key) {
    Inject(KeyEvent{key, true});
    Inject(KeyEvent{key, false});
}

}  // namespace engine::Input
