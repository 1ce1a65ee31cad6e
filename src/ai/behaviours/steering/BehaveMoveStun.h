/// Rides straight on, knocked off balance once a second, until the stun wears off.
#pragma once

#include "ai/behaviours/steering/BehaveSteering.h"

enum class eStunState { MS_UNSET, MS_MOVING, MS_FINISHED };

class BehaveMoveStun : public BehaveWithStates<eStunState, BehaveSteering> {
public:
    static constexpr int ID = eBehaviourProject::MOVE_STUN;
    static constexpr float STEER_VERT_DEFAULT = 1;
    static constexpr float DIST_LEAD = 50;
    static constexpr float TIME_BETWEEN_STABILITY_PRODS = 1;

    int _pBehaviourType() const override { return ID; }
    float _pStunTime() const { return _stunTimer; }
    /// Adds to the time that is left.
    void _pStunTime(float seconds) { _stunTimer += seconds; }

    void InitialiseData() override;

private:
    void UpdateState() override;
    void OnShutdown() override;
    void MakeUnstable();

    // Seconds left.
    float _stunTimer = 0;
    float _unstableTimer = 0;
};
