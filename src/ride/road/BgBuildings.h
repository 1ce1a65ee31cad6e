/// Keeps the skyline at a fixed distance ahead of the player.
#pragma once

#include "engine/scene/Component.h"

class ActorLogicBike;

class BgBuildings : public engine::Component {
public:
    static void Describe(engine::Type<BgBuildings>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    float _leadDistance = 0;
    engine::Vector3 _posLead;
    engine::Ref<ActorLogicBike> _playerBike;
};
