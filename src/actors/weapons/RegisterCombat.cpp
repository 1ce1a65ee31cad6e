#include "actors/weapons/RegisterCombat.h"

//INC MovementSystemBike ActorDataProjectile ActorLogicProjectile ActorVisualProjectile Attachment ManagerPawnlet Ragdoll ActorVisualBike BikeComponents HitBox SpecialAttackObject WeaponRanged Registry

void RegisterCombat(engine::Registry& registry) {
    registry.Add<ActorVisualBike, SelfDestruct, CollisionForwarder, PlayerBike>();
    registry.Add<ManagerPawnlet, Attachment, AnimationMessages, SimpleRagdoll, Ragdoll>();
    registry.Add<MovementSystemBike, Weapon, WeaponRanged, HitBox, SpecialAttackWeapon, SpecialAttackTransform>();
    registry.Add<ActorLogicProjectile, ActorDataProjectile, ActorVisualProjectile, ActorMessagesProjectile>();
}
