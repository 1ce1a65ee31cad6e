/// The parameters, layers, states and transitions that an Animator runs; see docs/animation.md.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

class AnimatorController : public Asset {
public:
    ENGINE_NESTED_ENUM(ParameterType, Trigger, Bool, Int, Float);
    enum class Comparison { Equal, NotEqual };

    struct Parameter {
        std::string name;
        int hash = 0;
        ParameterType type = ParameterType::Trigger;
    };
    struct Condition {
        int parameter = 0;
        Comparison comparison = Comparison::NotEqual;
        float value = 0;
    };
    struct Transition {
        int to = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;  // normalised
        float duration = 0;             // seconds
        bool immediate = false;         // the state changes at once, and only the pose takes the duration
    };
    struct State {
        std::string name;
        int fullPathHash = 0;
        Ref<AnimationClip> clip;  // none lets the layers below show through
        float speed = 1;
        std::vector<Transition> transitions;
    };
    struct Layer {
        std::string name;
        float weight = 1;
        bool additive = false;
        std::vector<std::string> mask;  // the objects, with all below them, that it may move; empty for all
        std::vector<State> states;      // it starts in the first
        std::vector<Transition> fromAnyState;
    };

    static void Describe(Type<AnimatorController>& type);

    const std::vector<Parameter>& Parameters() const { return _parameters; }
    const std::vector<Layer>& Layers() const { return _layers; }

private:
    void Read(const DataNode& node);
    /// Another controller with some of its clips replaced.
    void ReadVariant(const DataNode& node);

    std::vector<Parameter> _parameters;
    std::vector<Layer> _layers;
};

}  // namespace engine
