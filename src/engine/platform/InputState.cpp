/*
 * Builds the input that a frame sees by replaying queued events in order. BeginFrame() clears what
 * lasted one frame, ages the touches, then offers each event to the Apply() for its type; one that
 * would hide a change not yet seen is refused and goes back to the queue. The left mouse button
 * and mouse movement pass through the finger's Apply() too. touches and _fingers run in step: the
 * same index means the same finger.
 */
#include "engine/platform/InputState.h"

#include "engine/base/Clock.h"

namespace engine {
namespace {

using Action = FingerEvent::Action;

constexpr int64_t MouseFinger = std::numeric_limits<int64_t>::min();
constexpr double MultiTapSeconds = 0.4;
constexpr float MultiTapPixels = 40;

/// A stick counts as used once it is pushed well past where it rests.
constexpr float StickInUse = 0.5f;

InputKind KindOf(Key key) {
    // Relies on Key listing the keyboard first, then the mouse, then the pad.
    if (key >= Key::PadA) return InputKind::Pad;
    return key >= Key::MouseLeft ? InputKind::Touch : InputKind::Keys;
}

bool IsOver(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

}  // namespace

std::vector<WindowEvent> InputState::BeginFrame() {
    wentDown.reset();
    wentUp.reset();
    scroll = {};
    typedText.clear();
    _waitingKeys.reset();
    _waitingFingers.clear();
    AgeTouches();

    // The queue is emptied first, so refused events go back in their old order, and they keep
    // their times.
    for (const Queued& queued : std::exchange(queue, {})) {
        _applyingTime = queued.time;
        if (!std::visit([this](const auto& specific) { return Apply(specific); }, queued.event))
            queue.push_back(queued);
    }

    if (simulateMouse && !touches.empty()) mousePosition = touches.front().position;
    SampleGravity();
    return std::exchange(_windowEvents, {});
}

void InputState::AgeTouches() {
    // Backwards, because erasing shifts the elements behind.
    for (size_t i = touches.size(); i-- > 0;) {
        if (IsOver(touches[i])) {
            touches.erase(touches.begin() + i);
            _fingers.erase(_fingers.begin() + i);
        } else {
            touches[i].phase = TouchPhase::Stationary;
            touches[i].deltaPosition = {};
        }
    }
}

bool InputState::Apply(const KeyEvent& event) {
    if (event.key == Key::None) return true;
    const auto key = static_cast<size_t>(event.key);
    // Must come before the test against held: after down, up, down in one frame, the up waits, and
    // the second down would look like a repeat and be lost.
    if (_waitingKeys[key]) return false;
    if (held[key] == event.isDown) return true;  // the keyboard's own repeating

    // The left button waits when its touch does, so both change in the same frame.
    const bool mustWait =
        event.key == Key::MouseLeft
            ? !Apply(FingerEvent{event.isDown ? Action::Down : Action::Up, _realMousePosition, MouseFinger})
            : wentDown[key] || wentUp[key];
    _waitingKeys[key] = mustWait;
    if (mustWait) return false;

    held[key] = event.isDown;
    (event.isDown ? wentDown : wentUp).set(key);
    if (event.isDown) {
        pressTimes[key] = _applyingTime;
        lastUsedKind = KindOf(event.key);
    }
    return true;
}

bool InputState::Apply(const FingerEvent& event) {
    if (std::ranges::count(_waitingFingers, event.finger)) return false;
    const auto finger = std::ranges::find(_fingers, event.finger);
    if (finger == _fingers.end()) {
        if (event.action == Action::Down) {
            BeginTouch(event);
            lastUsedKind = InputKind::Touch;
        }
        return true;
    }

    Touch& touch = touches[finger - _fingers.begin()];
    const bool isUp = event.action == Action::Up;
    // A Stationary touch takes anything and a Moved one takes further moves; a new or finished one
    // makes its finger wait for the next frame.
    if (touch.phase != TouchPhase::Stationary && (touch.phase != TouchPhase::Moved || isUp)) {
        _waitingFingers.push_back(event.finger);
        return false;
    }
    if (isUp) {
        touch.phase = TouchPhase::Ended;
    } else if (event.position != touch.position) {
        touch.phase = TouchPhase::Moved;
    }
    touch.deltaPosition += event.position - touch.position;
    touch.position = event.position;
    return true;
}

void InputState::BeginTouch(const FingerEvent& event) {
    Touch touch{.position = event.position, .tapCount = 1};
    while (std::ranges::count(touches, touch.fingerId, &Touch::fingerId)) ++touch.fingerId;
    const double now = Clock::RealSeconds();
    // Each tap is measured against the one before, so three quick ones in one place count 1, 2, 3.
    // _lastTap starts with a count of 0, so the very first touch counts 1.
    if (now - _lastTapTime < MultiTapSeconds && Distance(touch.position, _lastTap.position) < MultiTapPixels) {
        touch.tapCount += _lastTap.tapCount;
    }
    _lastTap = touch;
    _lastTapTime = now;
    touches.push_back(touch);
    _fingers.push_back(event.finger);
}

bool InputState::Apply(const MouseMoveEvent& event) {
    if (!Apply(FingerEvent{Action::Move, event.position, MouseFinger})) return false;
    mousePosition = _realMousePosition = event.position;
    return true;
}

bool InputState::Apply(const WheelEvent& event) {
    scroll += event.notches;
    return true;
}

bool InputState::Apply(const StickEvent& event) {
    float& axis = event.isVertical ? stick.y : stick.x;
    const float value = std::clamp(event.value, -1.0f, 1.0f);
    // Only a push further out, or to the other side, sets the time: 0.3 to 0.6 does, 0.6 to 0.4
    // does not.
    if (value != 0 && (std::signbit(value) != std::signbit(axis) || std::abs(value) > std::abs(axis)))
        stickPushTimes[event.isVertical][value > 0] = _applyingTime;
    axis = value;
    if (std::abs(value) > StickInUse) lastUsedKind = InputKind::Pad;
    return true;
}

bool InputState::Apply(const TiltEvent& event) {
    _latestGravity = event.gravity;
    return true;
}

bool InputState::Apply(const TextEvent& event) {
    typedText += event.text;
    return true;
}

bool InputState::Apply(WindowEvent event) {
    if (event == WindowEvent::LoseFocus || event == WindowEvent::Minimise) LetGoOfEverything();
    _windowEvents.push_back(event);
    return true;
}

/// The releases will go to another window.
void InputState::LetGoOfEverything() {
    // Keys count as released now, so a real release that still arrives changes nothing.
    wentUp |= held;
    held.reset();
    stick = {};
    for (Touch& touch : touches) {
        if (!IsOver(touch)) touch.phase = TouchPhase::Canceled;
    }
}

void InputState::SampleGravity() {
    const double now = Clock::RealSeconds();
    // With an interval of 0.1 and a reading due at 1.0, taking it at 1.02 makes the next due at
    // 1.1; taking it late, at 1.3, makes that 1.35, so missed readings are not caught up.
    if (now < _gravityDue) return;
    gravity = _latestGravity;
    // Half an interval of slack, so that readings at the frame rate are not skipped through jitter.
    _gravityDue = std::max(_gravityDue, now - gyroscopeInterval / 2) + gyroscopeInterval;
}

}  // namespace engine
