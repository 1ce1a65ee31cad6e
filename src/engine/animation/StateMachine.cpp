/*
 * Runs the layers of one controller on a scene object. Restart zeroes the parameters and makes a
 * playback for each layer, and the next Update binds the clips and masks. Each Update advances the
 * layers in order, mixes them into the shared rig, writes the pose and then raises the events.
 * Parameters and layers keep the controller's order, so an index into one fits the other. Without
 * a controller, Update does nothing.
 */
#include "engine/animation/StateMachine.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine::animation {

void StateMachine::Restart(Ref<AnimatorController> controller) {
    _controller = controller;
    _isBound = false;
    _layers.clear();
    if (!controller) return;
    _parameters.assign(controller->Parameters().size(), 0);
    for (const auto& layer : controller->Layers()) _layers.emplace_back(layer);
}

float* StateMachine::Parameter(AnimatorId id) {
    if (!_controller) return nullptr;
    const auto& declared = _controller->Parameters();
    const auto found = std::ranges::find(declared, id.hash, &AnimatorController::Parameter::hash);
    // The pointer leads into _parameters, so it should not be kept across a Restart, which refills
    // that vector.
    if (found != declared.end()) return &_parameters[found - declared.begin()];
    WarnOfUnknown("parameter", id);
    return nullptr;
}

void StateMachine::Play(AnimatorId state, int layer, std::optional<float> normalizedTime) {
    for (int i = 0; i < std::ssize(_layers); ++i) {
        // With a negative layer, the first layer that has the state plays it, and the rest are not
        // asked.
        if ((layer < 0 || layer == i) && _layers[i].Play(state.hash, normalizedTime)) return;
    }
    if (_controller) WarnOfUnknown("state", state);
}

void StateMachine::WarnOfUnknown(const char* what, AnimatorId id) {
    // One list serves parameters and states, and Restart does not clear it.
    if (std::ranges::count(_unknownIds, id.hash)) return;
    _unknownIds.push_back(id.hash);
    Log::Warning(fmt::format("The controller {} of {} has no {} {}", _controller->Name(), _root->Name(), what,
                             id.name ? id.name : fmt::format("with the hash {}", id.hash)),
                 _root);
}

void StateMachine::BindClips() {
    for (const auto& layer : _controller->Layers()) {
        for (const auto& state : layer.states) {
            if (state.clip) _rig.Bind(*state.clip);
        }
    }
    // Masks cover only the channels bound so far, so this has to follow the binding of every clip.
    for (size_t i = 0; i < _layers.size(); ++i) _layers[i].influence.mask = _rig.MaskOf(_controller->Layers()[i].mask);
    _isBound = true;
}

void StateMachine::Update(float seconds) {
    if (!_controller) return;
    if (!_isBound) BindClips();

    EventQueue events;
    std::vector<int> usedTriggers;  // cleared afterwards, so that one trigger can move several layers
    _rig.Begin();
    for (LayerPlayback& layer : _layers) {
        if (const auto* transition = layer.Advance(seconds, _parameters, events)) {
            for (const auto& condition : transition->conditions) {
                const auto type = _controller->Parameters()[condition.parameter].type;
                // Only triggers are used up; other parameters keep their value. A trigger listed
                // twice is merely zeroed twice.
                if (type == AnimatorController::ParameterType::Trigger) usedTriggers.push_back(condition.parameter);
            }
        }
        layer.Mix(_rig);
    }
    for (const int trigger : usedTriggers) _parameters[trigger] = 0;
    _rig.RestoreReleased();
    _rig.Apply();
    events.Raise(_root);
}

}  // namespace engine::animation
