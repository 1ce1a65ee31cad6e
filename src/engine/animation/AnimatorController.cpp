/*
 * Turns a controller's data into parameters, layers and states, or copies them from a base
 * controller and swaps clips. Names are resolved once, while reading: a transition holds the index
 * of its state and a condition the index of its parameter. That fixes the order of the work:
 * parameters before layers, and all the states of a layer before its transitions. Bad input is
 * reported with Fail on the node it came from, and the code after such a call counts on it not
 * returning.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <sstream>

#include "engine/animation/Animator.h"
#include "engine/base/Text.h"
#include "engine/reflection/DataReader.h"

namespace engine {
namespace {

using Controller = AnimatorController;

// A missing key leaves the value alone, so the member initialisers in the header serve as the
// defaults.
template <class T>
void ReadOptional(const DataNode& node, std::string_view key, T& value) {
    if (const DataNode* member = node.Find(key)) value = DataReader().Read<T>(*member);
}

// Takes any type with a name member, and the first of several equal names wins. The index holds
// only while the list keeps its order.
template <class Named>
int IndexByName(const std::vector<Named>& all, const std::string& name, const DataNode& place, const char* what) {
    const auto found = std::ranges::find(all, name, &Named::name);
    if (found == all.end()) {
        std::vector<std::string> names;
        for (const Named& each : all) names.push_back(each.name);
        place.Fail(fmt::format("there is no {} \"{}\"{}", what, name, DidYouMean(name, names)));
    }
    return int(found - all.begin());
}

/// "Name", "!Name" or "Name >= 2".
Controller::Condition ReadCondition(const DataNode& node, const std::vector<Controller::Parameter>& parameters) {
    std::string name, sign, number, extra;
    // Words are split at white space, so the sign needs spaces around it: "Ammo == 2" gives three
    // words, while "Ammo==2" is looked up whole as a name. The fourth word is there only to catch
    // surplus text.
    std::istringstream(node.AsString()) >> name >> sign >> number >> extra;
    const bool isNegated = sign.empty() && name.starts_with('!');
    // The flag doubles as the offset: "!Dead" is looked up from position 1, as "Dead".
    const int parameter = IndexByName(parameters, name.substr(isNegated), node, "parameter");
    // The value stays at its default of 0, so a bare name holds when the parameter is not 0, and a
    // negated one when it is.
    if (sign.empty()) return {parameter, isNegated ? Controller::Comparison::Equal : Controller::Comparison::NotEqual};

    static constexpr std::string_view signs[] = {"==", "!="};  // in the order of Comparison
    const auto found = std::ranges::find(signs, sign);
    const std::optional<float> value = TryParseFloat(number);
    if (found == std::end(signs) || !value || !extra.empty()) node.Fail("a condition is Name, !Name or like Name == 1");
    return {parameter, Controller::Comparison(found - signs), *value};
}

// Targets are looked up among the states of the same layer, so a transition cannot lead to another
// layer. A null list gives no transitions.
std::vector<Controller::Transition> ReadTransitions(const DataNode* list, const Controller::Layer& layer,
                                                    const std::vector<Controller::Parameter>& parameters) {
    std::vector<Controller::Transition> transitions;
    if (!list) return transitions;
    for (const DataNode& node : list->Items()) {
        node.AllowOnly({"to", "when", "exitTime", "duration", "immediate"});
        Controller::Transition& transition = transitions.emplace_back();
        transition.to = IndexByName(layer.states, node.At("to").AsString(), node, "state");
        if (const DataNode* when = node.Find("when")) {
            // A single condition may stand without an array and is then viewed as a span of one.
            for (const DataNode& condition : when->IsArray() ? std::span(when->Items()) : std::span(when, 1)) {
                transition.conditions.push_back(ReadCondition(condition, parameters));
            }
        }
        ReadOptional(node, "exitTime", transition.exitTime);
        ReadOptional(node, "duration", transition.duration);
        ReadOptional(node, "immediate", transition.immediate);
        // With neither a condition nor an exit time, the transition would be open from the first
        // update. It waits for the end of the clip instead, which is 1 in normalised time.
        if (transition.conditions.empty() && !transition.exitTime) transition.exitTime = 1;
    }
    return transitions;
}

Controller::Layer ReadLayer(const DataNode& node, const std::vector<Controller::Parameter>& parameters) {
    node.AllowOnly({"name", "weight", "additive", "mask", "states", "anyState"});
    Controller::Layer layer{node.At("name").AsString()};
    ReadOptional(node, "weight", layer.weight);
    ReadOptional(node, "additive", layer.additive);
    ReadOptional(node, "mask", layer.mask);

    const auto& states = node.At("states").Members();
    if (states.empty()) node.Fail("a layer needs a state");
    for (const DataNode& entry : states) {
        entry.AllowOnly({"clip", "speed", "transitions"});
        // The layer's name is part of the hash, which keeps states of the same name on two layers
        // apart, such as "Base.Run" and "Arms.Run".
        auto& state = layer.states.emplace_back(entry.Key(), AnimatorHash(layer.name + "." + entry.Key()));
        ReadOptional(entry, "clip", state.clip);
        ReadOptional(entry, "speed", state.speed);
        // Exit times are reached by a time that runs forward. A speed of 0 is allowed and holds
        // the state where it is.
        if (state.speed < 0) entry.Fail("a speed cannot be negative");
    }
    // This needs a second pass, because a transition may name a state further down the list. Both
    // lists are in the same order, so index i is the same state in each.
    for (size_t i = 0; i < states.size(); ++i) {
        layer.states[i].transitions = ReadTransitions(states[i].Find("transitions"), layer, parameters);
    }
    layer.fromAnyState = ReadTransitions(node.Find("anyState"), layer, parameters);
    return layer;
}

}  // namespace

void AnimatorController::Describe(Type<AnimatorController>& type) {
    type.Reader([](AnimatorController& controller, const DataNode& node, DataReader&) {
        if (node.Find("base")) {
            controller.ReadVariant(node);
        } else {
            controller.Read(node);
        }
        return true;
    });
}

void AnimatorController::Read(const DataNode& node) {
    node.AllowOnly({"class", "parameters", "layers"});
    if (const DataNode* parameters = node.Find("parameters")) {
        for (const DataNode& entry : parameters->Members()) {
            _parameters.push_back({entry.Key(), AnimatorHash(entry.Key()), DataReader().Read<ParameterType>(entry)});
        }
    }
    for (const DataNode& layer : node.At("layers").Items()) _layers.push_back(ReadLayer(layer, _parameters));
}

// The layers are copied by value, so the swaps leave the base as it was. A key is either a state's
// "Layer.State" or the name of a clip, and a clip's name replaces it in every state that uses it.
void AnimatorController::ReadVariant(const DataNode& node) {
    node.AllowOnly({"class", "base", "overrides"});
    const auto base = DataReader().Read<Ref<AnimatorController>>(node.At("base"));
    if (!base) node.Fail("a base must be a controller");
    _parameters = base->_parameters;
    _layers = base->_layers;
    for (const DataNode& entry : node.At("overrides").Members()) {
        const auto clip = DataReader().Read<Ref<AnimationClip>>(entry);
        bool isUsed = false;
        for (size_t layer = 0; layer < _layers.size(); ++layer) {
            for (size_t index = 0; index < _layers[layer].states.size(); ++index) {
                // Matching looks at the base and not at the copy, so overrides do not chain: with
                // A to B and B to C, a state that held A ends up with B. When two entries match
                // the same state, the later one wins.
                const State& old = base->_layers[layer].states[index];
                if (old.fullPathHash != AnimatorHash(entry.Key()) && !(old.clip && old.clip->Name() == entry.Key()))
                    continue;
                _layers[layer].states[index].clip = clip;
                isUsed = true;
            }
        }
        if (!isUsed) entry.Fail(fmt::format("the base has no clip or state \"{}\"", entry.Key()));
    }
}

}  // namespace engine
