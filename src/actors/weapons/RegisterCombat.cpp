/*
 * Makes the combat classes known to the engine's registry, grouped as bike visuals, riders, moves
 * with weapons, and projectiles.
 */
#include "actors/weapons/RegisterCombat.h"

#include "actors/moves/MovementSystemBike.h"
#include "actors/projectiles/ActorDataProjectile.h"
#include "actors/projectiles/ActorLogicProjectile.h"
#include "actors/projectiles/ActorVisualProjectile.h"
#include "actors/rider/Attachment.h"
#include "actors/rider/ManagerPawnlet.h"
#include "actors/rider/Ragdoll.h"
#include "actors/visuals/ActorVisualBike.h"
#include "actors/visuals/BikeComponents.h"
#include "actors/weapons/HitBox.h"
#include "actors/weapons/SpecialAttackObject.h"
#include "actors/weapons/WeaponRanged.h"
#include "engine/reflection/Registry.h"

void RegisterCombat(engine::Registry& registry) {
    registry.Add<ActorVisualBike, SelfDestruct, CollisionForwarder, PlayerBike>();
    registry.Add<ManagerPawnlet, Attachment, AnimationMessages, SimpleRagdoll, Ragdoll>();
    // SpecialAttackObject is left out because its pure virtual methods make it abstract; its two
    // concrete classes stand here instead. HitBox finds its attackers through Weapon and
    // MovementSystemBike.
    registry.Add<MovementSystemBike, Weapon, WeaponRanged, HitBox, SpecialAttackWeapon, SpecialAttackTransform>();
    registry.Add<ActorLogicProjectile, ActorDataProjectile, ActorVisualProjectile, ActorMessagesProjectile>();
}
