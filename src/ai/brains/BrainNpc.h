/// The brain of traffic and obstacles: it only knows the road point it is on, by which bikes find it.
#pragma once

#include "ai/brains/BrainVehicle.h"

class ActorLogicNpc;
class RoadPoint;

class BrainNpc : public BrainVehicle {
public:
    static constexpr const char* DEBUG_LOG_PREFIX = "BrainNpc - ";
    static constexpr float RADIUS_KILL_SPERE_SQRD = 10000;

    static void Describe(engine::Type<BrainNpc>& type);

    BrainNpc(engine::Ref<ActorLogicBase> actorOwner, const DataBlueprint* bp);

    engine::Ref<ActorLogicNpc> _pOwnerNpc() const;
    engine::Ref<RoadPoint> _pRoadPoint() const { return _roadPoint; }

    void Initialise() override;

protected:
    void UpdateRoadData() override;

private:
    engine::Ref<RoadPoint> _roadPoint;
    bool _firstUpdate = true;
};
