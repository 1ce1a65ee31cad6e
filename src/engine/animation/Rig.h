/// Everything that clips move below one root, bound once, and the pose that is being mixed for it.
#pragma once

#include <unordered_map>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Channel.h"

namespace engine::animation {

class Rig {
public:
    /// A clip at one moment. Without a clip, what has been mixed so far shows through.
    struct Sample {
        const AnimationClip* clip = nullptr;
        float time = 0;
    };
    struct Influence {
        float weight = 1;
        bool isAdditive = false;
        std::vector<bool> mask;  // by channel; empty for all
    };

    explicit Rig(Ref<SceneObject> root) : _root(root) {}

    /// The channel of each track, or -1. A value's rest is what it was when first bound.
    const std::vector<int>& Bind(const AnimationClip& clip);
    /// Of the channels bound so far. Each path takes in an object and all below it; with "-" before it, leaves them
    /// out.
    std::vector<bool> MaskOf(const std::vector<std::string>& paths) const;

    /// Starts a pose from the rest values.
    void Begin();
    void Mix(Sample sample, const Influence& influence);
    void MixBetween(Sample from, Sample to, float progress, const Influence& influence);
    /// Puts back to rest what the last pose moved and this one does not.
    void RestoreReleased();
    void Apply();

private:
    struct Slot {
        Channel channel;
        Vector4 rest;
        bool wasPosed = false;
    };
    struct Posed {
        Vector4 value;
        bool isSet = false;
    };

    int Add(const Channel& channel);
    Vector4 Blend(int channel, Vector4 from, Vector4 to, float t) const;

    Ref<SceneObject> _root;
    std::vector<Slot> _slots;
    std::vector<Posed> _pose;
    std::vector<Posed> _otherPose;
    std::unordered_map<int32_t, std::vector<int>> _bindings;  // by the clip's instance id
};

}  // namespace engine::animation
