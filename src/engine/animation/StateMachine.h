/// The running state of an Animator: its parameters, its layers and its rig.
#pragma once

#include "engine/animation/LayerPlayback.h"

namespace engine::animation {

class StateMachine {
public:
    explicit StateMachine(Ref<SceneObject> root) : _root(root), _rig(root) {}

    /// The rig stays, so the rest pose is not lost.
    void Restart(Ref<AnimatorController> controller);
    /// None, with a warning the first time, when the controller lacks it.
    float* Parameter(AnimatorId id);
    /// None when out of range.
    LayerPlayback* Layer(int index) { return index >= 0 && index < std::ssize(_layers) ? &_layers[index] : nullptr; }
    void Play(AnimatorId state, int layer, std::optional<float> normalizedTime);
    void Update(float seconds);

private:
    void BindClips();
    void WarnOfUnknown(const char* what, AnimatorId id);

    Ref<SceneObject> _root;
    Ref<AnimatorController> _controller;
    Rig _rig;
    bool _isBound = false;
    std::vector<float> _parameters;
    std::vector<LayerPlayback> _layers;
    std::vector<int> _unknownIds;
};

}  // namespace engine::animation
