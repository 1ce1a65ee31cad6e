/// The named rules by which a request takes a new pool element or changes one that already plays its group.
#pragma once

#include "engine/audio/AudioSource.h"

/// Every request is a new sound.
class SoundSpawnBehaviourBase : public engine::Object {
public:
    enum class CREATION_BEHAVIOUR { CREATE_NEW, MODIFY_THEN_CREATE_IF_NONE_EXIST, ALWAYS_MODIFY };

    /// Keeps the behaviour under its name, in place of any other of that name.
    static void Register(std::unique_ptr<SoundSpawnBehaviourBase> behaviour);
    static engine::Ref<SoundSpawnBehaviourBase> Find(const std::string& name);

    virtual std::string _pBehaviourName() const { return "SoundSpawnBehaviourBase"; }
    virtual CREATION_BEHAVIOUR _pCreationBehaviour() const { return CREATION_BEHAVIOUR::CREATE_NEW; }
    /// Whether a modified sound starts again.
    virtual bool _pRetrigger() const { return true; }
    virtual void OnSoundPlay(engine::AudioSource&) {}
    virtual void OnSoundContinue(engine::AudioSource&) {}
};

class SoundSpawnBehaviourRetrigger : public SoundSpawnBehaviourBase {
public:
    std::string _pBehaviourName() const override { return "SoundSpawnBehaviourRetrigger"; }
    CREATION_BEHAVIOUR _pCreationBehaviour() const override {
        return CREATION_BEHAVIOUR::MODIFY_THEN_CREATE_IF_NONE_EXIST;
    }
};

class SoundSpawnBehaviourIncreaseExistingVolume : public SoundSpawnBehaviourBase {
public:
    std::string _pBehaviourName() const override { return "SoundSpawnBehaviourIncreaseExistingVolume"; }
    CREATION_BEHAVIOUR _pCreationBehaviour() const override {
        return CREATION_BEHAVIOUR::MODIFY_THEN_CREATE_IF_NONE_EXIST;
    }
    bool _pRetrigger() const override { return false; }
    void OnSoundContinue(engine::AudioSource& source) override { source.volume += 0.1f; }
};

class SoundSpawnBehaviourIncreasePitch : public SoundSpawnBehaviourBase {
public:
    std::string _pBehaviourName() const override { return "SoundSpawnBehaviourIncreasePitch"; }
    CREATION_BEHAVIOUR _pCreationBehaviour() const override {
        return CREATION_BEHAVIOUR::MODIFY_THEN_CREATE_IF_NONE_EXIST;
    }
    bool _pRetrigger() const override { return false; }
    void OnSoundContinue(engine::AudioSource& source) override { source.pitch += 0.1f; }
};

class SoundSpawnBehaviourRegistrar : public engine::Component {
public:
    static void Register();
};
