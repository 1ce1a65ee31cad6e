/*
 * Drives one audio source through a request. LoadAudio stores the request and then starts it,
 * leaves the start to UpdateElement, or adjusts the sound already there. UpdateElement has to be
 * called repeatedly: it starts a delayed sound when its time has come and later notices that the
 * source has stopped. Completion callbacks therefore run from that polling, not at the moment of a
 * Stop.
 */
#include "presentation/sound/SoundFacadePooledElement.h"

#include "presentation/sound/SoundFacade.h"
#include "presentation/sound/SoundSpawnBehaviours.h"

using namespace engine;

void SoundFacadePooledElement::OnWake() { _audioSource = Owner()->AddComponent<AudioSource>(); }

ISoundFacade::Source SoundFacadePooledElement::LoadAudio(const SoundFacadeSoundEffectInfo& src, float delay,
                                                         DOnEnded onCompleted,
                                                         ISoundFacade::DOnCompleted onCompletedBespoke,
                                                         const std::string& tagName,
                                                         Ref<SoundSpawnBehaviourBase> soundSpawnBehaviour,
                                                         Vector3 position, ISoundFacade::Target tf, bool isModified,
                                                         bool isLoop) {
    _audioSource->clip = src.GetClip();
    _audioSource->outputGroup = src.mixer;
    _audioSource->loop = isLoop;
    _spawnBehaviour = soundSpawnBehaviour;
    _tag = tagName;
    _onCompleted = std::move(onCompleted);
    _onCompletedBespoke = std::move(onCompletedBespoke);
    // Kept as a pointer and read again at the start and at the end, so the record must outlive the
    // request.
    _soundEffectInfo = &src;
    _trackableTransform = tf;
    Owner()->SetPosition(tf ? tf->Position() : position);

    // A continued sound keeps its start time and its current settings. A modified request needs a
    // behaviour, as it is dereferenced here without a check.
    if (isModified && !_spawnBehaviour->_pRetrigger()) {
        _spawnBehaviour->OnSoundContinue(*_audioSource);
    } else {
        _startTime = SoundFacade::_pRealTime() + delay;
        _startedPlaying = false;
        // Exactly 0 starts within this call; a delay of 0.5 waits for the first update at least
        // half a second from now.
        if (delay == 0) StartSound();
    }
    return _audioSource;
}

void SoundFacadePooledElement::StartSound() {
    const SoundFacadeSoundEffectInfo& info = *_soundEffectInfo;
    AudioSource& source = *_audioSource;
    source.volume = info.volume;
    source.pan = info.pan;
    source.spatialBlend = info.space;
    source.dopplerLevel = info.dopplerLevel;
    source.spread = info.spread;
    source.reverbZoneMix = info.reverbZoneMix;
    source.rolloffMode = info.rolloffMode;
    source.minDistance = info.minDistance;
    source.maxDistance = info.maxDistance;
    source.pitch = info.pitch;
    source.mute = SoundFacade::_pInstance()->GetSFXChannelMute(source.outputGroup);
    _startedPlaying = true;
    source.Play();
    if (_spawnBehaviour) _spawnBehaviour->OnSoundPlay(source);
}

void SoundFacadePooledElement::UpdateElement() {
    if (SoundFacade::_pRealTime() < _startTime) return;
    if (!_startedPlaying) return StartSound();
    if (_audioSource->IsPlaying()) return;

    // Emptied before the call, so the requester is told once and a callback it sets by loading
    // again is not wiped out.
    if (const auto tellRequester = std::exchange(_onCompletedBespoke, nullptr)) tellRequester(*_soundEffectInfo);
    // The requester may have put a new sound on this very element.
    if (_onCompleted && _startedPlaying && !_audioSource->IsPlaying()) _onCompleted(this);
}

void SoundFacadePooledElement::LateUpdateElement() {
    if (_trackableTransform) Owner()->SetPosition(_trackableTransform->Position());
}

// LoadAudio has to follow before the next UpdateElement, which would otherwise start the old sound
// again.
void SoundFacadePooledElement::OnHijack() {
    Stop();
    _onCompletedBespoke = nullptr;
    _startedPlaying = false;
}
