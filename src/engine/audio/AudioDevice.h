/// The OpenAL device and context, and the sample buffers that live on it.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <span>

#include "engine/base/Options.h"

namespace engine {

/// Shared by its buffers, so that it closes after the last of them.
class AudioDevice {
public:
    /// None for AudioKind::None, and when the machine has no such device.
    static std::shared_ptr<AudioDevice> Open(AudioKind kind);
    AudioDevice(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {}
    AudioDevice(const AudioDevice&) = delete;
    /// Waits for the driver to close only so long.
    ~AudioDevice();

    /// Speakers only: holds every sound where it is.
    void SetPaused(bool isPaused);
    /// Loopback only: fills the span with the next stretch of the stereo mix.
    void Mix(std::span<float> samples);

private:
    ALCdevice* _device;
    ALCcontext* _context;
};

class SoundBuffer {
public:
    SoundBuffer(std::shared_ptr<AudioDevice> device, std::span<const int16_t> samples, int channels, int frequency);
    SoundBuffer(const SoundBuffer&) = delete;
    ~SoundBuffer() { alDeleteBuffers(1, &_id); }

    ALuint Id() const { return _id; }

private:
    std::shared_ptr<AudioDevice> _device;
    ALuint _id = 0;
};

}  // namespace engine
