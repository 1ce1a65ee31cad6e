/// Falls back out of sight behind the player, and stays there.
#pragma once

#include "ai/behaviours/steering/BehaveSteering.h"

/// A retreat never finishes: the bike stays behind until it is taken away.
enum class eRetreatState { MR_UNSET, MR_MOVING, MR_FINISHED };

class BehaveMoveRetreat : public BehaveWithStates<eRetreatState, BehaveSteering> {
public:
    static constexpr int ID = eBehaviourProject::MOVE_RETREAT;
    static constexpr float DEAD_ZONE = 2.5f;
    static constexpr float DIST_MAX_STEER = 40;
    static constexpr float DIST_MAX_STEER_INV = 1 / DIST_MAX_STEER;
    static constexpr float STEER_VERT_DEFAULT = 1;
    static constexpr float STEER_VERT_VARIATION = 0.4f;
    static constexpr float DIST_BEHIND_PLAYER = 50;
    // The lead of a flank, which a retreat gives up: it holds none, and reads neither.
    static constexpr float DIST_LEAD_MIN = 5;
    static constexpr float DIST_LEAD_MAX = 15;

    int _pBehaviourType() const override { return ID; }

private:
    void UpdateState() override;
};
