/*
 * Loads the physics tuning and compiles its layer lists, written by name, into one bit mask per
 * layer. After loading, OnLoaded checks the indices and names and fills the masks through
 * SetLayersMeet, which keeps both sides of a pair in step.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/assets/Resources.h"
#include "engine/reflection/Type.h"

namespace engine {

void PhysicsSettings::Layer::Describe(Type<Layer>& type) {
    type.Field("index", &Layer::index).Field("name", &Layer::name).Field("meets", &Layer::meets);
}

void PhysicsSettings::Describe(Type<PhysicsSettings>& type) {
    type.Field("gravity", &PhysicsSettings::gravity)
        .Field("bounceThreshold", &PhysicsSettings::bounceThreshold)
        .Field("stepHeight", &PhysicsSettings::stepHeight)
        .Field("layers", &PhysicsSettings::layers);
}

PhysicsSettings PhysicsSettings::Load() {
    const auto loaded = Resources::Load<PhysicsSettings>("PhysicsSettings");
    return loaded ? *loaded : PhysicsSettings();
}

void PhysicsSettings::OnLoaded() {
    // The constructor let everything meet; from here only listed pairs do.
    _layersMet.fill(0);
    // All indices are checked first, since a layer's list may name one further down.
    for (const Layer& layer : layers) {
        if (layer.index < 0 || layer.index >= LayerCount) {
            throw std::runtime_error(fmt::format("the index of layer \"{}\" is not from 0 to 31", layer.name));
        }
    }
    for (const Layer& layer : layers) {
        for (const std::string& name : layer.meets) {
            if (IndexOf(name) < 0) throw std::runtime_error(fmt::format("there is no layer \"{}\"", name));
            SetLayersMeet(layer.index, IndexOf(name), true);
        }
    }
}

int PhysicsSettings::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(layers, name, &Layer::name);
    return found == layers.end() ? -1 : found->index;
}

void PhysicsSettings::SetLayersMeet(int first, int second, bool meet) {
    // Both look-ups throw on an index outside the table before any bit changes. For layers 1 and
    // 3, mask 1 gets 8 and mask 3 gets 2.
    uint32_t &ofFirst = _layersMet.at(first), &ofSecond = _layersMet.at(second);
    ofFirst = meet ? ofFirst | 1u << second : ofFirst & ~(1u << second);
    ofSecond = meet ? ofSecond | 1u << first : ofSecond & ~(1u << first);
}

}  // namespace engine
