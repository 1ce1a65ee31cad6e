/*
 * Combines a weapon's own tuning with the bonuses of the player's cards, and shows or hides its
 * model. Bonuses yields null for a weapon that isn't the player's, and the getters, OnWake and
 * DrawWeapon then fall back to the plain values. DrawWeapon also switches the effect objects to
 * match the cards, and WeaponRanged later reads those objects to dress its projectiles.
 */
#include "actors/weapons/Weapon.h"

#include "actors/bike/ActorLogicBike.h"
#include "actors/bike/CardBonuses.h"
#include "core/collections/CollectionExtensions.h"
#include "engine/reflection/Type.h"

using namespace engine;
using GameDefines::eWeaponType;

void Weapon::Describe(Type<Weapon>& type) {
    type.Base<DataBlueprintBehaviour>()
        .Field("_typeWeapon", &Weapon::_typeWeapon)
        .Field("_damageSource", &Weapon::_damageSource)
        .Field("_rootObject", &Weapon::_rootObject)
        .Field("_effectEnergy", &Weapon::_effectEnergy)
        .Field("_effectElectric", &Weapon::_effectElectric)
        .Field("_effectVirus", &Weapon::_effectVirus)
        .Field("_leftHanded", &Weapon::_leftHanded)
        .Field("_typeDamage", &Weapon::_typeDamage)
        .Field("_damage", &Weapon::_damage)
        .Within(0)
        .Field("_impulse", &Weapon::_impulse)
        .Within(0)
        .Field("_distToTargetMin", &Weapon::_distToTargetMin)
        .Within(0)
        .Field("_distToTargetMax", &Weapon::_distToTargetMax)
        .Within(0)
        .Field("_timeWindUp", &Weapon::_timeWindUp)
        .Within(0)
        .Field("_timeCoolDown", &Weapon::_timeCoolDown)
        .Within(0)
        .Field("_ownerActor", &Weapon::_ownerActor);
}

void Weapon::OnWake() {
    DataBlueprintBehaviour::OnWake();
    const ModuleData* cards = Bonuses();
    if (!cards || cards->_katanaRangeFactor == 0) return;  // 0 means that no card changes the range
    Vector3 scale = Owner()->LocalScale();
    // A factor of 1.5 turns a y scale of 1 into 1.5. The collider sits on this same object, so the
    // reach grows with the look. The owner must be set by now, as the scale is not revisited when
    // it changes.
    scale.y *= cards->_katanaRangeFactor;
    Owner()->SetLocalScale(scale);
}

void Weapon::OnDestroy() {
    // Otherwise the owner would go on listing a weapon that is gone.
    if (_ownerActor) _ownerActor->DeRegisterWeapon(this);
}

bool Weapon::IsPlayers() const { return _ownerActor && _ownerActor->_pIsPlayer(); }

const ModuleData* Weapon::Bonuses() const { return IsPlayers() ? CardBonuses() : nullptr; }

// The caller names one card field for swords and one for stars, and the weapon's type picks
// between them. Other types get 0, which leaves a sum unchanged.
float Weapon::BonusOfType(float ModuleData::*katana, float ModuleData::*star) const {
    const ModuleData* cards = Bonuses();
    if (cards && _typeWeapon == eWeaponType::KATANA) return cards->*katana;
    if (cards && _typeWeapon == eWeaponType::STAR) return cards->*star;
    return 0;
}

float Weapon::_pImpulse() const {
    return _impulse + BonusOfType(&ModuleData::_katanaImpulseBonus, &ModuleData::_shurikenImpuleBonus);
}

float Weapon::_pTimeCoolDown() const {
    // The card's value is added, so it shortens the wait when it is negative: 2 seconds with -0.5
    // gives 1.5.
    return _timeCoolDown + BonusOfType(&ModuleData::_katanaCoolDownReduction, &ModuleData::_shurikenCoolDownReduction);
}

Vector3 Weapon::_pDamageSource() const { return (_damageSource ? _damageSource : Owner())->Position(); }

// A weapon without a root object never counts as drawn, and neither does one whose parent is
// inactive.
bool Weapon::_pIsDrawn() const { return _rootObject && _rootObject->IsActiveInHierarchy(); }

void Weapon::DrawWeapon(bool draw) {
    if (!_rootObject) return;
    _rootObject->SetActive(draw);
    const ModuleData* cards = Bonuses();
    if (!draw || !cards || (_typeWeapon != eWeaponType::KATANA && _typeWeapon != eWeaponType::STAR)) return;

    const auto& effects = _typeWeapon == eWeaponType::STAR ? cards->_weaponEffectRanged : cards->_weaponEffectMelee;
    const auto show = [&](Ref<SceneObject> object, Module::EEffectWeapon effect) {
        // Sets the object either way, so an effect that the cards don't list is switched off
        // rather than left from before.
        if (object) object->SetActive(CollectionExtensions::Contains(effects, effect));
    };
    show(_effectElectric, Module::EEffectWeapon::ELECTRIC);
    show(_effectEnergy, Module::EEffectWeapon::ENERGY);
    show(_effectVirus, Module::EEffectWeapon::VIRUS);
}
