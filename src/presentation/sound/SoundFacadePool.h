/// A fixed set of voices below the sound facade. When all are in use, a more important sound takes a lesser one's.
#pragma once

#include "presentation/sound/SoundFacadePooledElement.h"

class SoundFacadePool {
public:
    using Element = engine::Ref<SoundFacadePooledElement>;
    using Source = ISoundFacade::Source;

    SoundFacadePool(int size, const std::string& nameIdentifier);

    /// None when nothing is free and nothing in use has a lower priority.
    Element GetFreeElement(int priority);
    Element GetExistingElementByGroupName(const std::string& soundGroupName) const;
    void ReturnToPool(Element elem);
    void UpdateUsedElements();
    void LateUpdateUsedElements() const;

    // A stopped element stays in use until its next update.
    void StopAll() const;
    void StopAllByGroupName(const std::string& groupName) const;
    void StopAllByTag(const std::string& tagName) const;
    void StopAllByClipName(const std::string& clipName) const;
    void StopAllByTransform(ISoundFacade::Target trackedTransform) const;

    Source FindActiveAudioSourceByTag(const std::string& tagName) const;
    Source FindActiveAudioSource(const std::string& clipName) const;
    void FindActiveAudioSourcesByTag(const std::string& tagName, std::vector<Source>& sources,
                                     bool shouldFlush = true) const;
    void FindActiveAudioSources(const std::string& clipName, std::vector<Source>& sources) const;
    Element FindActiveAudioElementByTransform(ISoundFacade::Target tf) const;

    void UpdateMuteStates(engine::Ref<engine::AudioMixerGroup> group, bool val) const;
    std::string ReportPools() const;

private:
    using Test = std::function<bool(const SoundFacadePooledElement&)>;

    Element FindFirst(const Test& test) const;
    void AppendSources(const Test& test, std::vector<Source>& sources) const;
    void StopWhere(const Test& test) const;

    std::vector<Element> _unusedElements;  // a stack
    std::vector<Element> _usedElements;    // in the order taken
};
