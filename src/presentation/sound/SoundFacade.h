/// The game's one front for sound: pooled effects by group name, and music on two cross-faded tracks.
#pragma once

#include <map>

#include "core/startup/InitialisationObject.h"
#include "engine/base/Enum.h"
#include "presentation/sound/ISoundFacade.h"

// A forward declaration is enough for the unique_ptr members below, as long as the constructor and
// destructor stay out of this header.
class SoundFacadePool;

/// A start-up step. Callers skip their sound while _pInstance() is null.
class SoundFacade : public InitialisationObject, public ISoundFacade {
public:
    // Names the track that is current, not the ones that can be heard: during a cross-fade both
    // sound, and during a fade-out the state is already NONE.
    ENGINE_NESTED_ENUM(EMUSIC_STATE, NONE, TRACK1, TRACK2);

    // The level of a silent music track: fades run down to it, and it stands in when the mixer
    // gives no level.
    static constexpr float MIN_DB = -80;
    static constexpr float MAX_DB = 0;
    static constexpr const char* MIXER_PARAM_MUSIC1_VOL = "Music1Volume";
    static constexpr const char* MIXER_PARAM_MUSIC2_VOL = "Music2Volume";
    // Unlike the two names above, this one is used as a channel name and not as a mixer parameter.
    static constexpr const char* MIXER_PARAM_SFX_MASTER_VOL = "SFXMaster";

    static void Describe(engine::Type<SoundFacade>& type);
    static engine::Ref<SoundFacade> _pInstance();
    /// The clock of every delay and fade: it runs on while the game is paused.
    static float _pRealTime();
    static void ToggleMusic();
    static void ToggleSfx();

    SoundFacade();
    ~SoundFacade() override;

    void Initialise() override;

    bool _pMusicMuted() const override;
    void _pMusicMuted(bool isMuted) override;
    // Changes as soon as PlayMusic() accepts a group, not when the fade ends. During a fade-out it
    // still gives the old name, and it turns empty when the fade settles.
    std::string _pCurrentMusicGroupName() const { return _currentMusicGroup ? _currentMusicGroup->musicGroupName : ""; }
    void PlayMusic(Text soundGroupID, float crossFadeTime = 0, bool allowRetrigger = false) override;
    void FadeMusicOut(float fadeTime) override;

    Source GetPlayingAudioSourceByTag(Text tagName) const override;
    void GetAllPlayingAudioSourcesByTag(Text tagName, std::vector<Source>& sources) const override;
    Source GetPlayingAudioSourceByClipName(Text clipName) const override;
    void GetAllPlayingAudioSourcesByClipName(Text clipname, std::vector<Source>& sources) const override;

    void SetSFXChannelVolumeDB(Text channelName, float db) override;
    void SetSFXChannelVolumeScalar(Text channelName, float val) override;
    void SetSFXChannelMute(Text channelName, bool val) override;
    float GetSFXChannelVolumeDB(Text channelName) override;
    bool GetSFXChannelMute(Text channelName) override;
    // Lets code that knows an effect's mixer group ask for the mute without knowing the channel's
    // name. It is not part of the interface.
    bool GetSFXChannelMute(engine::Ref<engine::AudioMixerGroup> group) const;

    Source PlayOneShotSFX(Text soundGroupID, float delay = 0, DOnCompleted onCompleted = {}, Text tagName = {},
                          Text spawnBehaviour = DEFAULT_BEHAVIOUR) override;
    Source PlayOneShotSFX(Text soundGroupID, engine::Vector3 location, float delay = 0, DOnCompleted onCompleted = {},
                          Text tagName = {}, Text spawnBehaviour = DEFAULT_BEHAVIOUR) override;
    Source PlayOneShotSFX(Text soundGroupID, Target followTarget, float delay = 0, DOnCompleted onCompleted = {},
                          Text tagName = {}, Text spawnBehaviour = DEFAULT_BEHAVIOUR) override;
    Source PlayLoopingSFX(Text soundGroupID, float delay = 0, DOnCompleted onCompleted = {}, Text tagName = {},
                          Text spawnBehaviour = DEFAULT_BEHAVIOUR) override;
    Source PlayLoopingSFX(Text soundGroupID, engine::Vector3 location, float delay = 0, DOnCompleted onCompleted = {},
                          Text tagName = {}, Text spawnBehaviour = DEFAULT_BEHAVIOUR) override;
    Source PlayLoopingSFX(Text soundGroupID, Target followTarget, float delay = 0, DOnCompleted onCompleted = {},
                          Text tagName = {}, Text spawnBehaviour = DEFAULT_BEHAVIOUR) override;

    void StopAllLoopingAudioByGroupName(Text soundGroupID) override;
    void StopAllLoopingAudioByTag(Text tagName) override;
    // Not in ISoundFacade, so callers need the concrete class for it.
    void StopAllLoopingAudioByClipName(Text clipName);
    void StopAllLoopingAudioByTrackedTransform(Target followTarget) override;
    void StopLoopingAudioByAudioSource(Source source) override;
    void StopAllLoopingAudio() override;

    void MakeAudioListenerTrackTransform(Target followTarget) override { _audioListenerFollowTransform = followTarget; }

    engine::Ref<engine::AudioMixerGroup> mixerMusicMaster;
    engine::Ref<engine::AudioMixerGroup> mixerMusicTrack1;
    engine::Ref<engine::AudioMixerGroup> mixerMusicTrack2;
    // An effect group whose mixer is not listed here is refused when it is played.
    std::vector<SoundFacadeChannel> sfxMixerChannels;
    // Read once, when Initialise() builds the pool, so a later change has no effect. With 32
    // one-shots in use, another that needs an element of its own must take over one of lower
    // priority or is dropped.
    int oneShotPoolSize = 32;
    int loopingPoolSize = 16;
    std::vector<SoundFacadeMusicInfo> music;
    // Looked up by soundGroupName, so the names have to be unique for every group to be reachable.
    std::vector<SoundFacadeSoundEffectInfo> soundEffectGroups;
    // Set this to have the next frame log the one-shot pool; it resets itself.
    bool debugReportPoolStatus = false;

private:
    // The arguments of one play call, filled by position, so the order of the fields must match
    // the braces in the overloads. The Text fields are references to the caller's strings, so a
    // Request must not be kept after Play() returns.
    struct Request {
        Text soundGroupID;
        engine::Vector3 location;
        Target followTarget;
        float delay;
        DOnCompleted onCompleted;
        Text tagName;
        Text spawnBehaviour;
    };

    void OnWake() override;
    void startInitialising() override;
    void OnFrame() override;
    void OnLateFrame() override;

    Source CreateMusicSource(const char* name, engine::Ref<engine::AudioMixerGroup> output);
    void SetMusicLevels(float track1DB, float track2DB) const;
    void BeginMusicFade(float duration);
    void UpdateMusicFade();
    /// Leaves only the current track playing, at its full level.
    void SettleMusic();
    SoundFacadeChannel* FindChannel(Text channelName);
    // The shared end of all the play overloads; isLoop picks the pool as well as the way the sound
    // is played.
    Source Play(bool isLoop, const Request& request);

    // These point into the settings above, which stay as they are once initialised.
    std::map<std::string, const SoundFacadeMusicInfo*> _musicLookup;
    std::map<std::string, const SoundFacadeSoundEffectInfo*> _sfxLookup;
    std::map<std::string, SoundFacadeChannel*> _sfxChannels;
    // Serves the check in Play() and the mute query by group, where no channel name is at hand.
    std::map<int, SoundFacadeChannel*> _sfxChannelsByGroup;  // by the group's id
    // Null when no music is current; compared by address to recognise a repeated request.
    const SoundFacadeMusicInfo* _currentMusicGroup = nullptr;

    // Also decides which track the next music takes, so it has to be updated together with
    // _currentMusicGroup when music starts.
    EMUSIC_STATE _currentMusicState = EMUSIC_STATE::NONE;
    Source _asMusic1;
    Source _asMusic2;
    Target _listener;
    bool _isMusicFading = false;
    // Measured on _pRealTime(), so elapsed time must be taken from the same clock.
    float _musicFadeStartTime = 0;
    float _musicFadeDuration = 0;
    // The levels at which the running fade began; each frame is computed from these and not from
    // the frame before.
    float _music1FadeStartDB = MIN_DB;
    float _music2FadeStartDB = MIN_DB;
    // Set as the last act of Initialise(), so true means that the pools, sources and lookups are
    // in place.
    bool _initialised = false;
    // Both pools are null until Initialise(), so check _initialised before using them.
    std::unique_ptr<SoundFacadePool> _oneShotPool;
    std::unique_ptr<SoundFacadePool> _loopingPool;
    Target _audioListenerFollowTransform;
};
