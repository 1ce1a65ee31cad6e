/*
 * Decodes Ogg Vorbis piecewise into a ring of four OpenAL buffers. The constructor fills and
 * queues them, and Refill then takes back the played ones, fills them anew and queues them again
 * until the file is drained. SoundStreamer calls Refill under its mutex, either from its thread or
 * from the caller's. That mutex also guards the list of plain stream pointers, so a stream must
 * leave the list before it is torn down.
 */
#include "engine/audio/SoundStream.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <chrono>

namespace engine {
namespace {

constexpr int BlockFrames = 8192;  // a buffer's worth; the four of a stream hold 0.74 s at 44.1 kHz
/// Well inside what the queue holds, even when every core is busy drawing.
constexpr std::chrono::milliseconds RefillPeriod{20};

stb_vorbis* Open(const std::string& file) {
    int error = 0;
    // The decoder reads from this memory without copying it, so the string has to outlive it; the
    // stream's member order sees to that.
    return stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(file.data()), static_cast<int>(file.size()),
                                  &error, nullptr);
}

}  // namespace

SoundStream::SoundStream(std::shared_ptr<AudioDevice> device, std::shared_ptr<SoundStreamer> streamer,
                         std::shared_ptr<const std::string> file, ALuint source, bool loops)
    : isLooping(loops),
      _device(std::move(device)),
      _streamer(std::move(streamer)),
      _file(std::move(file)),
      _decoder(Open(*_file), stb_vorbis_close),
      _source(source) {
    alGenBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
    // The file opened when it was loaded; should it not now, the voice ends at once.
    _isDrained = _decoder == nullptr;
    if (_decoder) {
        const stb_vorbis_info info = stb_vorbis_get_info(_decoder.get());
        _format = info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
        _frequency = static_cast<int>(info.sample_rate);
        _block.resize(size_t{BlockFrames} * info.channels);
        for (const ALuint buffer : _buffers) {
            // A file of 20000 frames that doesn't loop fills 8192, 8192 and 3616, and leaves the
            // fourth buffer unused.
            if (!Fill(buffer)) break;
        }
    }
    // Comes last, as the streamer's thread may use the decoder and the block from here on.
    _streamer->Add(*this);
}

SoundStream::~SoundStream() {
    // Once this returns no refill can touch the stream. The source must then let go of its
    // buffers, since OpenAL won't delete those in use.
    _streamer->Remove(*this);
    alSourceStop(_source);
    alSourcei(_source, AL_BUFFER, 0);
    alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
}

bool SoundStream::Fill(ALuint buffer) {
    if (_isDrained) return false;
    const int channels = _format == AL_FORMAT_MONO16 ? 1 : 2;
    int frames = 0;
    bool hasRestarted = false;
    while (frames < BlockFrames) {
        const int got = stb_vorbis_get_samples_short_interleaved(
            _decoder.get(), channels, _block.data() + frames * channels, (BlockFrames - frames) * channels);
        frames += got;
        if (got > 0) {
            hasRestarted = false;
        } else if (isLooping && !hasRestarted) {
            // A looping file of 3000 frames fills a block as 3000, 3000 and 2192. Two empty reads
            // in a row mean the file has no sound, and end the loop.
            stb_vorbis_seek_start(_decoder.get());
            hasRestarted = true;
        } else {
            _isDrained = true;
            break;
        }
    }
    if (frames == 0) return false;
    alBufferData(buffer, _format, _block.data(), frames * channels * static_cast<ALsizei>(sizeof(int16_t)), _frequency);
    alSourceQueueBuffers(_source, 1, &buffer);
    return true;
}

void SoundStream::Refill() {
    ALint played = 0;
    alGetSourcei(_source, AL_BUFFERS_PROCESSED, &played);
    bool isFed = false;
    for (; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        // Fill stands first so that it runs for every buffer, even after one has succeeded.
        isFed = Fill(buffer) || isFed;
    }
    ALint state = 0;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED && isFed) alSourcePlay(_source);  // it ran dry, and has more to say
}

bool SoundStream::HasEnded() const {
    // Drained means only that decoding is over; queued buffers may still be playing.
    if (!_isDrained) return false;
    ALint state = 0;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

void SoundStreamer::Add(SoundStream& stream) {
    const std::scoped_lock lock(_mutex);
    _streams.push_back(&stream);
    // The thread starts with the first stream, and waits for this lock before its first pass.
    if (_isThreaded && !_thread.joinable()) _thread = std::jthread([this](std::stop_token stop) { Run(stop); });
}

void SoundStreamer::Remove(SoundStream& stream) {
    const std::scoped_lock lock(_mutex);
    std::erase(_streams, &stream);
}

void SoundStreamer::Refill() {
    const std::scoped_lock lock(_mutex);
    for (SoundStream* stream : _streams) stream->Refill();
}

void SoundStreamer::Run(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    while (!stop.stop_requested()) {
        for (SoundStream* stream : _streams) stream->Refill();
        // The wait releases the mutex, which lets Add and Remove in, and a stop request ends it
        // early.
        _wake.wait_for(lock, stop, RefillPeriod, [] { return false; });
    }
}

}  // namespace engine
