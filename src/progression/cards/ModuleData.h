/// The totals of the bonuses of the equipped cards.
#pragma once

#include <memory>
#include <vector>

#include "progression/cards/Module.h"
#include "progression/cards/StudsReward.h"

class DamageOverTime;

struct ModuleData {
    /// Patterns: every hit applies a fresh copy.
    using DamageOverTimeList = std::vector<std::shared_ptr<DamageOverTime>>;

    int _maxHealthBonus = 0;
    float _tempMaxHPDecayTime = 0;  // health lost each second while above the maximum
    int _tempMaxHPBonus = 0;        // how far above the maximum health may go
    float _impactDamage = 0;
    int _healingBonus = 0;
    DamageOverTimeList _dotToAttacker;
    float _healthPerSecond = 0;
    float _studsPerSecond = 0;

    float _katanaBonusDamage = 0;
    float _katanaLifeSteal = 0;
    std::vector<StudsReward> _katanaStudsOnHit;
    DamageOverTimeList _katanaDotsOnHit;
    float _katanaEnergyOnHit = 0;
    float _katanaCoolDownReduction = 0;  // seconds added, so negative is faster
    float _katanaRangeFactor = 0;
    float _katanaImpulseBonus = 0;
    float _katanaStunTime = 0;

    std::vector<StudsReward> _studsOnBeingHit;
    std::vector<StudsReward> _studsOnObstacleHit;
    std::vector<StudsReward> _studsOnMedKit;
    float _studsHealingBonus = 0;  // health for each stud
    float _energyOnBeingHit = 0;

    int _shurikenOnBeingHit = 0;
    float _shurikenImpuleBonus = 0;
    float _shurikenBonusDamage = 0;
    float _shurikenCoolDownReduction = 0;  // seconds added, so negative is faster
    float _shurikenEnergyOnHit = 0;
    float _shurikenStunTime = 0;
    std::vector<StudsReward> _shurikenStudsOnHits;
    DamageOverTimeList _shurinkenDotsOnHit;
    int _shurikenCountBonus = 0;
    float _shurikenRegen = 0;   // stars each second
    float _shurikenOnKill = 0;  // stars for each kill

    float _energyRegen = 0;  // each second
    int _extraEnergy = 0;

    bool _energySword = false;
    bool _virusSword = false;
    bool _electricSword = false;
    bool _energyStar = false;
    bool _virusStar = false;
    bool _electricStar = false;

    std::vector<Module::EEffectType> _impactEffectTypeMelee;
    std::vector<Module::EEffectType> _impactEffectTypeRanged;
    std::vector<Module::EEffectType> _swipeEffectType;
    std::vector<Module::EEffectWeapon> _weaponEffectRanged;
    std::vector<Module::EEffectWeapon> _weaponEffectMelee;
};
