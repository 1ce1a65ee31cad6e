/*
 * Spends ammunition to create a projectile from a blueprint, hands it the weapon's values and
 * gives it a target. SpawnProjectile checks and lowers the ammunition, takes the projectile's pool
 * from the blueprint and passes the new actor to Launch. Launch fills in damage, impulse and
 * owner, calls Aim, copies the visible effects and then raises the events. A thrower that runs out
 * asks its squad for new positions.
 */
#include "actors/weapons/WeaponRanged.h"

#include "actors/bike/ActorLogicBike.h"
#include "actors/framework/ActorDataProject.h"
#include "actors/projectiles/ActorLogicProjectile.h"
#include "actors/projectiles/ActorVisualProjectile.h"
#include "ai/brains/BrainBike.h"
#include "ai/squads/SquadBikers.h"
#include "core/blueprints/BlueprintManager.h"
#include "core/defines/GlobalDefines.h"
#include "engine/base/Global.h"
#include "engine/math/Scalar.h"
#include "engine/reflection/Type.h"
#include "ride/ControllerGameFeatures.h"
#include "ride/controllers/TargetMarker.h"

using namespace engine;
using namespace GameDefines;

namespace {

struct StarEvents {
    Event<> playerSpawnedStar;
};

}  // namespace

void WeaponRanged::Describe(Type<WeaponRanged>& type) {
    type.Base<Weapon>()
        .Field("_projectileBp", &WeaponRanged::_projectileBp)
        .Naming("blueprint")
        .Field("_ammo", &WeaponRanged::_ammo)
        .Field("_maxAmno", &WeaponRanged::_maxAmno);
}

Event<>& WeaponRanged::_onPlayerSpawnedStar() { return Global<StarEvents>().playerSpawnedStar; }

bool WeaponRanged::_pHasAmmo() const {
    return _ammo > 0 || (IsPlayers() && ControllerGameFeatures::_pPlayerInfiniteAmmo());
}

// With a maximum of 5, a value of 8 is stored as 5 and -1 as 0.
void WeaponRanged::_pAmmo(int value) { _ammo = Clamp(value, 0, _maxAmno); }

void WeaponRanged::SpawnProjectile() {
    if (!_pHasAmmo()) return;
    --_ammo;
    if (_projectileBp.empty()) return;

    const DataBlueprint* blueprint = DataBlueprints::BlueprintManager::GetBlueprint(_projectileBp);
    std::string poolName;
    if (blueprint && blueprint->TryGetString(GlobalDefines::BPPARAM_POOL_NAME, poolName)) {
        const auto pool = TryParseEnum<ePooledObjects>(poolName);
        // A pool name that matches no ePooledObjects value ends the call, though the shot has
        // already been counted.
        if (!pool) return;
        const auto actor = ActorDataProject::CreateActor(*pool, _pDamageSource(), Owner()->Rotation(), blueprint);
        // An actor of another kind stays as it was created, with no damage, owner or target from
        // this weapon.
        if (const auto projectile = actor.As<ActorLogicProjectile>()) Launch(*projectile);
    }

    // Out of ammunition, the thrower wants another place in the formation.
    if (_ammo > 0) return;
    if (const auto squad = _pOwnerActor()->_pSquad().As<SquadBikers>()) squad->TriggerMemberPosReCalc();
}

// The weapon must have an owner, whose id is read without a test. The impulse includes the card
// bonus for stars.
void WeaponRanged::Launch(ActorLogicProjectile& projectile) {
    projectile._pDamage(_pDamage());
    projectile._pDamageType(_pDamageType());
    projectile._pImpulse(_pImpulse());
    projectile._pOwnerId(_pOwnerActor()->_pIdActor());
    projectile._pOwnerIsPlayer(IsPlayers());
    Aim(projectile);

    if (const auto visual = projectile._pActorVis()) {
        const auto passOn = [&](Ref<SceneObject> object, Module::EEffectWeapon effect) {
            // Weapon::DrawWeapon switched these objects to match the cards, so the projectile
            // shows what the weapon shows. A hidden weapon passes nothing on.
            if (object && object->IsActiveInHierarchy()) visual->TurnOnEffect(effect);
        };
        passOn(_effectElectric, Module::EEffectWeapon::ELECTRIC);
        passOn(_effectEnergy, Module::EEffectWeapon::ENERGY);
        passOn(_effectVirus, Module::EEffectWeapon::VIRUS);
        visual->StartAudio(projectile._pTypeProjectile());
    }
    if (IsPlayers() && projectile._pTypeProjectile() == eProjectileType::STAR) _onPlayerSpawnedStar()();
    // Both events come last, when the projectile has its values, its target and its effects.
    _onThisSpawningProjectile();
}

void WeaponRanged::Aim(ActorLogicProjectile& projectile) const {
    const auto marker = TargetMarker::_pInstance();
    Ref<ActorLogicBase> target;
    if (IsPlayers() && marker && marker->_pInUse()) {
        // A marker in use decides alone: if it has no target, the player's shot flies straight and
        // the brain's target is not tried.
        target = marker->_pTarget();
    } else if (_pOwnerActor()->_pHasTargetValid()) {
        target = _pOwnerActor()->_pBrain()->_pTargetInfo()._actorTarget;
    }
    if (target) {
        projectile.SetTargetActor(target);
    } else {
        // The forward direction comes from the weapon's rotation, which the projectile was created
        // with.
        projectile.SetStartingForward(projectile._pForward());
    }
}
