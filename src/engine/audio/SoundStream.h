/// A long sound decoded as it plays, a little ahead of the speakers, and what keeps such sounds fed.
#pragma once

#include <AL/al.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct stb_vorbis;

namespace engine {

class AudioDevice;
class SoundStreamer;

/// Feeds an OpenAL source from an Ogg Vorbis file in memory, so that only a second of it is ever decoded.
class SoundStream {
public:
    /// Queues the first stretch on the source, which is then ready to play.
    SoundStream(std::shared_ptr<AudioDevice> device, std::shared_ptr<SoundStreamer> streamer,
                std::shared_ptr<const std::string> file, ALuint source, bool loops);
    SoundStream(const SoundStream&) = delete;
    ~SoundStream();

    /// Called from the streamer: replaces what the source has played, and restarts it should it have run dry.
    void Refill();
    /// True once the file has ended, without looping, and the source has played all of it.
    bool HasEnded() const;

    std::atomic<bool> isLooping = false;

private:
    /// Queues the buffer with what follows; false when nothing does.
    bool Fill(ALuint buffer);

    std::shared_ptr<AudioDevice> _device;
    std::shared_ptr<SoundStreamer> _streamer;
    std::shared_ptr<const std::string> _file;
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> _decoder;
    ALuint _source;
    ALenum _format = AL_FORMAT_STEREO16;
    int _frequency = 0;
    std::array<ALuint, 4> _buffers{};
    std::vector<int16_t> _block;
    std::atomic<bool> _isDrained = false;
};

/// Refills the playing streams: from a thread of its own for the speakers, or when asked, before each stretch of a
/// loopback mix.
class SoundStreamer {
public:
    explicit SoundStreamer(bool isThreaded) : _isThreaded(isThreaded) {}

    void Add(SoundStream& stream);
    /// Waits for a refill under way.
    void Remove(SoundStream& stream);
    void Refill();

private:
    void Run(std::stop_token stop);

    const bool _isThreaded;
    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::vector<SoundStream*> _streams;
    std::jthread _thread;  // last, so that it stops first
};

}  // namespace engine
