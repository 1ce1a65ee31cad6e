/// The framework's two plain attacks, which only turn the actor to its target and send requests to the brain.
#pragma once

#include "ai/behaviours/BehaveBase.h"

class BehaveAttackMeleeCore : public BehaveBase {
public:
    static constexpr int ID = eBehaviourCore::ATTACK_MELEE_CORE;

    int _pBehaviourType() const override { return ID; }
    bool _pHasMeleeAttacks() const { return _numMeleeAttacks > 0; }
    bool _pHasSpecialAttack() const { return _specialAttackIndex != -1; }
    bool _pShouldUpdate() const override { return BehaveBase::_pShouldUpdate() && _pHasMeleeAttacks(); }

    int _numMeleeAttacks = 0;

private:
    void OnUpdate() override;
    void OnFixedUpdate() override;

    float _rangeMelee = 5;
    float _timeOfLastRequest = 0;
    int _specialAttackIndex = -1;
    float _movingAttackDelay = 3;  // seconds between requests while still on its way
};

class BehaveAttackRangedCore : public BehaveBase {
public:
    static constexpr int ID = eBehaviourCore::ATTACK_RANGED_CORE;
    static constexpr float _cFireAngle = 25;

    int _pBehaviourType() const override { return ID; }
    bool _pShouldUpdate() const override;

private:
    void OnUpdate() override;
    void OnFixedUpdate() override;
    bool IsAiming() const;
};
