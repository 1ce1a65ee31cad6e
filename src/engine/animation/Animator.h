/// Poses its object and the objects below it from a layered state machine.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace engine {

namespace animation {
class StateMachine;
}

/// The id of a parameter's name, or of a state's "Layer.State".
constexpr int AnimatorHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int>(hash);
}

/// A parameter or a state, given by its name or by the AnimatorHash of it.
struct AnimatorId {
    constexpr AnimatorId(int hash) : hash(hash) {}
    constexpr AnimatorId(const char* name) : hash(AnimatorHash(name)), name(name) {}
    AnimatorId(const std::string& name) : AnimatorId(name.c_str()) {}

    int hash;
    const char* name = nullptr;
};

struct AnimatorStateInfo {
    int fullPathHash = 0;
    float normalizedTime = 0;  // goes on rising past 1
    float length = 0;          // seconds

    bool Is(AnimatorId state) const { return fullPathHash == state.hash; }
};

/// Runs between the per-frame and the late callbacks, seen or not. Disabling it, or deactivating its object, leaves
/// the objects alone and puts states, parameters and weights back to their start.
/// An unknown parameter or state logs a warning.
class Animator : public Component {
public:
    static void Describe(Type<Animator>& type);

    Animator();
    ~Animator() override;

    Ref<AnimatorController> Controller() const { return _controller; }
    /// Another controller starts from its beginning.
    void SetController(Ref<AnimatorController> controller);

    /// A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(AnimatorId parameter) { SetFloat(parameter, 1); }
    void ResetTrigger(AnimatorId parameter) { SetFloat(parameter, 0); }
    bool GetBool(AnimatorId parameter) const { return GetFloat(parameter) != 0; }
    void SetBool(AnimatorId parameter, bool value) { SetFloat(parameter, value ? 1.f : 0.f); }
    void SetInteger(AnimatorId parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    float GetFloat(AnimatorId parameter) const;
    void SetFloat(AnimatorId parameter, float value);

    int LayerCount() const;
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    /// During a transition this stays its source.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    /// All zero outside a transition.
    AnimatorStateInfo NextState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    /// Jumps to a state, named "Layer.State" or "State", without raising the events in between. Layer -1 is the first
    /// that has it. Without a time, a state that is already current plays on.
    void Play(AnimatorId state, int layer = -1, std::optional<float> normalizedTime = std::nullopt);
    /// Advances and poses now, as each frame does.
    void Update(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;
    animation::StateMachine& Machine() const;

    Ref<AnimatorController> _controller;
    float _speed = 1;
    bool _unscaledTime = false;
    mutable std::unique_ptr<animation::StateMachine> _machine;
};

}  // namespace engine
