/// Holds a formation slot, and goes by way of an interim point to a fallback slot while that one is off the road.
#pragma once

#include "ai/behaviours/steering/BehaveSteering.h"

enum class eSlotState {
    MTTOWF_UNSET,
    MTTOWF_MOVING_TO_OFFSET,
    MTTOWF_MOVING_TO_INTERIM_POINT,
    MTTOWF_MOVING_TO_FALLBACK
};

class BehaveMoveToTargetOffsetWithFallBack : public BehaveWithStates<eSlotState, BehaveSteering> {
public:
    static constexpr int ID = eBehaviourProject::MOVE_TO_TARGET_OFFSET_WITH_FALLBACK;
    static constexpr float DEAD_ZONE = 1;
    static constexpr float DIST_MAX_STEER_HORIZ = 30;
    static constexpr float DIST_MAX_STEER_HORIZ_INV = 1 / DIST_MAX_STEER_HORIZ;
    static constexpr float DIST_MAX_STEER_VERT = 50;
    static constexpr float DIST_MAX_STEER_VERT_INV = 1 / DIST_MAX_STEER_VERT;
    static constexpr float STEER_VERT_DEFAULT = 1;
    static constexpr float STEER_VERT_VARIATION = 0.8f;
    /// How far the formation drops back during the player's special move.
    static constexpr float DIST_FALLBACK_SPECIAL = 65;

    int _pBehaviourType() const override { return ID; }
    bool _pHasMovementOffsetAndFallback() const;
    /// The target is there, and on a road.
    bool _pHasTargetBike() const;

    void SetOffsetAndFallback(engine::Vector3 offset, engine::Vector3 offsetFallback);

private:
    void UpdateState() override;
    void CalculateAndSetSteerValues(engine::Vector3 aim);

    // From the target's aim point.
    engine::Vector3 _offset;
    engine::Vector3 _offsetFallback;
    engine::Vector3 _offsetInterim;
};
