/*
 * Runs one layer of a controller with a head, which is the newest state, and during a blend a
 * source that it fades from. Advance moves both on, ends a blend that is done and takes at most
 * one transition, which it returns; Mix then hands the pose to the rig. States and transitions are
 * pointed to inside the layer, so the layer must outlive the playback and its lists must not
 * change.
 */
#include "engine/animation/LayerPlayback.h"

#include <algorithm>

namespace engine::animation {
namespace {

bool Holds(const AnimatorController::Condition& condition, float value) {
    using enum AnimatorController::Comparison;
    switch (condition.comparison) {
        case Equal: return value == condition.value;
        case NotEqual: return value != condition.value;
    }
    return false;
}

}  // namespace

// The layer must have at least one state, which ReadLayer makes sure of.
LayerPlayback::LayerPlayback(const Layer& layer)
    : influence{layer.weight, layer.additive}, _layer(&layer), _head{&layer.states.front()} {}

Rig::Sample LayerPlayback::Playhead::ToSample() const {
    if (!state->clip) return {};
    return {state->clip.Get(), TimeInClip(*state->clip, state->clip->Wrap(), time)};
}

bool LayerPlayback::Play(int stateHash, std::optional<float> normalizedTime) {
    const auto found = std::ranges::find_if(_layer->states, [&](const State& state) {
        return state.fullPathHash == stateHash || AnimatorHash(state.name) == stateHash;
    });
    if (found == _layer->states.end()) return false;
    // A running blend is dropped even if the state asked for is already the head, which then plays
    // on alone.
    _blend = nullptr;
    if (!normalizedTime && _head.state == &*found) return true;
    _head.state = &*found;
    // A normalised time of 0.25 in a state 4 s long gives 1 s.
    _head.time = normalizedTime.value_or(0) * _head.Length();
    _wasJustPlaced = true;
    return true;
}

void LayerPlayback::Run(Playhead& playhead, float seconds, EventQueue& events) const {
    const float from = playhead.time;
    playhead.time += seconds * playhead.state->speed;
    const Ref<AnimationClip> clip = playhead.state->clip;
    // A layer of weight 0 still keeps time, but its events are left out.
    if (clip && influence.weight > 0) events.AddPassed(*clip, clip->Wrap(), from, playhead.time);
}

bool LayerPlayback::IsOpen(const Transition& transition, std::span<const float> parameters) const {
    // An exit time of 0.75 in a state 2 s long opens at 1.5 s and stays open, because the head's
    // time is not wrapped.
    if (transition.exitTime && _head.time < *transition.exitTime * _head.Length()) return false;
    return std::ranges::all_of(transition.conditions, [&](const auto& condition) {
        return Holds(condition, parameters[condition.parameter]);
    });
}

const LayerPlayback::Transition* LayerPlayback::FindTransition(std::span<const float> parameters) const {
    for (const Transition& transition : _layer->fromAnyState) {
        // The state that is already the head is passed over, or it would be restarted on each
        // update for as long as the conditions hold.
        if (&_layer->states[transition.to] != _head.state && IsOpen(transition, parameters)) return &transition;
    }
    if (IsInTransition()) return nullptr;
    for (const Transition& transition : _head.state->transitions) {
        if (IsOpen(transition, parameters)) return &transition;
    }
    return nullptr;
}

const LayerPlayback::Transition* LayerPlayback::Advance(float seconds, std::span<const float> parameters,
                                                        EventQueue& events) {
    // The first update after a jump passes no time, so the state is first seen at exactly the time
    // that was asked for.
    if (std::exchange(_wasJustPlaced, false)) seconds = 0;
    if (_blend) Run(_source, seconds, events);
    Run(_head, seconds, events);
    _blendTime += seconds;
    // The exchange clears the finished blend before its flag is tested. An ordinary blend ends the
    // update here; an immediate one goes straight on to look for the next transition.
    if (_blend && _blendTime >= _blend->duration && !std::exchange(_blend, nullptr)->immediate) return nullptr;

    const Transition* transition = FindTransition(parameters);
    if (!transition) return nullptr;
    // A blend that is cut short hands on whichever of its states shows more.
    if (!_blend || _blendTime > _blend->duration / 2 || (_blend->immediate && !transition->immediate)) _source = _head;
    // The copy to _source has to come first, as this overwrites the head. When one ordinary blend
    // of 0.4 s is cut at 0.3 s, its target is handed on; cut at 0.1 s, its old source stays.
    _head = {&_layer->states[transition->to]};
    // No blend is kept for a duration of 0, so Mix never divides by it.
    _blend = transition->duration > 0 ? transition : nullptr;
    _blendTime = 0;
    return transition;
}

void LayerPlayback::Mix(Rig& rig) const {
    if (!_blend) return rig.Mix(_head.ToSample(), influence);
    // At 0.1 s into a blend of 0.4 s the share is 0.25. It stays below 1, since Advance ends the
    // blend once the duration is reached.
    rig.MixBetween(_source.ToSample(), _head.ToSample(), _blendTime / _blend->duration, influence);
}

}  // namespace engine::animation
