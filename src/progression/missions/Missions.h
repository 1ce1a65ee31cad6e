/// The six kinds of mission, each of which counts one thing during a ride.
#pragma once

#include "progression/missions/AMission.h"

class MissionDistance : public AMission {
private:
    void Listen() override;
    void StopListening() override { _routine.Stop(); }
    engine::Routine Measure();

    float _prevDistance = 0;
    engine::RoutineHandle _routine;
};

class MissionCollectStuds : public AMission {
private:
    void Listen() override;
    void StopListening() override;
    void OnStudsCollected(int amount) { AddProgress(static_cast<float>(amount)); }
};

/// Counts the deaths of bikes, whoever caused them.
class MissionDefeatEnemies : public AMission {
public:
    static void Describe(engine::Type<MissionDefeatEnemies>& type);

    std::vector<std::string> _enemyTypes;  // blueprint names; empty for any

private:
    void Listen() override;
    void StopListening() override;
    void OnActorDeath(engine::Ref<ActorLogicBase> victim, int killerId);
};

class MissionThrowShurikens : public AMission {
private:
    void Listen() override;
    void StopListening() override;
    void OnStarThrown() { AddProgress(1); }
};

class MissionReceiveDamage : public AMission {
private:
    void Listen() override;
    void StopListening() override;
    void OnDamage(engine::Ref<ActorLogicBase> actor, float amount);
};

class MissionEnergyUsed : public AMission {
private:
    void Listen() override;
    void StopListening() override;
    void OnBarChange(float change);
};
