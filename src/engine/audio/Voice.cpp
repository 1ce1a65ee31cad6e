#include "engine/audio/Voice.h"

#include <AL/alext.h>

#include <numbers>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundStream.h"

namespace engine {
namespace {

constexpr float SpeedOfSound = 343;  // units a second
constexpr float MinPitch = 0.01f;
constexpr float MaxGain = 10;
constexpr float Degree = std::numbers::pi_v<float> / 180;
/// The angles off centre at which OpenAL gives one speaker all of a stereo channel, and all of a mono sound.
constexpr float SpeakerAngle = 30 * Degree;
constexpr float HardPanAngle = 60 * Degree;

float FallOff(const AudioSource& source, float distance) {
    if (source.rolloffMode == AudioRolloffMode::Custom && !source.customRolloff.keys.empty()) {
        return source.customRolloff.Evaluate(distance / std::max(source.maxDistance, VectorEpsilon));
    }
    if (distance <= source.minDistance) return 1;
    if (source.rolloffMode == AudioRolloffMode::Logarithmic) {
        return source.minDistance / std::max(std::min(distance, source.maxDistance), VectorEpsilon);
    }
    return 1 - InverseLerp(source.minDistance, source.maxDistance, distance);
}

}  // namespace

Voice::Voice(const AudioClip& clip, const AudioSource& source) : _buffer(clip._buffer), _length(clip.Length()) {
    const AudioSystem& system = Global<AudioSystem>();
    if ((_buffer || clip._file) && system.Device()) alGenSources(1, &_output);
    if (_output && _buffer) alSourcei(_output, AL_BUFFER, static_cast<ALint>(_buffer->Id()));
    if (_output && clip._file) {
        _stream = std::make_unique<SoundStream>(system.Device(), system.Streamer(), clip._file, _output, source.loop);
    }
    if (_output) alSourcef(_output, AL_MAX_GAIN, MaxGain);
    Follow(source, 0);
    if (_output) alSourcePlay(_output);
}

Voice::~Voice() {
    _stream.reset();
    if (_output) alDeleteSources(1, &_output);
}

void Voice::Follow(const AudioSource& source, double seconds) {
    const AudioSystem& system = Global<AudioSystem>();
    const float blend = Clamp01(source.spatialBlend);
    const Vector3 offset = blend > 0 ? system.FromListener(source.Owner()->Position()) : Vector3::Zero();
    _isLooping = source.loop;
    _pitch = std::max(source.pitch * Lerp(1.0f, DopplerShift(source, offset.Length(), seconds), blend), MinPitch);
    if (!_output) return;

    const float level = source.mute ? 0 : Clamp01(source.volume) * system.volume;
    const float groupGain = source.outputGroup ? source.outputGroup->Gain() : 1;
    alSourcef(_output, AL_GAIN, level * groupGain * Lerp(1.0f, Clamp01(FallOff(source, offset.Length())), blend));
    alSourcef(_output, AL_PITCH, _pitch);
    // A queue would loop as a whole, so a stream loops its file itself.
    if (_stream) _stream->isLooping = _isLooping;
    alSourcei(_output, AL_LOOPING, _isLooping && !_stream);
    const float side = offset.Normalized().x * std::cos(source.spread * Degree / 2);
    SetPan(std::clamp(Lerp(source.pan, side, blend), -1.0f, 1.0f));
}

float Voice::DopplerShift(const AudioSource& source, float distance, double seconds) {
    const std::optional<float> before = std::exchange(_lastDistance, distance);
    if (!before || seconds <= 0) return 1;
    const float recedingSpeed = static_cast<float>((distance - *before) / seconds) * source.dopplerLevel;
    return 1 / std::clamp(1 + recedingSpeed / SpeedOfSound, 0.5f, 2.0f);  // the limits hide teleports
}

/// OpenAL places a mono clip by its position and a stereo one by its angles, which run anticlockwise.
void Voice::SetPan(float pan) {
    alSource3f(_output, AL_POSITION, std::sin(pan * HardPanAngle), 0, -std::cos(pan * HardPanAngle));
    const float angles[] = {SpeakerAngle * std::min(1 - 2 * pan, 1.0f), SpeakerAngle * std::max(-1 - 2 * pan, -1.0f)};
    alSourcefv(_output, AL_STEREO_ANGLES, angles);
}

bool Voice::Advance(double seconds) {
    _position += seconds * _pitch;
    if (_isLooping && _length > 0) {
        _position = std::fmod(_position, _length);
        return true;
    }
    // Speakers run on a clock of their own, and must not be cut short by ours.
    if (_output && CurrentOptions().audio == AudioKind::Speakers) {
        _position = std::min(_position, _length);
        if (_stream) return !_stream->HasEnded();
        ALint state = 0;
        alGetSourcei(_output, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }
    return _position < _length;
}

}  // namespace engine
