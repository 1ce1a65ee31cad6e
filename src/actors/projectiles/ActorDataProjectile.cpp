/*
 * Registers the flight values under the names of their fields, after those of ActorDataProject, so
 * that the engine can reach them by name.
 */
#include "actors/projectiles/ActorDataProjectile.h"

#include "engine/reflection/Type.h"

void ActorDataProjectile::Describe(engine::Type<ActorDataProjectile>& type) {
    type.Base<ActorDataProject>()
        .Field("_speed", &ActorDataProjectile::_speed)
        .Field("_angularVelocity", &ActorDataProjectile::_angularVelocity)
        .Field("_speedRotate", &ActorDataProjectile::_speedRotate)
        .Field("_movesRelativeToBike", &ActorDataProjectile::_movesRelativeToBike);
}
