/// A sound, read from a WAV or Ogg Vorbis file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class SoundData;

/// 16-bit samples, with the channels interleaved.
struct Samples {
    int rate = 44100;
    int channels = 1;
    std::vector<int16_t> values;
};

class AudioClip : public Asset {
public:
    /// Throws, naming the file, when it is missing or malformed.
    void Load(const std::filesystem::path& file);
    /// Makes it a sound computed by the program.
    void SetSamples(Samples samples);

    /// In seconds.
    float Length() const;
    int Channels() const;
    int Frequency() const;

private:
    friend class AudioSource;

    std::shared_ptr<SoundData> _data;
};

}  // namespace engine
