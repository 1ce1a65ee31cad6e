/// Closes in on the target until it is well within range.
#pragma once

#include "ai/behaviours/BehaveBase.h"

enum class eApproachState { MTT_UNSET, MTT_STANDING, MTT_MOVING_TOWARDS };

class BehaveMoveToTarget : public BehaveWithStates<eApproachState> {
public:
    static constexpr int ID = eBehaviourCore::MOVE_TO_TARGET;
    static constexpr float _cRangeDefault = 10;
    static constexpr float _cTargetMovementToRePathPlan = 50;
    static constexpr float _cTimeBeforePathRePlan = 1.5f;

    int _pBehaviourType() const override { return ID; }
    bool _pShouldUpdate() const override {
        return BehaveBase::_pShouldUpdate() && _ownerAllegiance != eAllegiance::NEUTRAL;
    }

private:
    void UpdateState() override;
    void SwitchToState(eState stateNew) override;
    /// Leaves the state's timer running, so that an actor that keeps stalling is sent on at once.
    void GiveOrder();

    float _rangeToAimFor = _cRangeDefault;
    float _replanDistSqrd = _cTargetMovementToRePathPlan * _cTargetMovementToRePathPlan;
    engine::Vector3 _posAtPathPlanTarget;
};
