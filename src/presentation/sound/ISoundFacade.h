/// Everything that callers may ask of the game's sound.
#pragma once

#include <functional>

#include "presentation/sound/SoundInfo.h"

/// An unknown group, channel or behaviour logs an error and changes nothing.
class ISoundFacade {
public:
    using Source = engine::Ref<engine::AudioSource>;
    using Target = engine::Ref<engine::SceneObject>;
    using DOnCompleted = std::function<void(const SoundFacadeSoundEffectInfo&)>;
    using Text = const std::string&;

    // Callers that hold this interface must pass every argument, this name included, because the
    // default values are declared in SoundFacade alone.
    static constexpr const char* DEFAULT_BEHAVIOUR = "SoundSpawnBehaviourBase";

    virtual ~ISoundFacade() = default;

    virtual bool _pMusicMuted() const = 0;
    // Sets the mute flag on both music tracks; playback and fade levels are left as they are.
    virtual void _pMusicMuted(bool isMuted) = 0;
    virtual void Initialise() = 0;
    // A cross-fade time of 0 switches at once. Asking for the group that is already current does
    // nothing unless allowRetrigger is set.
    virtual void PlayMusic(Text soundGroupID, float crossFadeTime, bool allowRetrigger) = 0;
    // Once the fade has ended both tracks are stopped and the current group is forgotten, so the
    // same music can be asked for again.
    virtual void FadeMusicOut(float fadeTime) = 0;

    virtual Source GetPlayingAudioSourceByTag(Text tagName) const = 0;
    virtual void GetAllPlayingAudioSourcesByTag(Text tagName, std::vector<Source>& sources) const = 0;
    virtual Source GetPlayingAudioSourceByClipName(Text clipName) const = 0;
    // Replaces what the list held: matching one-shots come first, then matching loops.
    virtual void GetAllPlayingAudioSourcesByClipName(Text clipname, std::vector<Source>& sources) const = 0;

    virtual void SetSFXChannelVolumeDB(Text channelName, float db) = 0;
    virtual void SetSFXChannelVolumeScalar(Text channelName, float val) = 0;
    virtual void SetSFXChannelMute(Text channelName, bool val) = 0;
    // An unknown channel gives 0, which is also the full music level MAX_DB, so 0 does not prove
    // that the channel exists.
    virtual float GetSFXChannelVolumeDB(Text channelName) = 0;
    virtual bool GetSFXChannelMute(Text channelName) = 0;

    // At the origin, at a place, or following an object. They give none when no pool element could be had.
    virtual Source PlayOneShotSFX(Text soundGroupID, float delay, DOnCompleted onCompleted, Text tagName,
                                  Text spawnBehaviour) = 0;
    virtual Source PlayOneShotSFX(Text soundGroupID, engine::Vector3 location, float delay, DOnCompleted onCompleted,
                                  Text tagName, Text spawnBehaviour) = 0;
    virtual Source PlayOneShotSFX(Text soundGroupID, Target followTarget, float delay, DOnCompleted onCompleted,
                                  Text tagName, Text spawnBehaviour) = 0;
    virtual Source PlayLoopingSFX(Text soundGroupID, float delay, DOnCompleted onCompleted, Text tagName,
                                  Text spawnBehaviour) = 0;
    virtual Source PlayLoopingSFX(Text soundGroupID, engine::Vector3 location, float delay, DOnCompleted onCompleted,
                                  Text tagName, Text spawnBehaviour) = 0;
    virtual Source PlayLoopingSFX(Text soundGroupID, Target followTarget, float delay, DOnCompleted onCompleted,
                                  Text tagName, Text spawnBehaviour) = 0;

    // The group, tag, object and stop-all calls here reach loops alone; one-shots play on to their
    // end.
    virtual void StopAllLoopingAudioByGroupName(Text soundGroupID) = 0;
    virtual void StopAllLoopingAudioByTag(Text tagName) = 0;
    virtual void StopAllLoopingAudioByTrackedTransform(Target followTarget) = 0;
    virtual void StopLoopingAudioByAudioSource(Source source) = 0;
    virtual void StopAllLoopingAudio() = 0;

    // Takes effect in the facade's next late frame, not within the call.
    virtual void MakeAudioListenerTrackTransform(Target followTarget) = 0;
};
