/// A tree of groups whose levels, in decibels, add up from a source to the output.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class AudioMixer;
class DataNode;
struct ResourceFile;

class AudioMixerGroup : public Asset {
public:
    Ref<AudioMixer> Mixer() const { return _mixer; }
    /// The factor by which this group and those above it scale a sound.
    float Gain() const;

private:
    friend class AudioMixer;
    class DataNode;
    struct ResourceFile;

    Ref<AudioMixer> _mixer;
    Ref<AudioMixerGroup> _parent;
    std::string _parameter;
    float _volume = 0;  // decibels
};

/// A ".mixer" file holds the root group as JSON: {"name", "volume" (decibels), "parameter", "groups": [...]}, of which
/// only the name is needed. Data refers to a group of "audio/Main.mixer" as "audio/Main:GroupName".
class AudioMixer : public Asset {
public:
    static constexpr float SilentDecibels = -80;

    static std::unique_ptr<AudioMixer> Load(const ResourceFile& file);

    /// Sets the level of the group that exposes that parameter; false when none does.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;
    Ref<AudioMixerGroup> FindGroup(std::string_view name) const;

private:
    using OwnedGroups = std::vector<std::unique_ptr<AudioMixerGroup>>;

    void ReadGroup(const DataNode& node, Ref<AudioMixerGroup> parent, OwnedGroups& owned);
    Ref<AudioMixerGroup> FindExposed(std::string_view parameter) const;

    std::vector<Ref<AudioMixerGroup>> _groups;
};

}  // namespace engine
