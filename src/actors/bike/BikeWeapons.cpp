// The weapons of ActorLogicBike.
#include <algorithm>
#include <limits>

#include "actors/bike/ActorDataBike.h"
#include "actors/bike/ActorLogicBike.h"
#include "actors/bike/CardBonuses.h"
#include "actors/weapons/SpecialAttackObject.h"
#include "actors/weapons/Weapon.h"
#include "ai/brains/BrainBike.h"

using namespace engine;
using GameDefines::eWeaponType;

namespace {

using Weapons = ActorLogicBike::Weapons;

// A null weapon matches nothing. Zero for handed accepts either hand, a negative value asks for
// the left and a positive one for the other: with a left-handed weapon, -1 gives true == true and
// matches, while 1 gives false == true and does not.
bool Matches(Ref<Weapon> weapon, eWeaponType type, int handed) {
    return weapon && weapon->_pTypeWeapon() == type && (handed == 0 || (handed < 0) == weapon->_pLeftHanded());
}

Ref<Weapon> FirstOf(const Weapons& weapons, eWeaponType type, int handed) {
    const auto found = std::ranges::find_if(weapons, [&](Ref<Weapon> weapon) { return Matches(weapon, type, handed); });
    return found != weapons.end() ? *found : nullptr;
}

void AddOnce(Weapons& weapons, Ref<Weapon> weapon) {
    if (std::ranges::find(weapons, weapon) == weapons.end()) weapons.push_back(weapon);
}

// Starts from the largest float so that a real time replaces it: 1.5 and 0.8 give 0.8. With no
// weapons that largest value itself is returned, which a caller has to expect.
float ShortestCoolDown(const Weapons& weapons) {
    float shortest = std::numeric_limits<float>::max();
    for (const Ref<Weapon> weapon : weapons) {
        if (weapon) shortest = std::min(shortest, weapon->_pTimeCoolDown());
    }
    return shortest;
}

bool HasAmmo(Ref<Weapon> weapon) { return weapon && weapon->_pHasAmmo(); }
Ref<Weapon> WeaponInUse(const BrainBike* brain) { return brain ? brain->_pWeaponInUse() : nullptr; }

}  // namespace

bool ActorLogicBike::_pHasAmmo() const { return HasAmmo(WeaponInUse(_pBrainBike())); }
// The cached flag is tested first and spares the search when there is no star weapon. Only the
// first star weapon's ammo counts.
bool ActorLogicBike::_pCouldUseStars() const { return _hasWeaponStar && HasAmmo(FirstRangedWeapon(eWeaponType::STAR)); }
bool ActorLogicBike::_pCouldUseMines() const { return _hasWeaponMine && HasAmmo(FirstRangedWeapon(eWeaponType::MINE)); }
float ActorLogicBike::_pShortestWeaponCoolDownMelee() const { return ShortestCoolDown(_weaponsMelee); }
float ActorLogicBike::_pShortestWeaponCoolDownRanged() const { return ShortestCoolDown(_weaponsRanged); }

float ActorLogicBike::_pLongestWeaponRangeMelee() const {
    // An empty list yields a range of 0, whereas the cooldown methods answer with the largest
    // float.
    float longest = 0;
    for (const Ref<Weapon> weapon : _weaponsMelee) {
        if (weapon) longest = std::max(longest, weapon->_pRangeMax());
    }
    return longest;
}

void ActorLogicBike::RegisterWeapon(Ref<Weapon> weapon) {
    if (!weapon) return;
    weapon->_pOwnerActor(this);
    AddOnce(_weaponsAll, weapon);
    // Melee weapons leave here: the limit, the refill and the flags below concern ranged weapons
    // alone.
    if (weapon->_pIsMelee()) return AddOnce(_weaponsMelee, weapon);

    AddOnce(_weaponsRanged, weapon);
    // The limit first: a pooled weapon may still have a smaller one from its last owner.
    if (weapon->_pTypeWeapon() == eWeaponType::STAR) weapon->_pMaxAmno(_pActorData()->_pAmmoStars());
    RefillWeapon(*weapon);
    // Has to follow the insertion above, because the flags are read back from the ranged list.
    UpdateWeaponFlags();
}

void ActorLogicBike::DeRegisterWeapon(Ref<Weapon> weapon) {
    if (!weapon) return;
    weapon->_pOwnerActor(this);
    // Erasing from a list that does not hold the weapon changes nothing, so its kind need not be
    // known.
    for (Weapons* weapons : {&_weaponsAll, &_weaponsMelee, &_weaponsRanged}) std::erase(*weapons, weapon);
    UpdateWeaponFlags();
}

void ActorLogicBike::RefillWeapon(Weapon& weapon) const {
    if (weapon._pTypeWeapon() == eWeaponType::STAR) weapon._pAmmo(_pActorData()->_pAmmoStars());
    if (weapon._pTypeWeapon() == eWeaponType::MINE) weapon._pAmmo(_pActorData()->_pAmmoMines());
}

void ActorLogicBike::UpdateWeaponFlags() {
    _hasWeaponMine = HasWeapon(eWeaponType::MINE);
    _hasWeaponStar = HasWeapon(eWeaponType::STAR);
}

void ActorLogicBike::SetUpPlayerWeapons() {
    for (const Ref<SpecialAttackObject> element : _specialAttackElements) {
        element->_pOwner(this);
        if (element->_pIsWeapon()) _weaponsSpecial.push_back(element.As<SpecialAttackWeapon>());
    }
    if (const Ref<Weapon> stars = GetWeaponOfType(eWeaponType::STAR)) {
        const ModuleData* cards = CardBonuses();
        // Without a module manager the bonus is 0. With 5 stars in the data and a bonus of 2,
        // limit and ammo both become 7.
        const int count = _pActorData()->_pAmmoStars() + (cards ? cards->_shurikenCountBonus : 0);
        stars->_pMaxAmno(count);
        stars->_pAmmo(count);
    }
}

Ref<Weapon> ActorLogicBike::GetWeaponOfType(eWeaponType type, int handed) const {
    return FirstOf(_weaponsAll, type, handed);
}

Ref<Weapon> ActorLogicBike::FirstRangedWeapon(eWeaponType type) const { return FirstOf(_weaponsRanged, type, 0); }
bool ActorLogicBike::HasWeapon(eWeaponType type) const { return FirstRangedWeapon(type) != nullptr; }

void ActorLogicBike::DrawWeaponsOfType(eWeaponType type, int handed) {
    // Walks a copy, so that the loop stays valid even if drawing a weapon changes the list.
    // Weapons that do not match are put away, so one call both draws and sheathes.
    for (const Ref<Weapon> weapon : Weapons(_weaponsAll)) {
        if (weapon) weapon->DrawWeapon(Matches(weapon, type, handed));
    }
}

void ActorLogicBike::SheathAllWeapons() {
    for (const Ref<Weapon> weapon : Weapons(_weaponsAll)) {
        if (weapon) weapon->DrawWeapon(false);
    }
}

bool ActorLogicBike::IsWeaponDrawn(eWeaponType type, int handed) const {
    return std::ranges::any_of(
        _weaponsAll, [&](Ref<Weapon> weapon) { return Matches(weapon, type, handed) && weapon->_pIsDrawn(); });
}

int ActorLogicBike::GetAmmoForWeapon(eWeaponType type) const {
    const Ref<Weapon> weapon = FirstRangedWeapon(type);
    return weapon ? weapon->_pAmmo() : 0;
}

int ActorLogicBike::GetMaxAmmoForWeapon(eWeaponType type) const {
    const Ref<Weapon> weapon = FirstRangedWeapon(type);
    return weapon ? weapon->_pMaxAmno() : 0;
}

void ActorLogicBike::DeltaAmmoForWeapon(eWeaponType type, int amount) {
    for (const Ref<Weapon> weapon : _weaponsRanged) {
        // The sum is formed in double, where two ints cannot overflow: 3 with an amount of -1
        // becomes 2. Each ranged weapon of the type is changed, while the getters read only the
        // first.
        if (Matches(weapon, type, 0)) weapon->_pAmmo(ToInt(static_cast<double>(weapon->_pAmmo()) + amount));
    }
}

bool ActorLogicBike::SpawnProjectileEvent() {
    const Ref<Weapon> weapon = WeaponInUse(_pBrainBike());
    // No brain, no weapon in use or no ammo all end here, before a projectile is spawned or a
    // listener told.
    if (!HasAmmo(weapon)) return false;
    weapon->SpawnProjectile();
    _pOnProjectileFired()();
    return true;
}
