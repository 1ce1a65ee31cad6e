/// The roots of riders with more than a sword, which also choose the attack that fits their place.
#pragma once

#include "ai/behaviours/roots/BehaveRootBike.h"

class BehaveRootBikeArmed : public BehaveRootBike {
public:
    static constexpr bool RETREAT_SHOULD_CONSIDER = true;
    static constexpr float RETREAT_HEALTH_TO_CONSIDER = 0.4f;
    static constexpr float RETREAT_CHANCE = 0.5f;

    bool _pWantsRangedCombat() const override { return _wantsRangedCombat; }
    bool _pForceRangedCombat() const override { return _forceRangedCombat; }

    void InitialiseData() override { _hasConsideredRetreat = _wantsRetreat = false; }

protected:
    /// A badly hurt rider decides, once, whether to keep its distance from then on.
    void ConsiderRetreat();
    /// ANY stands for every kind.
    bool IsRangedWeaponInRange(GameDefines::eWeaponType type) const;
    bool IsFreeToChangeAttack() const;
    /// False when that attack is running already.
    bool ChangeAttack(int behaviour);

    bool _wantsRetreat = false;
    bool _wantsRangedCombat = false;
    bool _forceRangedCombat = false;

private:
    bool _hasConsideredRetreat = false;
};

/// Stars when they reach, else the sword.
class BehaveRootBikeRangeIfPoss : public BehaveRootBikeArmed {
public:
    static constexpr int ID = eBehaviourProject::ROOT_BIKE_RANGEIFPOSS;

    int _pBehaviourType() const override { return ID; }

private:
    void UpdateAttacking() override;
};

/// Mines, stars or the sword, by region.
class BehaveRootBikeAllAttackTypes : public BehaveRootBikeArmed {
public:
    static constexpr int ID = eBehaviourProject::ROOT_BIKE_ALLATTACKS;

    int _pBehaviourType() const override { return ID; }
    bool _pWantsObstacleCombat() const override { return _wantsObstacleCombat; }
    bool _pForceObstacleCombat() const override { return _forceObstacleCombat; }

private:
    void UpdateAttacking() override;

    bool _wantsObstacleCombat = false;
    bool _forceObstacleCombat = false;
};
