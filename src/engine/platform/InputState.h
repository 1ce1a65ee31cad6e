/// Turns the queue of raw events into the state that one frame sees.
#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Input.h"

namespace engine {

/// Reached through Global<InputState>(); Input is its public face.
class InputState {
public:
    using Keys = std::bitset<static_cast<size_t>(Key::PadRight) + 1>;

    /// Applies the queue, but leaves in it whatever would hide a press, a drag or a release from this frame.
    /// Gives the window events, for the caller to act on once the state is whole.
    std::vector<WindowEvent> BeginFrame();

    /// Each with the moment at which it happened, in the clock's real seconds.
    struct Queued {
        InputEvent event;
        double time = 0;
    };
    std::vector<Queued> queue;
    /// When the device's event that is being injected now happened. Without it, an event is stamped as it is injected.
    std::optional<double> deviceTime;

    Keys held;
    Keys wentDown;
    Keys wentUp;
    std::vector<Touch> touches;
    Vector2 mousePosition;
    Vector2 scroll;
    Vector2 stick;
    std::string typedText;
    bool simulateMouse = true;
    std::optional<InputKind> lastUsedKind;
    /// When each key last went down, in the clock's real seconds.
    std::array<double, Keys().size()> pressTimes{};
    /// When the stick was last pushed further out along x and y, towards the negative end and the positive one.
    std::array<std::array<double, 2>, 2> stickPushTimes{};

    bool hasSeenTilt = false;
    bool isGyroscopeEnabled = false;
    float gyroscopeInterval = 0;
    Vector3 gravity;

private:
    /// Each gives false when the event has to wait for the next frame.
    bool Apply(const KeyEvent& event);
    bool Apply(const FingerEvent& event);
    bool Apply(const MouseMoveEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const StickEvent& event);
    bool Apply(const TiltEvent& event);
    bool Apply(const TextEvent& event);
    bool Apply(WindowEvent event);

    void AgeTouches();
    void BeginTouch(const FingerEvent& event);
    void LetGoOfEverything();
    void SampleGravity();

    std::vector<int64_t> _fingers;  // whose each touch is
    /// Keys and fingers with an event waiting, behind which their later events must wait too.
    Keys _waitingKeys;
    std::vector<int64_t> _waitingFingers;
    std::vector<WindowEvent> _windowEvents;
    Vector2 _realMousePosition;
    Vector3 _latestGravity;
    double _gravityDue = 0;  // seconds of real time, as is the next
    double _lastTapTime = 0;
    double _applyingTime = 0;  // of the event being applied
    Touch _lastTap;
};

}  // namespace engine
