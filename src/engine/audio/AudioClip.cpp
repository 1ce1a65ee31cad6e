/*
 * Turns WAV files, Ogg files and plain samples into clips. Load chooses the decoder by extension
 * and puts the path in front of its errors. WAV data becomes 16-bit samples that the constructor
 * copies into a SoundBuffer, while an Ogg clip keeps its encoded bytes in _file. Without a sound
 * device neither is kept, but length and channel count still hold.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

AudioClip::AudioClip(std::span<const int16_t> samples, int channels, int frequency)
    : _channels(channels), _frequency(frequency) {
    if (channels < 1 || channels > 2 || frequency <= 0) throw std::runtime_error("it must be mono or stereo");
    // Counts whole frames only: 5 stereo samples make 2 frames, and the fifth is left out of the
    // buffer.
    _frames = samples.size() / channels;
    if (const auto& device = Global<AudioSystem>().Device(); device && _frames > 0) {
        _buffer = std::make_shared<SoundBuffer>(device, samples.first(_frames * channels), channels, frequency);
    }
}

std::unique_ptr<AudioClip> AudioClip::Load(const ResourceFile& file) {
    // Outside the try, as its own error already names the file.
    std::string bytes = file.ReadAll();
    try {
        return file.path.extension() == ".ogg" ? FromOgg(std::move(bytes)) : FromWav(bytes);
    } catch (const std::runtime_error& error) {
        throw DataError(fmt::format("{}: not a usable sound: {}", file.path.string(), error.what()));
    }
}

std::unique_ptr<AudioClip> AudioClip::FromWav(const std::string& bytes) {
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 size = 0;
    // The 1 has SDL close the memory stream, on failure too.
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &data, &size)) {
        throw std::runtime_error(SDL_GetError());
    }
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, SDL_FreeWAV);

    SDL_AudioCVT conversion;
    // Channels and rate are the same on both sides, so only the sample format changes. A result of
    // 0 means there is nothing to convert, which is no error.
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS, format.channels,
                          format.freq) < 0) {
        throw std::runtime_error(SDL_GetError());
    }
    // The conversion works in place and needs room for its largest stage. 1000 bytes of 8-bit
    // sound with a len_mult of 2 need 2000 bytes, or 1000 samples; the extra one covers an odd
    // byte.
    std::vector<int16_t> samples(size_t{size} * conversion.len_mult / sizeof(int16_t) + 1);
    conversion.buf = reinterpret_cast<Uint8*>(samples.data());
    conversion.len = static_cast<int>(size);
    std::copy_n(data, size, conversion.buf);
    SDL_ConvertAudio(&conversion);
    // len_cvt is the converted size in bytes, so this cuts off the spare room.
    samples.resize(conversion.len_cvt / sizeof(int16_t));
    return std::make_unique<AudioClip>(samples, format.channels, format.freq);
}

std::unique_ptr<AudioClip> AudioClip::FromOgg(std::string bytes) {
    int error = 0;
    const std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)> stream(
        stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                               &error, nullptr),
        stb_vorbis_close);
    if (!stream) throw std::runtime_error(fmt::format("Vorbis error {}", error));
    const stb_vorbis_info info = stb_vorbis_get_info(stream.get());
    auto clip =
        std::make_unique<AudioClip>(std::span<const int16_t>(), info.channels, static_cast<int>(info.sample_rate));
    // The empty span left the length at 0 and made no buffer, so the length comes from the stream.
    clip->_frames = stb_vorbis_stream_length_in_samples(stream.get());
    if (clip->_frames == 0) throw std::runtime_error("it holds no samples");
    // The decoder reads straight from bytes, so they move away only after its last query.
    if (Audio::HasDevice()) clip->_file = std::make_shared<const std::string>(std::move(bytes));
    return clip;
}

}  // namespace engine
