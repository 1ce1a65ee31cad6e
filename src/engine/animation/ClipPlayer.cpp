/*
 * Plays clips side by side, each through a ClipState with its own time, speed, weight and layer.
 * The states and the rig are made together on first use. Each frame, Advance moves the enabled
 * states on and gathers the events they passed, and Sample mixes them into the rig and applies the
 * pose. Only after that do clips that ended stop and events get raised, so the last pose is shown
 * and handlers find the objects already posed.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>

#include "engine/animation/Rig.h"
#include "engine/animation/Timeline.h"
#include "engine/base/Log.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"

namespace engine {

using namespace animation;

namespace {

// Speed, layer and wrap mode are kept for the next time it plays.
void StopState(ClipState& state) {
    state.enabled = false;
    state.time = state.weight = 0;
}

// Only a Once clip ends by itself. Run backwards, its end is at 0: from 2 s at speed -1 it ends
// after two seconds.
bool HasEnded(const ClipState& state) {
    if (state.wrapMode != WrapMode::Once) return false;
    return state.speed < 0 ? state.time <= 0 : state.time >= state.Length();
}

}  // namespace

ClipState::ClipState(Ref<AnimationClip> clip, std::string name)
    : wrapMode(clip->Wrap()), _clip(clip), _name(std::move(name)) {}

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
    type.Field("clip", &ClipPlayer::_clip)
        .Field("clips", &ClipPlayer::_clips)
        .Field("playOnEnable", &ClipPlayer::_playOnEnable)
        .Field("unscaledTime", &ClipPlayer::_unscaledTime);
}

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::OnEnable() {
    Frame::On(FramePhase::Animate).Add(this, [this] { Guarded(this, [this] { Advance(); }); });
    // A clip that is already playing is left alone, such as one kept from before the component was
    // disabled.
    if (_playOnEnable && !IsAnyPlaying() && DefaultClip()) Play();
}

void ClipPlayer::OnDisable() {
    Frame::On(FramePhase::Animate).RemoveAll(this);
    // Disabling only the component keeps times and weights, so the clips go on from there once it
    // is enabled again.
    if (!Owner()->IsActiveInHierarchy()) StopAll();
}

void ClipPlayer::MakeStates() {
    if (_rig) return;
    // The rig must be set before the clips are added, since AddClip calls back into this method
    // and would otherwise recurse without end.
    _rig = std::make_unique<Rig>(Owner());
    AddClip(_clip);
    for (const Ref<AnimationClip> clip : _clips) AddClip(clip);
}

Ref<AnimationClip> ClipPlayer::DefaultClip() const { return _clip || _clips.empty() ? _clip : _clips.front(); }

void ClipPlayer::AddClip(Ref<AnimationClip> clip, std::string_view name) {
    // The clips from the fields have to be in first, so that a clip added by code replaces one of
    // the same name and not the other way round.
    MakeStates();
    if (!clip) return;
    auto state = std::make_unique<ClipState>(clip, name.empty() ? clip->Name() : std::string(name));
    const auto same = std::ranges::find(_states, state->Name(), &ClipState::Name);
    if (same == _states.end()) {
        _states.push_back(std::move(state));
    } else {
        *same = std::move(state);
    }
}

Ref<ClipState> ClipPlayer::State(std::string_view name) {
    MakeStates();
    if (name.empty() && DefaultClip()) name = DefaultClip()->Name();
    const auto found = std::ranges::find(_states, name, &ClipState::Name);
    return found == _states.end() ? nullptr : found->get();
}

bool ClipPlayer::Play(std::string_view name) {
    const Ref<ClipState> state = State(name);
    if (!state) {
        Log::Warning(fmt::format("{} has no clip \"{}\" to play", ToString(), name), this);
        return false;
    }
    for (const auto& other : _states) {
        // The state itself is passed over, or playing a clip that is already running would rewind
        // it.
        if (state != other.get() && other->layer == state->layer) StopState(*other);
    }
    state->enabled = true;
    state->weight = 1;
    return true;
}

void ClipPlayer::Stop(std::string_view name) {
    if (const Ref<ClipState> state = State(name)) StopState(*state);
}

void ClipPlayer::StopAll() {
    for (const auto& state : _states) StopState(*state);
}

void ClipPlayer::Rewind(std::string_view name) {
    if (const Ref<ClipState> state = State(name)) state->time = 0;
}

bool ClipPlayer::IsPlaying(std::string_view name) {
    const Ref<ClipState> state = State(name);
    return state && state->enabled;
}

bool ClipPlayer::IsAnyPlaying() const { return std::ranges::any_of(_states, &ClipState::enabled); }

void ClipPlayer::Sample() {
    MakeStates();
    std::vector<const ClipState*> playing;
    for (const auto& state : _states) {
        if (state->enabled) playing.push_back(state.get());
    }
    // Lower layers go into the rig first, so that higher ones come over them. The stable sort
    // keeps the order of _states within a layer.
    std::ranges::stable_sort(playing, {}, &ClipState::layer);
    _rig->Begin();
    for (const ClipState* state : playing) {
        _rig->Mix({state->Clip().Get(), TimeInClip(*state->Clip(), state->wrapMode, state->time)}, {state->weight});
    }
    _rig->Apply();
}

void ClipPlayer::Advance() {
    if (!IsActiveAndEnabled() || !IsAnyPlaying()) return;
    const float seconds = _unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    EventQueue events;
    std::vector<Ref<ClipState>> ending;
    for (const auto& state : _states) {
        if (!state->enabled) continue;
        // Whoever put it at its end has sampled it, and may have moved the objects on since.
        if (state->time > 0 && HasEnded(*state)) {
            StopState(*state);
            continue;
        }
        const float from = state->time;
        // The time is not wrapped for a looping clip; TimeInClip maps it into the clip when it is
        // sampled.
        state->time += seconds * state->speed;
        events.AddPassed(*state->Clip(), state->wrapMode, from, state->time);
        // Only a state that moved can end here. A clip of no length, or one run backwards from 0,
        // gets past the check above because its time is 0; it is posed once and then stopped
        // below.
        if (state->time != from && HasEnded(*state)) ending.emplace_back(state.get());
    }
    Sample();
    for (const Ref<ClipState> state : ending) {
        // Posing can call setters and switch objects on or off, and code run by that may replace a
        // state, so each is checked again.
        if (state) StopState(*state);
    }
    // Raised last, when nothing here is looping over _states any more, since a handler may play,
    // stop or add clips. Posing or a handler may also destroy this component.
    if (!IsDestroyed()) events.Raise(Owner());
}

}  // namespace engine
