/// Owns the sound device and advances the playing sources each frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Global.h"
#include "engine/math/Vector.h"

namespace engine {

class AudioDevice;
class AudioListener;
class AudioSource;
class SoundStreamer;

/// Reached through Global<AudioSystem>().
class AudioSystem : public Object {
public:
    AudioSystem();

    /// None when running silently.
    const std::shared_ptr<AudioDevice>& Device() const { return _device; }
    const std::shared_ptr<SoundStreamer>& Streamer() const { return _streamer; }
    /// A point of the world in the listener's axes.
    Vector3 FromListener(Vector3 point) const;

    std::vector<Ref<AudioSource>> playing;
    std::vector<Ref<AudioListener>> listeners;
    float volume = 1;
    std::vector<float> recording;

private:
    void Update();
    void Record(double seconds);

    std::shared_ptr<AudioDevice> _device;
    std::shared_ptr<SoundStreamer> _streamer;
    double _lastTime;           // seconds of real time
    double _unmixedFrames = 0;  // the fraction left over from the last frame
};

}  // namespace engine
