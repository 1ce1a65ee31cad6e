/// The records that describe the game's sound: effect groups, music groups and mixer channels.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"

/// One named effect, with the settings its source takes when it starts.
struct SoundFacadeSoundEffectInfo {
    static void Describe(engine::Type<SoundFacadeSoundEffectInfo>& type);

    /// One of the clips at random; none when there are none.
    engine::Ref<engine::AudioClip> GetClip() const;

    std::string soundGroupName;
    std::vector<engine::Ref<engine::AudioClip>> audioClips;
    engine::Ref<engine::AudioMixerGroup> mixer;  // must be one of the facade's channels
    int poolPriority = 0;
    float volume = 1;
    float pitch = 1;
    float pan = 0;
    float space = 0;  // 0 plain stereo, 1 fully positioned
    float reverbZoneMix = 1;
    float dopplerLevel = 0;
    engine::AudioRolloffMode rolloffMode = engine::AudioRolloffMode::Logarithmic;
    float minDistance = 1;
    float spread = 0;  // degrees
    float maxDistance = 500;
};

struct SoundFacadeMusicInfo {
    static void Describe(engine::Type<SoundFacadeMusicInfo>& type);

    /// One of the clips at random, else one of the named clips, loaded now.
    engine::Ref<engine::AudioClip> GetClip() const;

    std::string musicGroupName;
    std::vector<engine::Ref<engine::AudioClip>> audioClips;
    std::vector<std::string> resourceLoadedAudioClips;
    float volume = 1;
    float pan = 0;
};

struct SoundFacadeChannel {
    static void Describe(engine::Type<SoundFacadeChannel>& type);

    bool _pMuted() const { return _muted; }
    void _pMuted(bool isMuted) { _muted = isMuted; }
    void SetVolumeDb(float db) const;
    /// 0 to 1, on a straight line in decibels.
    void SetVolumeScalar(float val) const;
    float GetVolumeDb() const;

    engine::Ref<engine::AudioMixerGroup> mixer;
    std::string mixerVolumeControlParameterName;
    bool _muted = false;
};
