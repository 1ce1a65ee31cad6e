/*
 * Fronts a state machine that is built on first use and then kept for the life of the component.
 * Enabling hooks a callback into the Animate phase of the frame, which turns the frame time into a
 * call of Update; disabling unhooks it and restarts the machine. The parameter, layer and state
 * calls go through Machine(), so they work before the first frame as well. A getter whose lookup
 * finds nothing returns zero, false or an empty state, and a setter then does nothing.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/StateMachine.h"
#include "engine/base/Log.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"

namespace engine {

using namespace animation;

void Animator::Describe(Type<Animator>& type) {
    type.Field("controller", &Animator::_controller)
        .Field("speed", &Animator::_speed)
        .Field("unscaledTime", &Animator::_unscaledTime);
}

Animator::Animator() = default;
Animator::~Animator() = default;

// Const, since a getter may be the first call to need the machine; that is why _machine is
// mutable.
StateMachine& Animator::Machine() const {
    if (!_machine) {
        _machine = std::make_unique<StateMachine>(Owner());
        _machine->Restart(_controller);
    }
    return *_machine;
}

void Animator::OnEnable() {
    Frame::On(FramePhase::Animate).Add(this, [this] {
        if (!IsActiveAndEnabled()) return;
        // With a speed of 0.5, a frame of 0.02 s advances the machine by 0.01 s.
        Guarded(this, [this] { Update((_unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * _speed); });
    });
}

void Animator::OnDisable() {
    Frame::On(FramePhase::Animate).RemoveAll(this);
    // A machine that was never built needs no restart, as Machine() starts it on the controller
    // anyway.
    if (_machine) _machine->Restart(_controller);
}

void Animator::SetController(Ref<AnimatorController> controller) {
    // Setting the same controller again must not restart it, or the running states and parameters
    // would be lost.
    if (controller == _controller) return;
    _controller = controller;
    if (_machine) _machine->Restart(controller);
}

float Animator::GetFloat(AnimatorId parameter) const {
    const float* value = Machine().Parameter(parameter);
    return value ? *value : 0;
}

void Animator::SetFloat(AnimatorId parameter, float value) {
    if (float* target = Machine().Parameter(parameter)) *target = value;
}

// Asks the controller and not the machine, so counting layers does not build one.
int Animator::LayerCount() const { return _controller ? int(_controller->Layers().size()) : 0; }

float Animator::LayerWeight(int layer) const {
    const LayerPlayback* playback = Machine().Layer(layer);
    return playback ? playback->influence.weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (LayerPlayback* playback = Machine().Layer(layer)) playback->influence.weight = Clamp01(weight);
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    const LayerPlayback* playback = Machine().Layer(layer);
    return playback ? playback->Current() : AnimatorStateInfo();
}

AnimatorStateInfo Animator::NextState(int layer) const {
    const LayerPlayback* playback = Machine().Layer(layer);
    return playback ? playback->Next() : AnimatorStateInfo();
}

bool Animator::IsInTransition(int layer) const {
    const LayerPlayback* playback = Machine().Layer(layer);
    return playback && playback->IsInTransition();
}

void Animator::Play(AnimatorId state, int layer, std::optional<float> normalizedTime) {
    Machine().Play(state, layer, normalizedTime);
}

void Animator::Update(float seconds) { Machine().Update(seconds); }

}  // namespace engine
