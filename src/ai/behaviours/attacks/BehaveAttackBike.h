/// The three attacks of an enemy rider: sword, star and mine.
#pragma once

#include "actors/weapons/Weapon.h"
#include "ai/behaviours/attacks/BehaveAttack.h"
#include "ai/tactics/Region.h"

/// Swings the sword on the target's side, from a slot beside it.
class BehaveAttackMelee : public BehaveAttack {
public:
    static constexpr int ID = eBehaviourProject::ATTACK_MELEE;
    // Limits the gap along z only; the weapon's own range is checked separately.
    static constexpr float Z_DIFF_MAX = 5.5f;

    // Finish pops by this value, so it has to be the id under which the behaviour was pushed.
    int _pBehaviourType() const override { return ID; }

private:
    uint32_t MoveHash() const override;
    int AttackRegion() const override { return Region::MELEE; }
    // Asked while idle, while waiting and during the attack. A stun in mid-swing therefore sends
    // the behaviour back to idle at its next update, though that change of state does not itself
    // abort the move.
    bool IsAble() const override { return BehaveAttack::IsAble() && !_pBrainBike()->_pIsStunned(); }
    bool IsGoodMoment() const override;
    // Needs an owner, which the update gate ensures before the weapons are searched.
    const ActorLogicBike::Weapons& Weapons() const override { return _pActorBike()->_pWeaponsMelee(); }
    bool Suits(const Weapon& weapon) const override;
};

/// Goes on even when stunned, and ends itself when it has nothing to throw.
class BehaveAttackThrow : public BehaveAttack {
private:
    // Asked in A_IDLE only, so running out does not cut short an attack under way.
    virtual bool HasAmmo() const = 0;

    void UpdateIdle() override;
    uint32_t MoveHash() const override;
    // Both throwers draw on this one list, so each must pick out its own kind in Suits.
    const ActorLogicBike::Weapons& Weapons() const override { return _pActorBike()->_pWeaponsRanged(); }
};

// Without usable stars it pops itself at its next idle update.
class BehaveAttackRanged : public BehaveAttackThrow {
public:
    static constexpr int ID = eBehaviourProject::ATTACK_RANGED;

    int _pBehaviourType() const override { return ID; }

private:
    int AttackRegion() const override { return Region::RANGED; }
    bool HasAmmo() const override { return _pActorBike()->_pCouldUseStars(); }
    bool Suits(const Weapon& weapon) const override { return weapon._pTypeWeapon() == GameDefines::eWeaponType::STAR; }
};

// Asks after mines alone, so a lack of stars does not end it.
class BehaveAttackObstacle : public BehaveAttackThrow {
public:
    static constexpr int ID = eBehaviourProject::ATTACK_OBSTACLE;

    int _pBehaviourType() const override { return ID; }

private:
    int AttackRegion() const override { return Region::OBSTACLE; }
    bool HasAmmo() const override { return _pActorBike()->_pCouldUseMines(); }
    bool Suits(const Weapon& weapon) const override { return weapon._pTypeWeapon() == GameDefines::eWeaponType::MINE; }
};
