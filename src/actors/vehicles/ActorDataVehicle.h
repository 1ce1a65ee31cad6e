/// The handling of a bike or a traffic vehicle, and the registry of all vehicles.
#pragma once

#include "actors/framework/ActorDataProject.h"

class ActorLogicVehicle;

class ActorDataVehicle : public ActorDataProject {
public:
    static constexpr const char* DEBUG_LOG_PREFIX = "ActorDataVehicle - ";

    static void Describe(engine::Type<ActorDataVehicle>& type);

    static const std::vector<engine::Ref<ActorLogicVehicle>>& _actorLogicVehicles();
    static void ReturnAllVehiclesButPlayer();

    float _pSpeedBase() const { return _speedBase; }
    float _pLateralFriction() const { return _lateralFriction; }
    float _pTurnAccel() const { return _turnAccel; }
    int _pMinStuds() const { return _minStuds; }
    int _pMaxStuds() const { return _maxStuds; }
    bool _pStatic() const { return _speedBase == 0; }

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    float _speedBase = 0;        // units per second
    float _lateralFriction = 0;  // the gain of the drive too
    float _turnAccel = 0;        // the gain of the steering push and of the yaw torque
    int _enemyType = 0;          // an eEnemyType
    int _minStuds = 0;
    int _maxStuds = 0;
    engine::Ref<ActorLogicVehicle> _actorLogicVehicle;
};
