/// Keeps the target between a least and a greatest distance.
#pragma once

#include "ai/behaviours/BehaveBase.h"

enum class eRangeState { MWR_UNSET, MWR_STANDING, MWR_MOVING_TOWARDS, MWR_MOVING_AWAY };

class BehaveMoveWithinRange : public BehaveWithStates<eRangeState> {
public:
    static constexpr int ID = eBehaviourCore::MOVE_WITHIN_RANGE;
    static constexpr float _cRangeMinDefault = 10;
    static constexpr float _cRangeMaxDefault = 30;
    static constexpr float _cTimeBeforePathRePlan = 1.5f;

    int _pBehaviourType() const override { return ID; }
    bool _pShouldUpdate() const override {
        return BehaveBase::_pShouldUpdate() && _ownerAllegiance != eAllegiance::NEUTRAL;
    }

private:
    void UpdateState() override;
    void SwitchToState(eState stateNew) override;
    eState WantedState() const;
    /// Leaves the state's timer running, so that an actor that keeps stalling is sent on at once.
    void GiveOrder(eState state);

    float _rangeMin = _cRangeMinDefault;
    float _rangeMax = _cRangeMaxDefault;
    float _rangeMid = (_rangeMin + _rangeMax) / 2;
};
