/// Drives an enemy bike from its brain's steering, through the same controls that the player has.
#pragma once

#include "actors/input/InputBase.h"

class InputEnemy : public InputBase {
public:
    static constexpr float ATTACK_REACTION_TIME = 0.2f;
    static constexpr float STEER_SENSITIVITY = 999;
    static constexpr float STEER_GRAVITY = 999;
    static constexpr float CHECK_FOR_TRAFFIC_INTERVAL = 0.0025f;

    InputEnemy();

    static float Frac(float v);

    float _pRespawnOffset() const { return _respawnOffset; }
    void _pRespawnOffset(float value) { _respawnOffset = value; }
    /// What the last look for traffic advised; the steering does not follow it.
    float _pAvoidTrafficSteerOverride() const { return _avoidTrafficSteerOverride; }

    void Update() override;
    float AccelAmount() override;
    float Steer() override;
    void CheckForTraffic();

private:
    bool VehicleRaycast(float offsetX) const;

    float _offsetTime = 0;
    float _attackReactionTime = 0;
    float _lastAccel = 0;   // the last handed out on the ground
    float _deathAccel = 0;  // runs down after death, past zero
    float _avoidTrafficSteerOverride = 0;
    float _lastCheckForTrafficTime = 0;
    float _respawnOffset = 0;
};
