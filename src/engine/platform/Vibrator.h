/// Vibration, played on the pad's rumble motors when there is one.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Event.h"

namespace engine {

/// Segments played one after another.
struct Vibration {
    std::vector<int64_t> timings;  // milliseconds
    /// 0 to 255, one for each timing. Without any, the segments are off and fully on in turn, starting with off.
    std::vector<int> amplitudes;
    int repeat = -1;  // the segment to go back to at the end; -1 plays once

    bool operator==(const Vibration&) const = default;
};

namespace Vibrator {

bool HasMotor();

/// Each of these replaces what is playing. Lists of different lengths, or a repeat outside them, throw.
void Play(Vibration vibration);
void OneShot(int64_t milliseconds, int amplitude = 255);
/// The plain default buzz.
void Vibrate();
void Cancel();

/// The strength at this moment, 0 to 255.
int Amplitude();
/// Raised for each request, with or without a motor; a cancel is an empty vibration.
Event<const Vibration&>& OnPlay();

}  // namespace Vibrator
}  // namespace engine
