/*
 * Turns the bonuses authored on cards into sums in the shared ModuleData. Describe names the
 * fields that data can fill, OnLoaded runs Validate on them, and Bake adds them to Totals() when
 * an equipped card is baked. Plain numbers add up, while payouts and damage over time are appended
 * to lists, so several cards can contribute side by side. Bake never clears anything, so the
 * totals must be emptied before a new round. RegisterModifiers makes the types known to the
 * engine.
 */
#include "progression/cards/Modifiers.h"

#include "actors/status/DamageOverTime.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Component.h"
#include "progression/cards/ModuleData.h"

using namespace engine;

/// Declares a modifier whose one authored field is added to one of the totals.
#define SUM_MODIFIER(Class, FieldType, field, initial, total)                          \
    class Class : public AModifier {                                                   \
    public:                                                                            \
        static void Describe(Type<Class>& type) { type.Field(#field, &Class::field); } \
        void Bake() override { Totals().total += field; }                              \
                                                                                       \
    private:                                                                           \
        FieldType field = initial;                                                     \
    }

// The fourth argument is the value the field starts with, so a modifier whose data leaves out
// _damage adds 10 to _impactDamage, and two of them add 20.
SUM_MODIFIER(DamageOnImpactMod, float, _damage, 10, _impactDamage);
SUM_MODIFIER(ImprovedMedMod, int, _healingBonus, 10, _healingBonus);
SUM_MODIFIER(RegenerationMod, float, _healthPerSeconds, -2, _healthPerSecond);
SUM_MODIFIER(StudsRegenMod, float, _studsPerSeconds, 1, _studsPerSecond);
SUM_MODIFIER(HealingStudsMod, float, _healingAmount, 5, _studsHealingBonus);
// The macro turns the field's name into its key in the data, so _energyAmout must keep this
// spelling unless the data changes with it.
SUM_MODIFIER(EnergyOnBeingHitMod, float, _energyAmout, 0, _energyOnBeingHit);
SUM_MODIFIER(EnergyRegenMod, float, _regenPerSecond, 0, _energyRegen);
SUM_MODIFIER(KatanaDamageMod, float, _damage, 0, _katanaBonusDamage);
// Shares its total with KatanaDamageMod: a _damage of 1.5 there and the 2 here give a
// _katanaBonusDamage of 3.5.
SUM_MODIFIER(MeleeDamageMod, int, _damageBonus, 2, _katanaBonusDamage);
SUM_MODIFIER(KatanaLifeStealMod, float, _stealingAmount, 0, _katanaLifeSteal);
// The seconds are added, not subtracted, so a shorter cool-down needs negative numbers: -0.5 and
// -0.25 give -0.75.
SUM_MODIFIER(KatanaCoolDownReductionMod, float, _secondsToAdd, 0, _katanaCoolDownReduction);
SUM_MODIFIER(KatanaRangeMod, float, _rangeIncrease, 0, _katanaRangeFactor);
SUM_MODIFIER(KatanaKnockbackMod, float, _amount, 0, _katanaImpulseBonus);
SUM_MODIFIER(KatanaStunMod, float, _stunTime, 0, _katanaStunTime);
SUM_MODIFIER(ShurikenImpulseMod, float, _impulse, 0, _shurikenImpuleBonus);
SUM_MODIFIER(ShurikenDamageMod, float, _bonusDamage, 0, _shurikenBonusDamage);
SUM_MODIFIER(ShurikenCoolDownReductionMod, float, _secondsToAdd, 0, _shurikenCoolDownReduction);
SUM_MODIFIER(ShurikenStunMod, float, _stunTime, 0, _shurikenStunTime);
SUM_MODIFIER(ShurikenCountMod, int, _countModifier, 0, _shurikenCountBonus);
SUM_MODIFIER(ShurikenRegenMod, float, _amount, 0, _shurikenRegen);
SUM_MODIFIER(ShurikenOnKill, float, _amount, 0, _shurikenOnKill);

// Declared in the header, unlike the macro's classes, because ModuleManager reads _healthBonus to
// work out the highest possible extra health.
void HealthMod::Describe(Type<HealthMod>& type) { type.Field("_healthBonus", &HealthMod::_healthBonus); }
void HealthMod::Bake() { Totals()._maxHealthBonus += _healthBonus; }

// In the header for the same reason: ModuleManager ranks the _extraEnergy values of the catalogue.
void ExtraEnergyMod::Describe(Type<ExtraEnergyMod>& type) { type.Field("_extraEnergy", &ExtraEnergyMod::_extraEnergy); }
void ExtraEnergyMod::Bake() { Totals()._extraEnergy += _extraEnergy; }

/// Lets health rise above its maximum, from where it drains.
class TempHealthMod : public AModifier {
public:
    static void Describe(Type<TempHealthMod>& type) {
        type.Field("_tempHPLostPerSecond", &TempHealthMod::_tempHPLostPerSecond)
            .Field("_maxHPBonus", &TempHealthMod::_maxHPBonus);
    }
    void Bake() override {
        // Despite the total's name this is a rate, not a duration: modifiers of 2 and 3 make
        // health drain by 5 each second.
        Totals()._tempMaxHPDecayTime += _tempHPLostPerSecond;
        Totals()._tempMaxHPBonus += _maxHPBonus;
    }
    // Negative numbers become 0, since a negative drain would offset that of other cards and a
    // negative bonus would shrink the allowance they give.
    void Validate() override {
        _tempHPLostPerSecond = std::max(_tempHPLostPerSecond, 0.0f);
        _maxHPBonus = std::max(_maxHPBonus, 0);
    }

private:
    float _tempHPLostPerSecond = 0;
    int _maxHPBonus = 0;
};

/// Special-move energy for each hit of a weapon, which is also marked as charged.
template <float ModuleData::*total, bool ModuleData::*mark>
class EnergyStealModifier : public AModifier {
public:
    static void Describe(Type<EnergyStealModifier>& type) { type.Field("_energy", &EnergyStealModifier::_energy); }
    // The template's member pointers choose which total grows and which flag is raised, so one
    // body serves both weapons.
    void Bake() override {
        Totals().*total += _energy;
        // Raised even when _energy is 0; it falls again when ResetModifiersBonuses replaces the
        // totals.
        Totals().*mark = true;
    }

private:
    float _energy = 0;
};

// A class rather than an alias, so that it is a distinct type to register.
class KatanaEnergyStealMod : public EnergyStealModifier<&ModuleData::_katanaEnergyOnHit, &ModuleData::_energySword> {};
class ShurikenEnergyStealMod : public EnergyStealModifier<&ModuleData::_shurikenEnergyOnHit, &ModuleData::_energyStar> {
};

/// One more payout in a list of them.
template <std::vector<StudsReward> ModuleData::*rewards>
class StudsModifier : public AModifier {
public:
    static void Describe(Type<StudsModifier>& type) {
        type.Field("_min", &StudsModifier::_min).Field("_max", &StudsModifier::_max);
    }
    // Payouts are kept apart instead of being summed: modifiers of 1 to 3 and 2 to 5 leave two
    // entries, not one of 3 to 8.
    void Bake() override { (Totals().*rewards).emplace_back(_min, _max); }

private:
    int _min = 0;
    int _max = 0;
};

class KatanaStudsStealMod : public StudsModifier<&ModuleData::_katanaStudsOnHit> {};
class ShurikenStudsStealMod : public StudsModifier<&ModuleData::_shurikenStudsOnHits> {};
class StudOnBeingHitMod : public StudsModifier<&ModuleData::_studsOnBeingHit> {};
class StudsObstacleHitMod : public StudsModifier<&ModuleData::_studsOnObstacleHit> {};
class StudsOnMedKitMod : public StudsModifier<&ModuleData::_studsOnMedKit> {};

/// One more damage over time in a list of them; a weapon that deals it is marked as infected.
template <ModuleData::DamageOverTimeList ModuleData::*effects, bool ModuleData::*mark = nullptr>
class DamageOverTimeModifier : public AModifier {
public:
    static void Describe(Type<DamageOverTimeModifier>& type) {
        type.Field("_damage", &DamageOverTimeModifier::_damage)
            .Field("_updateTime", &DamageOverTimeModifier::_updateTime)
            .Field("_ticks", &DamageOverTimeModifier::_ticks)
            .Field("_damageType", &DamageOverTimeModifier::_damageType);
    }
    // Creates a new pattern on each bake, so a rebuilt list shares no object with the previous
    // one.
    void Bake() override {
        (Totals().*effects).push_back(std::make_shared<DamageOverTime>(_ticks, _updateTime, _damage, _damageType));
        // Without this compile-time test, a modifier that names no mark would go through a null
        // member pointer.
        if constexpr (mark != nullptr) Totals().*mark = true;
    }
    // Ticks and interval cannot go below 0, whereas _damage stays as authored.
    void Validate() override {
        _ticks = std::max(_ticks, 0);
        _updateTime = std::max(_updateTime, 0.0f);
    }

private:
    float _damage = 0;
    float _updateTime = 0;  // seconds between ticks
    int _ticks = 0;
    int _damageType = 0;
};

using KatanaDamageOverTime = DamageOverTimeModifier<&ModuleData::_katanaDotsOnHit, &ModuleData::_virusSword>;
// The burned, frozen and poison variants run the same code and all raise _virusSword; what sets
// them apart is the authored damage, timing and _damageType.
class KatanaBurnedMod : public KatanaDamageOverTime {};
class KatanaFrozenMod : public KatanaDamageOverTime {};
class KatanaPoisonMod : public KatanaDamageOverTime {};
class ShurikenPoisonMod : public DamageOverTimeModifier<&ModuleData::_shurinkenDotsOnHit, &ModuleData::_virusStar> {};
// Keeps the default null mark, so the effect joins _dotToAttacker and no weapon is flagged.
class PosionAttackerMod : public DamageOverTimeModifier<&ModuleData::_dotToAttacker> {};

/// A marker without behaviour; the bonus itself is ShurikenEnergyStealMod.
class ShurikenEnergySteal : public Component {};

// The types defined in this .cpp appear in no header, so a new one has to be listed here too
// before the registry knows it.
void RegisterModifiers(Registry& registry) {
    registry.Add<HealthMod, TempHealthMod, DamageOnImpactMod, ImprovedMedMod, PosionAttackerMod, RegenerationMod>()
        .Add<StudsRegenMod, StudOnBeingHitMod, StudsObstacleHitMod, StudsOnMedKitMod, HealingStudsMod>()
        .Add<EnergyOnBeingHitMod, EnergyRegenMod, ExtraEnergyMod>()
        .Add<KatanaDamageMod, MeleeDamageMod, KatanaLifeStealMod, KatanaStudsStealMod, KatanaBurnedMod, KatanaFrozenMod,
             KatanaPoisonMod, KatanaEnergyStealMod, KatanaCoolDownReductionMod, KatanaRangeMod, KatanaKnockbackMod,
             KatanaStunMod>()
        .Add<ShurikenImpulseMod, ShurikenDamageMod, ShurikenCoolDownReductionMod, ShurikenEnergyStealMod,
             ShurikenStunMod, ShurikenStudsStealMod, ShurikenPoisonMod, ShurikenCountMod, ShurikenRegenMod,
             ShurikenOnKill, ShurikenEnergySteal>();
}
