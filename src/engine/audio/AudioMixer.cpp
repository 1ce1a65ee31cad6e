/*
 * Builds a tree of mixer groups from JSON and computes their levels. Load has ReadGroup collect
 * the whole tree first, then hands the groups to Resources, which owns them from then on; the
 * mixer itself only refers to them. SetFloat changes the level that Gain reads afresh at each
 * call.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/assets/Resources.h"

namespace engine {

float AudioMixerGroup::Gain() const {
    // Exactly 0 rather than the 0.0001 that -80 dB would give. It silences the groups below as
    // well, since they multiply by it.
    if (_volume <= AudioMixer::SilentDecibels) return 0;
    // 20 dB are a factor of 10: a group at -20 gives 0.1, and below a parent at -20 it gives 0.01.
    return std::pow(10.0f, _volume / 20) * (_parent ? _parent->Gain() : 1);
}

std::unique_ptr<AudioMixer> AudioMixer::Load(const ResourceFile& file) {
    auto mixer = std::make_unique<AudioMixer>();
    OwnedGroups groups;
    mixer->ReadGroup(file.ReadJson(), nullptr, groups);
    // Kept only now, so that a refused file leaves nothing behind.
    for (auto& owned : groups) {
        // The move below empties owned, so the reference is taken first.
        const Ref<AudioMixerGroup> group = owned.get();
        const std::string name = group->Name();
        Resources::Keep(std::move(owned), file.name + ":" + name);
        group->SetName(name);
    }
    return mixer;
}

void AudioMixer::ReadGroup(const DataNode& node, Ref<AudioMixerGroup> parent, OwnedGroups& owned) {
    node.AllowOnly({"name", "volume", "parameter", "groups"});
    // The group lives on the heap, so this reference stays valid when the recursion makes the
    // vector grow.
    AudioMixerGroup& group = *owned.emplace_back(std::make_unique<AudioMixerGroup>());
    group._mixer = this;
    group._parent = parent;
    group.SetName(node.At("name").AsString());
    if (const DataNode* volume = node.Find("volume")) group._volume = volume->AsFloat();
    if (const DataNode* parameter = node.Find("parameter")) group._parameter = parameter->AsString();
    // Checked before the group joins _groups, or it would find itself. A group without a parameter
    // passes, as FindExposed finds nothing for an empty one.
    if (FindGroup(group.Name()) || FindExposed(group._parameter)) node.Fail("the name or the parameter is used twice");
    _groups.push_back(&group);

    if (const DataNode* children = node.Find("groups")) {
        // Parents enter _groups before their children, so the root comes first.
        for (const DataNode& child : children->Items()) ReadGroup(child, &group, owned);
    }
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const Ref<AudioMixerGroup> group = FindExposed(parameter);
    if (group) group->_volume = decibels;
    return group != nullptr;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const Ref<AudioMixerGroup> group = FindExposed(parameter);
    // The group's own level, without those of its parents.
    return group ? std::optional(group->_volume) : std::nullopt;
}

Ref<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    const auto group = std::ranges::find_if(_groups, [&](auto each) { return each->Name() == name; });
    return group == _groups.end() ? nullptr : *group;
}

Ref<AudioMixerGroup> AudioMixer::FindExposed(std::string_view parameter) const {
    const auto group = std::ranges::find_if(_groups, [&](auto each) { return each->_parameter == parameter; });
    // Groups that expose nothing hold an empty parameter, so an empty query would otherwise match
    // the first of them.
    return parameter.empty() || group == _groups.end() ? nullptr : *group;
}

}  // namespace engine
