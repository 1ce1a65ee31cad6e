/// The flights that carry the dead player's rider, in slowed time, to the place that the death controller chose.
#pragma once

#include "actors/moves/MoveBike.h"
#include "engine/math/Vector.h"
#include "ride/death/ControllerDeath.h"

namespace engine {
class SceneObject;
}

/// Never completes: it holds the rider at the destination until it is ended from outside.
class MoveDeathFlight : public MoveBike {
public:
    static constexpr int MOVE_PRIORITY = MOVE_PRIORITY_DEATH;
    static constexpr float SPEED_ROTATE = 1.5707964f;  // radians per second
    static constexpr float TIMESCALE_MIN = 0.2f;

    MoveDeathFlight(MovementSystemBase& system, uint32_t hashId, float speed, float arcHeight)
        : MoveBike(system, hashId, MOVE_PRIORITY), _speed(speed), _arcHeight(arcHeight) {}

    bool _pCanAbort() const override { return true; }
    bool _pHasOwnerValid() const override { return static_cast<bool>(_actorOwnerLog); }
    bool Start() override;

protected:
    /// False when the chosen death does not suit this flight.
    virtual bool TakeOff() = 0;
    /// Sets _posDest and _forward.
    virtual void UpdateDestination() = 0;
    virtual void OnArrival() {}

    ChosenData _deathData;
    engine::Vector3 _posDest;
    engine::Vector3 _forward;

private:
    void UpdatePlaying() override;
    void OnFinishAndAbort() override;

    float _speed;
    float _arcHeight;
    bool _flying = false;
    engine::Vector3 _posStartBike;
    engine::Vector3 _posStartRider;
    engine::Vector3 _posOnPath;
    engine::Ref<engine::SceneObject> _pawnlet;
};

class MoveDeath final : public MoveDeathFlight {
public:
    static constexpr uint32_t MOVE_STATIC_HASH = 287900542;
    static constexpr float SPEED_FLY = 60;
    static constexpr float DISP_VERT = 30;

    explicit MoveDeath(MovementSystemBase& system) : MoveDeathFlight(system, MOVE_STATIC_HASH, SPEED_FLY, DISP_VERT) {}

private:
    bool TakeOff() override;
    void UpdateDestination() override;
    void OnArrival() override;
};

/// Straight into the skip that the player hit.
class MoveDeathSkip final : public MoveDeathFlight {
public:
    static constexpr uint32_t MOVE_STATIC_HASH = 586155285;
    static constexpr float SPEED_FLY = 10;

    explicit MoveDeathSkip(MovementSystemBase& system) : MoveDeathFlight(system, MOVE_STATIC_HASH, SPEED_FLY, 0) {}

private:
    bool TakeOff() override;
    void UpdateDestination() override;
};
