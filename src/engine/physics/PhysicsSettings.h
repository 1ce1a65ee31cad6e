/// The tuning of the physics world and its table of layers: the resource "PhysicsSettings".
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Vector.h"

namespace engine {

class PhysicsSettings : public Asset {
public:
    static constexpr int LayerCount = 32;

    struct Layer {
        static void Describe(Type<Layer>& type);

        int index = 0;
        std::string name;
        std::vector<std::string> meets;  // it is enough that one of two layers lists the other
    };

    static void Describe(Type<PhysicsSettings>& type);
    /// A copy of the resource. Without one, every layer meets every other.
    static PhysicsSettings Load();

    PhysicsSettings() { _layersMet.fill(~0u); }

    void OnLoaded() override;
    /// -1 when no layer has that name.
    int IndexOf(std::string_view name) const;
    uint32_t LayersMetBy(int layer) const { return _layersMet.at(layer); }
    void SetLayersMeet(int first, int second, bool meet);

    Vector3 gravity{0, -9.81f, 0};
    float bounceThreshold = 2;  // slower impacts do not bounce
    float stepHeight = 0.25f;   // bodies ride over lower edges of what does not move
    std::vector<Layer> layers;

private:
    std::array<uint32_t, LayerCount> _layersMet;
};

}  // namespace engine
