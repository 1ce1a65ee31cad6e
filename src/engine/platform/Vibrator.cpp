/*
 * Plays one vibration at a time by working out its strength from the time since it began. Play
 * stores the pattern and start time, Amplitude computes the strength from them on demand, and
 * UpdateVibrator scales it to 0 to 1 for the motors, at once in Play and then in each frame's
 * input step.
 */
#include "engine/platform/Vibrator.h"

#include <numeric>

#include "engine/base/Clock.h"
#include "engine/base/Global.h"
#include "engine/platform/InputDevices.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

constexpr int FullAmplitude = 255;
constexpr int64_t DefaultMilliseconds = 400;

struct VibratorState {
    Vibration playing;
    double startTime = 0;  // seconds of real time
    Event<const Vibration&> onPlay;
};

int AmplitudeAt(const Vibration& vibration, int64_t milliseconds) {
    const auto& timings = vibration.timings;
    const int64_t total = std::accumulate(timings.begin(), timings.end(), int64_t{0});
    // Past the end, a repeating pattern is folded back into its loop. With timings 100, 200, 300
    // and repeat 1, total is 600 and lap is 500, so 1200 becomes 600 - 500 + 600 % 500 = 200,
    // which falls in segment 1. A lap of zero is not folded, as the remainder would divide by
    // zero.
    if (milliseconds >= total && vibration.repeat >= 0) {
        const int64_t lap = std::accumulate(timings.begin() + vibration.repeat, timings.end(), int64_t{0});
        if (lap > 0) milliseconds = total - lap + (milliseconds - total) % lap;
    }
    for (size_t i = 0; i < timings.size(); ++i) {
        milliseconds -= timings[i];
        if (milliseconds >= 0) continue;
        if (vibration.amplitudes.empty()) return i % 2 == 1 ? FullAmplitude : 0;
        return std::clamp(vibration.amplitudes[i], 0, FullAmplitude);
    }
    return 0;
}

}  // namespace

void Platform::UpdateVibrator() {
    Global<InputDevices>().SetRumble(static_cast<float>(Vibrator::Amplitude()) / FullAmplitude);
}

namespace Vibrator {

bool HasMotor() { return Global<InputDevices>().HasRumble(); }

void Play(Vibration vibration) {
    const bool isPaired = vibration.amplitudes.empty() || vibration.amplitudes.size() == vibration.timings.size();
    // A negative repeat passes and means play once. An empty vibration without a repeat passes
    // too, which is what Cancel sends.
    if (!isPaired || vibration.repeat >= std::ssize(vibration.timings)) {
        throw std::invalid_argument("A vibration needs one amplitude for each timing, and a repeat among them");
    }
    VibratorState& state = Global<VibratorState>();
    state.playing = vibration;
    state.startTime = Clock::RealSeconds();
    Platform::UpdateVibrator();
    state.onPlay(vibration);
}

void OneShot(int64_t milliseconds, int amplitude) { Play({{milliseconds}, {amplitude}}); }
void Vibrate() { OneShot(DefaultMilliseconds); }
void Cancel() { Play({}); }

int Amplitude() {
    const VibratorState& state = Global<VibratorState>();
    return AmplitudeAt(state.playing, std::llround((Clock::RealSeconds() - state.startTime) * 1000));
}

Event<const Vibration&>& OnPlay() { return Global<VibratorState>().onPlay; }

}  // namespace Vibrator
}  // namespace engine
