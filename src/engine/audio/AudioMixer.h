/// A tree of groups whose levels, in decibels, add up from a source to the output.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class AudioMixer;

class AudioMixerGroup : public Asset {
public:
    Ref<AudioMixer> Mixer() const { return _mixer; }
    /// The factor by which this group and those above it scale a sound.
    float Gain() const;

private:
    friend class AudioMixer;

    Ref<AudioMixer> _mixer;
    Ref<AudioMixerGroup> _parent;
    std::string _parameter;
    float _volume = 0;  // decibels
};

class AudioMixer : public Asset {
public:
    static constexpr float SilentDecibels = -80;

    /// Sets the level of the group that exposes that parameter; false when none does.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;
    Ref<AudioMixerGroup> FindGroup(std::string_view name) const;
};

}  // namespace engine
