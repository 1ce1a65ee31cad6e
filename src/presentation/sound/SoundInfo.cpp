/*
 * Describes the sound records to the reflection system by field name, picks clips from them and
 * passes channel volumes to the mixer. Both kinds of clip choice go through AnyOf. A channel keeps
 * no volume of its own: the setters write to a named mixer parameter and GetVolumeDb reads the
 * same one back.
 */
#include "presentation/sound/SoundInfo.h"

#include "engine/assets/Resources.h"
#include "engine/math/Random.h"
#include "engine/reflection/Type.h"

using namespace engine;

namespace {

// An empty list gives a default T, which for clips is a null reference. With three items the call
// is Range(0, 3), and 3 must be excluded because the last index is 2.
template <class T>
T AnyOf(const std::vector<T>& items) {
    return items.empty() ? T() : items[Random::Range(0, static_cast<int>(items.size()))];
}

}  // namespace

void SoundFacadeSoundEffectInfo::Describe(Type<SoundFacadeSoundEffectInfo>& type) {
    using Info = SoundFacadeSoundEffectInfo;
    type.Field("soundGroupName", &Info::soundGroupName)
        .Field("audioClips", &Info::audioClips)
        .Field("mixer", &Info::mixer)
        .Field("poolPriority", &Info::poolPriority)
        .Field("volume", &Info::volume)
        .Field("pitch", &Info::pitch)
        .Field("pan", &Info::pan)
        .Field("space", &Info::space)
        .Field("reverbZoneMix", &Info::reverbZoneMix)
        .Field("dopplerLevel", &Info::dopplerLevel)
        .Field("rolloffMode", &Info::rolloffMode)
        .Field("minDistance", &Info::minDistance)
        .Field("spread", &Info::spread)
        .Field("maxDistance", &Info::maxDistance);
}

Ref<AudioClip> SoundFacadeSoundEffectInfo::GetClip() const { return AnyOf(audioClips); }

void SoundFacadeMusicInfo::Describe(Type<SoundFacadeMusicInfo>& type) {
    type.Field("musicGroupName", &SoundFacadeMusicInfo::musicGroupName)
        .Field("audioClips", &SoundFacadeMusicInfo::audioClips)
        .Field("resourceLoadedAudioClips", &SoundFacadeMusicInfo::resourceLoadedAudioClips)
        .Field("volume", &SoundFacadeMusicInfo::volume)
        .Field("pan", &SoundFacadeMusicInfo::pan);
}

// The named clips are considered only when there is no direct clip; the two lists are not mixed.
Ref<AudioClip> SoundFacadeMusicInfo::GetClip() const {
    return audioClips.empty() ? Resources::Load<AudioClip>(AnyOf(resourceLoadedAudioClips)) : AnyOf(audioClips);
}

void SoundFacadeChannel::Describe(Type<SoundFacadeChannel>& type) {
    type.Field("mixer", &SoundFacadeChannel::mixer)
        .Field("mixerVolumeControlParameterName", &SoundFacadeChannel::mixerVolumeControlParameterName)
        .State("_muted", &SoundFacadeChannel::_muted);
}

void SoundFacadeChannel::SetVolumeDb(float db) const { mixer->Mixer()->SetFloat(mixerVolumeControlParameterName, db); }

// Linear in decibels, not in amplitude: 1 gives 0 dB, 0 gives SilentDecibels and 0.5 gives half
// that many decibels.
void SoundFacadeChannel::SetVolumeScalar(float val) const { SetVolumeDb(Lerp(AudioMixer::SilentDecibels, 0.0f, val)); }

float SoundFacadeChannel::GetVolumeDb() const {
    // A parameter the mixer cannot supply reads as 0 dB, the same as full volume.
    return mixer->Mixer()->GetFloat(mixerVolumeControlParameterName).value_or(0);
}
