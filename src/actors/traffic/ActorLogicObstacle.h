/// Traffic that stands still and is built of loose parts.
#pragma once

#include "actors/traffic/ActorLogicNpc.h"

class ObstaclePart;

class ActorLogicObstacle : public ActorLogicNpc {
public:
    static constexpr const char* DEBUG_LOG_PREFIX = "ActorLogicObstacle - ";

    static void Describe(engine::Type<ActorLogicObstacle>& type);

    void ResetForUse() override;
    void OnBikeInTheWay(engine::Vector3) override {}

private:
    std::vector<engine::Ref<ObstaclePart>> _parts;
};
