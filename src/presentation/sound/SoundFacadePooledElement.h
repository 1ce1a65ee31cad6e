/// One voice of a sound pool: it waits out its delay, plays, follows its target, and reports its end.
#pragma once

#include "presentation/sound/ISoundFacade.h"

class SoundSpawnBehaviourBase;

class SoundFacadePooledElement : public engine::Component {
public:
    using DOnEnded = std::function<void(engine::Ref<SoundFacadePooledElement>)>;

    ISoundFacade::Source _pAudioSource() const { return _audioSource; }
    /// Null until it has been loaded once.
    const SoundFacadeSoundEffectInfo* _pSoundEffectInfo() const { return _soundEffectInfo; }
    int _pPriority() const { return _soundEffectInfo ? _soundEffectInfo->poolPriority : 0; }
    const std::string& _pTag() const { return _tag; }
    ISoundFacade::Target _pTrackableTransform() const { return _trackableTransform; }

    ISoundFacade::Source LoadAudio(const SoundFacadeSoundEffectInfo& src, float delay, DOnEnded onCompleted,
                                   ISoundFacade::DOnCompleted onCompletedBespoke, const std::string& tagName,
                                   engine::Ref<SoundSpawnBehaviourBase> soundSpawnBehaviour,
                                   engine::Vector3 position = {}, ISoundFacade::Target tf = nullptr,
                                   bool isModified = false, bool isLoop = false);
    void UpdateElement();
    void LateUpdateElement();
    /// It is being taken for a more important sound; its requester is never told.
    void OnHijack();
    void Stop() { _audioSource->Stop(); }

private:
    void OnWake() override;
    void StartSound();

    ISoundFacade::Source _audioSource;
    const SoundFacadeSoundEffectInfo* _soundEffectInfo = nullptr;  // the facade's
    DOnEnded _onCompleted;
    ISoundFacade::DOnCompleted _onCompletedBespoke;
    std::string _tag;
    float _startTime = 0;
    bool _startedPlaying = false;
    ISoundFacade::Target _trackableTransform;
    engine::Ref<SoundSpawnBehaviourBase> _spawnBehaviour;
};
