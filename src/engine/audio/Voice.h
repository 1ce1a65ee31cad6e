/// One playing of a clip: it keeps the time, and drives an OpenAL source when there is a device.
#pragma once

#include <memory>
#include <optional>

namespace engine {

class AudioClip;
class AudioSource;
class SoundBuffer;
class SoundStream;

class Voice {
public:
    /// Starts to sound at once, with the source's settings.
    Voice(const AudioClip& clip, const AudioSource& source);
    Voice(const Voice&) = delete;
    ~Voice();

    /// Takes up the source's settings and place; the time since the last call gives its speed.
    void Follow(const AudioSource& source, double seconds);
    /// Gives false once the clip has ended.
    bool Advance(double seconds);
    double Position() const { return _position; }

private:
    float DopplerShift(const AudioSource& source, float distance, double seconds);
    void SetPan(float pan);

    std::shared_ptr<const SoundBuffer> _buffer;
    unsigned _output = 0;                  // the OpenAL source; 0 when silent
    std::unique_ptr<SoundStream> _stream;  // feeds the source, in place of a buffer
    double _length;                        // seconds, as is the position
    double _position = 0;
    float _pitch = 1;
    bool _isLooping = false;
    std::optional<float> _lastDistance;
};

}  // namespace engine
