/// Where one layer of an Animator is in its states.
#pragma once

#include <span>

#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Timeline.h"

namespace engine::animation {

class LayerPlayback {
public:
    using Layer = AnimatorController::Layer;
    using State = AnimatorController::State;
    using Transition = AnimatorController::Transition;

    explicit LayerPlayback(const Layer& layer);

    bool IsInTransition() const { return _blend && !_blend->immediate; }
    AnimatorStateInfo Current() const { return (IsInTransition() ? _source : _head).Info(); }
    AnimatorStateInfo Next() const { return IsInTransition() ? _head.Info() : AnimatorStateInfo(); }

    /// False when the layer has no such state.
    bool Play(int stateHash, std::optional<float> normalizedTime);
    /// Gives the transition that it began, if any. At most one begins or ends, so that polling sees every state.
    const Transition* Advance(float seconds, std::span<const float> parameters, EventQueue& events);
    void Mix(Rig& rig) const;

    Rig::Influence influence;

private:
    struct Playhead {
        const State* state = nullptr;
        float time = 0;  // seconds of the clip

        /// A state without a clip, or with a still one, lasts a second.
        float Length() const { return state->clip && state->clip->Length() > 0 ? state->clip->Length() : 1; }
        AnimatorStateInfo Info() const { return {state->fullPathHash, time / Length(), Length()}; }
        Rig::Sample ToSample() const;
    };

    void Run(Playhead& playhead, float seconds, EventQueue& events) const;
    bool IsOpen(const Transition& transition, std::span<const float> parameters) const;
    const Transition* FindTransition(std::span<const float> parameters) const;

    const Layer* _layer;
    Playhead _head;    // the state that it is in, or is blending into
    Playhead _source;  // the one that it is blending from
    const Transition* _blend = nullptr;
    float _blendTime = 0;
    bool _wasJustPlaced = false;  // the next pose shows the very time that Play asked for
};

}  // namespace engine::animation
