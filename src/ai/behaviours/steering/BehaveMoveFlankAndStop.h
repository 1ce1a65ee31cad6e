/// Speeds straight ahead until it is a little in front of the player.
#pragma once

#include "ai/behaviours/steering/BehaveSteering.h"

enum class eFlankState { MFAS_UNSET, MFAS_MOVING_TO, MFAS_FINISHED };

// Works along z only: the horizontal steering it sets is 0, so the bike keeps its lane while it
// overtakes.
class BehaveMoveFlankAndStop : public BehaveWithStates<eFlankState, BehaveSteering> {
public:
    static constexpr int ID = eBehaviourProject::MOVE_FLANK_AND_STOP;
    static constexpr float DEAD_ZONE = 2.5f;
    static constexpr float DIST_MAX_STEER = 50;
    static constexpr float DIST_MAX_STEER_INV = 1 / DIST_MAX_STEER;
    static constexpr float STEER_VERT_DEFAULT = 1.2f;
    // Added in full once the gap reaches DIST_MAX_STEER, and not at all within DEAD_ZONE.
    static constexpr float STEER_VERT_VARIATION = 0.2f;
    static constexpr float DIST_LEAD_MIN = 5;
    static constexpr float DIST_LEAD_MAX = 15;

    int _pBehaviourType() const override { return ID; }
    void InitialiseData() override;

private:
    void UpdateState() override;

    // Drawn in InitialiseData and then kept, since a new draw on each update would make the aim
    // point jump.
    float _distToLead = 0;
};
