/// The sound output as a whole.
#pragma once

#include <vector>

namespace engine {
namespace Audio {

constexpr int MixRate = 44100;

/// False when headless, and when the machine has no sound device.
bool HasDevice();

/// With AudioKind::Loopback each frame mixes its own length of sound. This gives what was mixed since the last call,
/// left and right interleaved at MixRate; of a longer stretch, the last minute.
std::vector<float> TakeRecording();

/// True while a device that a quit stopped waiting for is still closing, which may go on after the engine has gone. The
/// sound library's own teardown at exit must not run meanwhile: it would pull the device from under the driver.
bool IsDeviceStillClosing();

}  // namespace Audio
}  // namespace engine
