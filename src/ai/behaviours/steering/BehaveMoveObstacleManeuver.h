/// Steers past the obstacle in mind, or into it when it is of a kind that attracts bikes.
#pragma once

#include "ai/behaviours/steering/BehaveSteering.h"

// The two middle states share one update; they differ in the aim point and in how steering changes
// with distance.
enum class eManeuverState { MOM_UNSET, MOM_MOVING_TO, MOM_MOVING_AWAY, MOM_FINISHED };

class BehaveMoveObstacleManeuver : public BehaveWithStates<eManeuverState, BehaveSteering> {
public:
    static constexpr int ID = eBehaviourProject::MOVE_OBSTACLE_MANEUVER;
    static constexpr float DEAD_ZONE = 2.5f;
    // Sideways steering works only nearer than this in z, while the throttle variation is at its
    // full from here outwards.
    static constexpr float DIST_MAX_STEER = 40;
    static constexpr float DIST_MAX_STEER_INV = 1 / DIST_MAX_STEER;
    static constexpr float STEER_VERT_DEFAULT = 1;
    static constexpr float STEER_VERT_VARIATION = 0.1f;
    // Used only when bikes are close on both sides.
    static constexpr float DIST_LEAD = 5;
    static constexpr float DIST_AVOID = 7;
    // The player blocks a side up to and including this distance; farther off, only other bikes
    // can block it.
    static constexpr float DIST_TO_AVOID_PLAYER = 8;

    int _pBehaviourType() const override { return ID; }

private:
    void UpdateState() override;
    engine::Vector3 FindWayPast(engine::Vector3 obstaclePos) const;
    void CalculateAndSetSteerValues(engine::Vector3 aim);
};
