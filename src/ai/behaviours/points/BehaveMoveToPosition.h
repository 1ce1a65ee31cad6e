/// Going to a given point, and going home. The world's origin stands for no point at all.
#pragma once

#include "ai/behaviours/BehaveBase.h"
#include "ai/behaviours/points/Journey.h"

enum class eToPositionState { MTP_UNSET, MTP_MOVING, MTP_FINISHED };

class BehaveMoveToPosition : public BehaveWithStates<eToPositionState> {
public:
    static constexpr int ID = eBehaviourCore::MOVE_TO_POSIITON;

    int _pBehaviourType() const override { return ID; }
    void _pMoveToPos(engine::Vector3 position) { _moveToPos = position; }
    void _pFiniahOnDamage(bool value) { _finishOnDamage = value; }
    void _pFiniahOnThreat(bool value) { _finishOnThreat = value; }

    void InitialiseData() override;

private:
    void UpdateState() override;
    void SwitchToState(eState stateNew) override;

    engine::Vector3 _moveToPos;
    Journey _journey;
    bool _finishOnDamage = false;
    bool _finishOnThreat = false;
    float _healthOnStart = 0;
};

enum class eHomeState { RH_UNSET, RH_MOVING, RH_FINISHED };

/// At home the actor leaves the scene, or else its brain goes back to its default movement.
class BehaveReturnHome : public BehaveWithStates<eHomeState> {
public:
    static constexpr int ID = eBehaviourCore::RETURN_HOME;

    int _pBehaviourType() const override { return ID; }
    void _pDestroyOnArrival(bool value) { _destroyOnArrival = value; }

private:
    void UpdateState() override;
    void SwitchToState(eState stateNew) override;
    void Arrive();

    engine::Vector3 _homePos;
    Journey _journey;
    bool _destroyOnArrival = false;
};
