/// A sound, read from a WAV or Ogg Vorbis file or computed by the program. An Ogg file stays encoded, and is decoded
/// as it plays: it is there for music, which would take ten times the memory as samples.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

class SoundBuffer;
struct ResourceFile;

class AudioClip : public Asset {
public:
    /// Throws, naming the file, when it is malformed.
    static std::unique_ptr<AudioClip> Load(const ResourceFile& file);
    /// From 16-bit samples of one channel, or of two interleaved.
    AudioClip(std::span<const int16_t> samples, int channels, int frequency);

    /// In seconds.
    float Length() const { return static_cast<float>(_frames) / _frequency; }
    int Channels() const { return _channels; }
    size_t MemorySize() const override { return _file ? _file->size() : _frames * _channels * sizeof(int16_t); }

private:
    friend class Voice;

    static std::unique_ptr<AudioClip> FromWav(const std::string& bytes);
    static std::unique_ptr<AudioClip> FromOgg(std::string bytes);

    int _channels;
    int _frequency;
    size_t _frames = 0;
    std::shared_ptr<const SoundBuffer> _buffer;  // none without a sound device, nor for a file that streams
    std::shared_ptr<const std::string> _file;    // what streams, with a sound device
};

}  // namespace engine
