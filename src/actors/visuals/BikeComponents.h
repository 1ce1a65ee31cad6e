/// Small components for bike templates.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class ClipPlayer;
}
class ActorLogicBike;

/// Destroys its object some time after it starts.
class SelfDestruct : public engine::Component {
public:
    static void Describe(engine::Type<SelfDestruct>& type);

private:
    void OnStart() override;

    float selfdestruct_in = 4;  // seconds; 0 is never
};

/// Only records which bike a collider belongs to.
class CollisionForwarder : public engine::Component {
public:
    static void Describe(engine::Type<CollisionForwarder>& type);

private:
    engine::Ref<ActorLogicBike> _forwardTo;
};

/// Only records the parts of a bike's intro.
class PlayerBike : public engine::Component {
public:
    static void Describe(engine::Type<PlayerBike>& type);

    void Activate() {}

private:
    engine::Ref<engine::ClipPlayer> _bikeIntro;
    std::vector<engine::Ref<engine::Component>> _activables;
};
