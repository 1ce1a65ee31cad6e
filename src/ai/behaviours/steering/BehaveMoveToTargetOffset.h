/// Riding at a fixed offset from the target, and going round its front to change sides.
#pragma once

#include "ai/behaviours/steering/BehaveSteering.h"

enum class eOffsetState { MTTO_UNSET, MTTO_MOVING_TO_DEST, MTTO_MOVING_TO_FRONT, MTTO_FINISHED };

class BehaveMoveToTargetOffset : public BehaveWithStates<eOffsetState, BehaveSteering> {
public:
    static constexpr int ID = eBehaviourProject::MOVE_TO_TARGET_OFFSET;
    static constexpr float DEAD_ZONE = 1;
    static constexpr float DIST_MAX_STEER = 10;
    static constexpr float DIST_MAX_STEER_INV = 1 / DIST_MAX_STEER;
    static constexpr float STEER_VERT_DEFAULT = 1;
    static constexpr float STEER_VERT_VARIATION = 0.6f;
    static constexpr float DIST_FRONT = 10;
    /// To either side of x = 0.
    static constexpr float WIDTH_ROAD = 18;

    int _pBehaviourType() const override { return ID; }
    bool _pHasTarget() const { return _ownerBrain && Target(); }
    void _pOffset(engine::Vector3 offset);

protected:
    void SwitchToState(eState stateNew) override;

    virtual float DeadZone() const { return DEAD_ZONE; }
    virtual void UpdateUnset();
    virtual void OnOffsetOffRoad() {}

    engine::Vector3 _offset;

private:
    void UpdateState() override;
    void UpdateMovingToDest(engine::Vector3 targetPos);
    void UpdateMovingToFront(engine::Vector3 targetPos);
    void CalculateAndSetSteerValues(engine::Vector3 aim);
};

/// Chooses the side it is on, and swaps when that runs out of road.
class BehaveMoveFreeDriveHoverTarget : public BehaveMoveToTargetOffset {
public:
    static constexpr int ID = eBehaviourProject::MOVE_FREE_DRIVE_HOVER_TARGET;
    static constexpr float DEAD_ZONE = 0.75f;
    static constexpr float OFFSET = 5;

    int _pBehaviourType() const override { return ID; }

private:
    void OnUpdate() override;
    float DeadZone() const override { return DEAD_ZONE; }
    void UpdateUnset() override;
    void OnOffsetOffRoad() override { _offset.x = -_offset.x; }
};
