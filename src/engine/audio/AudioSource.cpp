/*
 * Keeps a source's voice and its place in AudioSystem's list of playing sources in step. Play
 * creates the voice and then lists the source, and Stop undoes both, also when the component is
 * disabled. The system's update uses the voice of each listed source without a null check, so
 * neither may change without the other.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Voice.h"
#include "engine/reflection/Type.h"

namespace engine {

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Base<Component>()
        .Field("clip", &AudioSource::clip)
        .Field("outputGroup", &AudioSource::outputGroup)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("pan", &AudioSource::pan)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("spread", &AudioSource::spread)
        .Field("dopplerLevel", &AudioSource::dopplerLevel)
        .Field("reverbZoneMix", &AudioSource::reverbZoneMix)
        .Field("rolloffMode", &AudioSource::rolloffMode)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("customRolloff", &AudioSource::customRolloff)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

AudioSource::AudioSource() = default;
// Defined here because destroying the voice needs the whole of Voice, which the header only
// declares.
AudioSource::~AudioSource() = default;

void AudioSource::Play() {
    // Stopping first keeps a restarted source from being listed twice.
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;
    _voice = std::make_unique<Voice>(*clip, *this);
    AudioSystem& system = Global<AudioSystem>();
    system.playing.push_back(this);
}

void AudioSource::Stop() {
    // The old voice dies within the condition, before the source leaves the list; without a voice
    // there is nothing to erase.
    if (std::exchange(_voice, nullptr)) std::erase(Global<AudioSystem>().playing, Ref(this));
}

bool AudioSource::IsPlaying() const { return _voice != nullptr; }
float AudioSource::PlaybackTime() const { return _voice ? static_cast<float>(_voice->Position()) : 0; }

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
