// Set-up, channels and effects. The music is in SoundFacadeMusic.cpp.
#include "presentation/sound/SoundFacade.h"

#include "core/defines/GlobalDefines.h"
#include "core/extensions/SceneObjectExtensions.h"
#include "engine/audio/AudioListener.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"
#include "presentation/sound/SoundFacadePool.h"
#include "presentation/sound/SoundSpawnBehaviours.h"

using namespace engine;
using GameDefines::GlobalDefines;
using Source = ISoundFacade::Source;

namespace {

struct Statics {
    Ref<SoundFacade> _instance;
};

}  // namespace

// Covers the settings alone; the lookups, pools and music sources are built from them by
// Initialise() and are not described.
void SoundFacade::Describe(Type<SoundFacade>& type) {
    type.Base<InitialisationObject>()
        .Field("mixerMusicMaster", &SoundFacade::mixerMusicMaster)
        .Field("mixerMusicTrack1", &SoundFacade::mixerMusicTrack1)
        .Field("mixerMusicTrack2", &SoundFacade::mixerMusicTrack2)
        .Field("sfxMixerChannels", &SoundFacade::sfxMixerChannels)
        .Field("oneShotPoolSize", &SoundFacade::oneShotPoolSize)
        .Field("loopingPoolSize", &SoundFacade::loopingPoolSize)
        .Field("music", &SoundFacade::music)
        .Field("soundEffectGroups", &SoundFacade::soundEffectGroups)
        .Field("debugReportPoolStatus", &SoundFacade::debugReportPoolStatus);
}

// Null until Initialise() stores the facade, which is why the static toggles below test it first.
Ref<SoundFacade> SoundFacade::_pInstance() { return Global<Statics>()._instance; }

float SoundFacade::_pRealTime() { return Time::UnscaledNow(); }

void SoundFacade::ToggleMusic() {
    if (const Ref<SoundFacade> facade = _pInstance()) facade->_pMusicMuted(!facade->_pMusicMuted());
}

// The master is found like any other channel, by the name of its mixer group, so sfxMixerChannels
// needs an entry whose group is called "SFXMaster". Without one, the read logs an error and gives
// false, then the write logs a second error and changes nothing.
void SoundFacade::ToggleSfx() {
    if (const Ref<SoundFacade> facade = _pInstance()) {
        facade->SetSFXChannelMute(MIXER_PARAM_SFX_MASTER_VOL, !facade->GetSFXChannelMute(MIXER_PARAM_SFX_MASTER_VOL));
    }
}

// Both are defined here, where SoundFacadePool is a complete type, because destroying the
// unique_ptr members needs its destructor and the header has just a forward declaration.
SoundFacade::SoundFacade() = default;
SoundFacade::~SoundFacade() = default;

void SoundFacade::OnWake() {
    InitialisationObject::OnWake();
    // The pool elements, the music sources and the listener are children of this object, so they
    // are meant to last as long as it does.
    Owner()->KeepAcrossScenes();
}

void SoundFacade::startInitialising() {
    // Turns away a call that arrives while Initialise() is still running, which would otherwise
    // build the pools twice.
    if (_currentState == InitialisationState::INITIALISING) return;
    _currentState = InitialisationState::INITIALISING;
    Initialise();
    _currentState = InitialisationState::FINISHED;
}

// Builds what the other methods rely on, in an order that matters: the instance first, since the
// pools ask it for their parent object, then the sources and the listener, then the lookups, and
// _initialised last. Missing music mixer groups are logged but do not stop the set-up.
void SoundFacade::Initialise() {
    Log::Info("Initialising Sound Facade");
    Global<Statics>()._instance = this;
    // Through this handler the event mutes the music tracks and not the effect channels. It has no
    // effect while the music sources do not exist yet.
    GlobalDefines::OnMuteSet().Add(this, [this](bool isMute) { _pMusicMuted(isMute); });
    SoundSpawnBehaviourRegistrar::Register();
    _oneShotPool = std::make_unique<SoundFacadePool>(oneShotPoolSize, "OneShot");
    _loopingPool = std::make_unique<SoundFacadePool>(loopingPoolSize, "Looping");
    _asMusic1 = CreateMusicSource("Music1", mixerMusicTrack1);
    _asMusic2 = CreateMusicSource("Music2", mixerMusicTrack2);
    // A child named "Listener" that was set up beforehand is used; otherwise an empty one is
    // created under this object.
    _listener = Owner()->FindChild("Listener");
    if (!_listener) _listener = SceneObject::Create("Listener", Owner());
    Extensions::EnsureComponent<AudioListener>(_listener);

    if (!mixerMusicTrack1) Log::Error("mixerMusicTrack1 has not been set on SoundFacade");
    if (!mixerMusicTrack2) Log::Error("mixerMusicTrack2 has not been set on SoundFacade");
    if (!mixerMusicMaster) Log::Error("mixerMusicMaster has not been set on SoundFacade");

    // Entries are assigned and not inserted, so when two groups share a name the later one wins.
    for (const SoundFacadeMusicInfo& group : music) _musicLookup[group.musicGroupName] = &group;
    for (const SoundFacadeSoundEffectInfo& group : soundEffectGroups) _sfxLookup[group.soundGroupName] = &group;
    for (SoundFacadeChannel& channel : sfxMixerChannels) {
        // A channel is entered twice, by its group's name for the volume and mute calls and by its
        // group's id for playing. An entry without a mixer has neither key and is left out.
        if (channel.mixer) _sfxChannels[channel.mixer->Name()] = _sfxChannelsByGroup[channel.mixer.Id()] = &channel;
    }
    // Both tracks start at the silent level, so the first fade-in has a low level to rise from.
    SetMusicLevels(MIN_DB, MIN_DB);
    _initialised = true;
}

void SoundFacade::OnFrame() {
    // The pools are null before Initialise(), so nothing below may run until then.
    if (!_initialised) return;
    if (_isMusicFading) UpdateMusicFade();
    _oneShotPool->UpdateUsedElements();
    _loopingPool->UpdateUsedElements();
    // The flag is cleared as it is read, so setting it once gives a single report.
    if (std::exchange(debugReportPoolStatus, false)) Log::Info(_oneShotPool->ReportPools());
}

void SoundFacade::OnLateFrame() {
    if (!_initialised) return;
    _oneShotPool->LateUpdateUsedElements();
    _loopingPool->LateUpdateUsedElements();
    // With nothing to follow, the listener keeps its last position and rotation. It copies the
    // target's place and is not parented to it, so it stays under the facade's own object.
    if (!_audioListenerFollowTransform) return;
    _listener->SetPosition(_audioListenerFollowTransform->Position());
    _listener->SetRotation(_audioListenerFollowTransform->Rotation());
}

Source SoundFacade::GetPlayingAudioSourceByTag(Text tagName) const {
    std::vector<Source> sources;
    GetAllPlayingAudioSourcesByTag(tagName, sources);
    // One-shots are searched before loops, so a one-shot wins over a loop with the same tag.
    return sources.empty() ? nullptr : sources.front();
}

void SoundFacade::GetAllPlayingAudioSourcesByTag(Text tagName, std::vector<Source>& sources) const {
    if (!_initialised) return sources.clear();
    _oneShotPool->FindActiveAudioSourcesByTag(tagName, sources);
    // Passing false keeps the one-shot matches that are already in the list.
    _loopingPool->FindActiveAudioSourcesByTag(tagName, sources, false);
}

Source SoundFacade::GetPlayingAudioSourceByClipName(Text clipName) const {
    std::vector<Source> sources;
    GetAllPlayingAudioSourcesByClipName(clipName, sources);
    return sources.empty() ? nullptr : sources.front();
}

void SoundFacade::GetAllPlayingAudioSourcesByClipName(Text clipname, std::vector<Source>& sources) const {
    if (!_initialised) return sources.clear();
    // FindActiveAudioSources() empties the list it is given, so the loops are gathered in a list
    // of their own and appended afterwards.
    std::vector<Source> looping;
    _oneShotPool->FindActiveAudioSources(clipname, sources);
    _loopingPool->FindActiveAudioSources(clipname, looping);
    sources.insert(sources.end(), looping.begin(), looping.end());
}

// Null tells the caller to do nothing. Before Initialise() the map is empty and the miss goes
// unlogged; after it, a miss is an error.
SoundFacadeChannel* SoundFacade::FindChannel(Text channelName) {
    const auto found = _sfxChannels.find(channelName);
    if (found != _sfxChannels.end()) return found->second;
    if (_initialised) Log::Error("[SoundFacade] Unknown channel: " + channelName, this);
    return nullptr;
}

void SoundFacade::SetSFXChannelVolumeDB(Text channelName, float db) {
    if (const SoundFacadeChannel* channel = FindChannel(channelName)) channel->SetVolumeDb(db);
}

void SoundFacade::SetSFXChannelVolumeScalar(Text channelName, float val) {
    if (const SoundFacadeChannel* channel = FindChannel(channelName)) channel->SetVolumeScalar(val);
}

// Records the mute on the channel, where later queries read it, then passes it on to the sounds in
// use. The pools need no check of their own: a channel can be found only after Initialise() has
// built them.
void SoundFacade::SetSFXChannelMute(Text channelName, bool val) {
    SoundFacadeChannel* channel = FindChannel(channelName);
    if (!channel) return;
    channel->_pMuted(val);
    _oneShotPool->UpdateMuteStates(channel->mixer, val);
    _loopingPool->UpdateMuteStates(channel->mixer, val);
}

float SoundFacade::GetSFXChannelVolumeDB(Text channelName) {
    const SoundFacadeChannel* channel = FindChannel(channelName);
    return channel ? channel->GetVolumeDb() : 0;
}

bool SoundFacade::GetSFXChannelMute(Text channelName) {
    const SoundFacadeChannel* channel = FindChannel(channelName);
    return channel && channel->_pMuted();
}

// Takes the mixer group itself instead of a name. A group that is no channel counts as not muted,
// and nothing is logged.
bool SoundFacade::GetSFXChannelMute(Ref<AudioMixerGroup> group) const {
    const auto found = _sfxChannelsByGroup.find(group.Id());
    return found != _sfxChannelsByGroup.end() && found->second->_pMuted();
}

// All six overloads end in Play(), which takes a place and a target side by side: an overload
// fills in the one it was given and leaves the other at its default or null.
Source SoundFacade::PlayOneShotSFX(Text soundGroupID, float delay, DOnCompleted onCompleted, Text tagName,
                                   Text spawnBehaviour) {
    return Play(false, {soundGroupID, {}, nullptr, delay, onCompleted, tagName, spawnBehaviour});
}

Source SoundFacade::PlayOneShotSFX(Text soundGroupID, Vector3 location, float delay, DOnCompleted onCompleted,
                                   Text tagName, Text spawnBehaviour) {
    return Play(false, {soundGroupID, location, nullptr, delay, onCompleted, tagName, spawnBehaviour});
}

Source SoundFacade::PlayOneShotSFX(Text soundGroupID, Target followTarget, float delay, DOnCompleted onCompleted,
                                   Text tagName, Text spawnBehaviour) {
    return Play(false, {soundGroupID, {}, followTarget, delay, onCompleted, tagName, spawnBehaviour});
}

Source SoundFacade::PlayLoopingSFX(Text soundGroupID, float delay, DOnCompleted onCompleted, Text tagName,
                                   Text spawnBehaviour) {
    return Play(true, {soundGroupID, {}, nullptr, delay, onCompleted, tagName, spawnBehaviour});
}

Source SoundFacade::PlayLoopingSFX(Text soundGroupID, Vector3 location, float delay, DOnCompleted onCompleted,
                                   Text tagName, Text spawnBehaviour) {
    return Play(true, {soundGroupID, location, nullptr, delay, onCompleted, tagName, spawnBehaviour});
}

Source SoundFacade::PlayLoopingSFX(Text soundGroupID, Target followTarget, float delay, DOnCompleted onCompleted,
                                   Text tagName, Text spawnBehaviour) {
    return Play(true, {soundGroupID, {}, followTarget, delay, onCompleted, tagName, spawnBehaviour});
}

// Works in three stages: resolve the names, choose an element, load the sound into it. The checks
// that refuse a request come before a pool is touched, so a refused request disturbs no playing
// sound.
Source SoundFacade::Play(bool isLoop, const Request& request) {
    const auto refuse = [this](const std::string& reason) {
        Log::Error("[SoundFacade] " + reason, this);
        return nullptr;
    };
    // Before Initialise() this map is empty, so an early request ends here as an unknown group.
    const auto group = _sfxLookup.find(request.soundGroupID);
    if (group == _sfxLookup.end()) return refuse("Unknown sound group: " + request.soundGroupID);
    const SoundFacadeSoundEffectInfo& info = *group->second;
    // An effect has to play through one of sfxMixerChannels, because mutes are kept per channel
    // and looked up by this group's id.
    if (!_sfxChannelsByGroup.contains(info.mixer.Id()))
        return refuse("The mixer is no channel: " + info.soundGroupName);
    const Ref<SoundSpawnBehaviourBase> behaviour = SoundSpawnBehaviourBase::Find(request.spawnBehaviour);
    if (!behaviour) return refuse("Unknown spawn behaviour: " + request.spawnBehaviour);

    using enum SoundSpawnBehaviourBase::CREATION_BEHAVIOUR;
    SoundFacadePool& pool = isLoop ? *_loopingPool : *_oneShotPool;
    // CREATE_NEW skips the search for an element that already has this group, ALWAYS_MODIFY skips
    // the fallback to a free one, and any other value tries both in turn. So if the group is
    // already playing, CREATE_NEW asks for a second element where the others reuse the first.
    const auto creation = behaviour->_pCreationBehaviour();
    Ref<SoundFacadePooledElement> element;
    if (creation != CREATE_NEW) element = pool.GetExistingElementByGroupName(info.soundGroupName);
    // Read before the fallback below, so it is true just for an element that was already carrying
    // this group.
    const bool isModified = static_cast<bool>(element);
    if (!element && creation != ALWAYS_MODIFY) element = pool.GetFreeElement(info.poolPriority);
    if (!element) {
        // A one-shot that finds no room is dropped without a log line, while a loop is reported.
        // An ALWAYS_MODIFY request with nothing to modify ends here too, even if elements are
        // free.
        if (isLoop) Log::Error("No free elements!");
        return nullptr;
    }
    // This callback can outlive the call, so it may capture the pool, which the facade owns, but
    // nothing local to this method.
    const auto release = [&pool](Ref<SoundFacadePooledElement> ended) { pool.ReturnToPool(ended); };
    return element->LoadAudio(info, request.delay, release, request.onCompleted, request.tagName, behaviour,
                              request.location, request.followTarget, isModified, isLoop);
}

// The looping pool is null before Initialise(), hence the check here and in the similar calls
// below.
void SoundFacade::StopAllLoopingAudioByGroupName(Text soundGroupID) {
    if (_initialised) _loopingPool->StopAllByGroupName(soundGroupID);
}

void SoundFacade::StopAllLoopingAudioByTag(Text tagName) {
    if (_initialised) _loopingPool->StopAllByTag(tagName);
}

void SoundFacade::StopAllLoopingAudioByClipName(Text clipName) {
    if (_initialised) _loopingPool->StopAllByClipName(clipName);
}

void SoundFacade::StopAllLoopingAudioByTrackedTransform(Target followTarget) {
    if (_initialised) _loopingPool->StopAllByTransform(followTarget);
}

// Works on the source directly and not through a pool, so it needs no set-up check and takes
// whatever source it is given; null is ignored.
void SoundFacade::StopLoopingAudioByAudioSource(Source source) {
    if (source) source->Stop();
}

void SoundFacade::StopAllLoopingAudio() {
    if (_initialised) _loopingPool->StopAll();
}
