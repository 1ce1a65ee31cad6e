/// The light, fog and sky of a scene.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

/// The defaults are a city at night. Directions point towards the light.
struct Lighting {
    Vector3 keyDirection = {0.55f, 0.7f, -0.45f};
    Color keyColor = {0.55f, 0.6f, 0.68f};
    Vector3 fillDirection = {-0.8f, 0.2f, 0.3f};
    Color fillColor = {0.34f, 0.14f, 0.34f};
    Color ambientAbove = {0.46f, 0.48f, 0.62f};
    Color ambientBelow = {0.26f, 0.22f, 0.36f};
    Color horizonColor = {0.21f, 0.14f, 0.37f};
    Color skyColor = {0.1f, 0.07f, 0.26f};
    Color zenithColor = {0.02f, 0.02f, 0.09f};
    float fogStart = 60;
    float fogEnd = 450;  // where things have become the sky behind them; 0 for no fog
    float groundHeight = 0;
};

/// Of those that are enabled, the one enabled last holds.
class SceneLighting : public Component, public Lighting {
public:
    static void Describe(Type<SceneLighting>& type);

    /// Null when none is enabled.
    static Ref<SceneLighting> Active();
    /// The active one's values, else the defaults without fog.
    static Lighting Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
