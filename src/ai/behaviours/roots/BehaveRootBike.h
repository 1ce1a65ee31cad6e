/// An enemy bike's standing decisions: hold its slot, deal with an obstacle, or catch up from behind the camera.
#pragma once

#include "ai/behaviours/BehaveBike.h"

/// The orders of its last bike hold until the tactic sends new ones.
class BehaveRootBike : public BehaveBike {
public:
    static constexpr int ID = eBehaviourProject::ROOT_BIKE;
    static constexpr float CHANCE_OF_AVOIDING_OBSTACLE = 1;
    static constexpr float CHANCE_OF_SEEKING_OBSTACLE = 1;

    int _pBehaviourType() const override { return ID; }
    bool _pHasMovementOffsetAndFallback() const;

    // By these the tactic chooses the bike's region.
    virtual bool _pWantsRangedCombat() const { return false; }
    virtual bool _pWantsObstacleCombat() const { return false; }
    virtual bool _pForceRangedCombat() const { return false; }
    virtual bool _pForceObstacleCombat() const { return false; }

    void BehaivourMoveSetOffsets(engine::Vector3 offset, engine::Vector3 offsetFallback, int region);

protected:
    void OnUpdate() override;
    virtual void UpdateMovement();
    virtual void UpdateAttacking() {}
    virtual void UpdateMisc() {}

    int _region = 0;

private:
    /// True when it has begun a manoeuvre.
    bool ReactToObstacle(BrainBike& brain, const ActorLogicBike& bike);

    engine::Vector3 _offsetFromTarget;
    engine::Vector3 _offsetFromTargetFallback;
    bool _hasDecidedToActOnObstacle = false;
};
