/// The sides, damage types and kinds of actor.
#pragma once

#include "engine/base/Enum.h"

ENGINE_ENUM(eAllegiance, PLAYER, ENEMY, NEUTRAL);

namespace GameDefines {

// Damage types travel as plain integers, so that the game's list can continue the framework's.
namespace eDamageTypeCore {
enum : int { DEFAULT, FIRE, BULLET, IMPACT, PROJECTILE, NUM_DAMAGE_TYPES_CORE };
}

namespace eDamageTypeProject {
enum : int {
    BLADE_MELEE = eDamageTypeCore::NUM_DAMAGE_TYPES_CORE,
    BLADE_RANGED,
    OBSTACLE,
    PICKUP,
    MINE,
    SPECIAL_BLADE,
    IMPACT,
    POISON_MELEE,
    POISON_RANGED,
    DEAD_FRIEND,
    FALLING,
    COLD_MELEE,
    COLD_RANGED,
    FIRE_MELEE,
    FIRE_RANGED,
    NUM_DAMAGE_TYPES_PROJECT
};
}

ENGINE_ENUM(eEnemyType, GENERIC, BOMBER, BIG);
ENGINE_ENUM(eObstacleType, CAR, TRUCK, CRATE, CONE);
ENGINE_ENUM(ePickUpType, HEALTH, AMMO, ENERGY, STUDS);
ENGINE_ENUM(eFrictionMode, RUNNING, FALLEN);
ENGINE_ENUM(ePlayerVehicleType, INVALID, ORRIN_BIKE, LARGE_BIKE, MEDIUM_BIKE, SMALL_BIKE, PUSH_BIKE, TURBO_BIKE);

/// What a bike's Logic tells its Visual each frame.
ENGINE_ENUM(eBikeFlags, LEAN_LEFT = 1, LEAN_RIGHT = 2, PLAYING_MOVE = 4, SPARKS_LEFT = 8, SPARKS_RIGHT = 16, DEAD = 32,
            ATTACK_WINDUP = 64, DOING_TRICK = 128, TRAIL_ACTIVE = 256, IS_PLAYER = 512, DOING_TAUNT = 1024,
            STUNNED = 2048, POISONED = 4096, FROZEN = 8192, BURNED = 16384);

}  // namespace GameDefines

namespace TavrinActor {
enum class ePriority { LOW = -200, MEDIUM = 0, HIGH = 200 };
}
