/*
 * Mixes clip samples into one pose and writes it to the scene. Bind gives each track an index into
 * _slots, and _pose runs parallel to it, so one index serves both. A frame goes Begin, then Mix or
 * MixBetween as needed, then RestoreReleased and Apply. RestoreReleased must come before Apply,
 * which overwrites the wasPosed flags that it reads.
 */
#include "engine/animation/Rig.h"

#include "engine/base/Log.h"

namespace engine::animation {
namespace {

/// Applies an offset: a further turn for a rotation.
Vector4 Offset(bool isRotation, Vector4 value, Vector4 by) {
    if (!isRotation) return value + by;
    // The order of the factors matters: the offset goes on the right.
    const Quaternion turned = Quaternion(value.x, value.y, value.z, value.w) * Quaternion(by.x, by.y, by.z, by.w);
    return {turned.x, turned.y, turned.z, turned.w};
}

}  // namespace

const std::vector<int>& Rig::Bind(const AnimationClip& clip) {
    // References into an unordered_map survive later insertions, so a returned list stays valid
    // while other clips are bound.
    const auto [entry, isNew] = _bindings.try_emplace(clip.InstanceId());
    if (!isNew) return entry->second;
    for (const Track& track : clip.Tracks()) {
        const Target& target = track.GetTarget();
        const auto channel = Channel::Bind(_root, target);
        // The -1 keeps the list parallel to the clip's tracks, which Mix relies on. As the list is
        // kept, a failed track warns only once.
        entry->second.push_back(channel ? Add(*channel) : -1);
        if (channel) continue;
        Log::Warning(fmt::format("The clip {} cannot animate {} of \"{}\" below {}", clip.Name(), target.member,
                                 target.path, _root->Name()),
                     _root);
    }
    return entry->second;
}

// Clips that move the same value share a slot, which lets them blend, and the rest value is not
// read again.
int Rig::Add(const Channel& channel) {
    for (int i = 0; i < std::ssize(_slots); ++i) {
        if (_slots[i].channel.IsSame(channel)) return i;
    }
    _slots.push_back({channel, channel.Read()});
    _pose.push_back({_slots.back().rest});
    return int(_slots.size()) - 1;
}

std::vector<bool> Rig::MaskOf(const std::vector<std::string>& paths) const {
    if (paths.empty()) return {};
    // The first path sets the start: all channels in if it begins with "-", otherwise none. Later
    // paths override earlier ones, so {"-Arm", "Arm/Hand"} moves everything but the arm, yet keeps
    // its hand.
    std::vector<bool> mask(_slots.size(), paths.front().starts_with('-'));
    for (const std::string& path : paths) {
        const bool leavesOut = path.starts_with('-');
        const Ref<SceneObject> top = FindAnimated(_root, path.substr(leavesOut));
        if (!top) Log::Warning(fmt::format("A mask names \"{}\", which is not below {}", path, _root->Name()), _root);
        for (size_t i = 0; top && i < _slots.size(); ++i) {
            const Ref<SceneObject> object = _slots[i].channel.GetObject();
            if (object && object->IsChildOf(top)) mask[i] = !leavesOut;
        }
    }
    return mask;
}

void Rig::Begin() {
    for (size_t i = 0; i < _slots.size(); ++i) _pose[i] = {_slots[i].rest};
}

Vector4 Rig::Blend(int channel, Vector4 from, Vector4 to, float t) const {
    // A full weight gives the target exactly, and a greater one does not overshoot.
    if (t >= 1) return to;
    if (!_slots[channel].channel.IsRotation()) return LerpUnclamped(from, to, t);
    // A quaternion and its negative are the same rotation, so the sign is flipped to take the
    // shorter way. Blending shortens the result, hence the normalising.
    return LerpUnclamped(from, Dot(from, to) < 0 ? -to : to, t).Normalized();
}

void Rig::Mix(Sample sample, const Influence& influence) {
    if (!sample.clip || influence.weight <= 0) return;
    const std::vector<int>& channels = Bind(*sample.clip);
    for (size_t i = 0; i < channels.size(); ++i) {
        const int channel = channels[i];
        if (channel < 0 || (!influence.mask.empty() && !influence.mask[channel])) continue;
        Posed& posed = _pose[channel];
        Vector4 value = sample.clip->Tracks()[i].Sample(sample.time);
        if (influence.isAdditive) value = Offset(_slots[channel].channel.IsRotation(), posed.value, value);
        // Blends over what is already mixed: 20 at weight 0.25 over 10 gives 12.5. An additive 2
        // at weight 0.5 over 10 aims at 12 and gives 11.
        posed = {Blend(channel, posed.value, value, influence.weight), true};
    }
}

void Rig::MixBetween(Sample from, Sample to, float progress, const Influence& influence) {
    // Binding may lengthen _pose, so both clips are bound before it is copied. Otherwise the two
    // poses could differ in length.
    for (const Sample& sample : {from, to}) {
        if (sample.clip) Bind(*sample.clip);
    }
    _otherPose = _pose;
    Mix(from, influence);
    // Now _otherPose holds the mix with `from`, and _pose the untouched copy, so both sides start
    // from the same pose.
    _pose.swap(_otherPose);
    Mix(to, influence);
    for (int i = 0; i < std::ssize(_pose); ++i) {
        // What neither side moves stays unset, so that RestoreReleased can still put it back.
        if (!_pose[i].isSet && !_otherPose[i].isSet) continue;
        _pose[i] = {Blend(i, _otherPose[i].value, _pose[i].value, progress), true};
    }
}

// These two count by index: activating an object runs its callbacks, which may bind more clips.
void Rig::RestoreReleased() {
    for (size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].wasPosed && !_pose[i].isSet) _slots[i].channel.Write(_slots[i].rest);
    }
}

void Rig::Apply() {
    for (size_t i = 0; i < _slots.size(); ++i) {
        _slots[i].wasPosed = _pose[i].isSet;
        if (_pose[i].isSet) _slots[i].channel.Write(_pose[i].value);
    }
}

}  // namespace engine::animation
