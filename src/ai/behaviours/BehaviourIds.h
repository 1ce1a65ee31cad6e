/// A brain's four stacks, and the ids of the behaviours that run on them.
#pragma once

#include "engine/base/Enum.h"

/// Where an operation takes a stack, NUM_BTYPE means all four.
ENGINE_ENUM(eBType, MOVE, ATTACK, MISC, ROOT, NUM_BTYPE);

// Ids travel as plain integers, so that the game's list can continue the framework's.
namespace eBehaviourCore {
enum : int {
    NONE,
    USE_DEFAULT,
    NO_CHANGE,
    ATTACK_RANGED_CORE,
    MOVE_WITHIN_RANGE,
    MOVE_TO_TARGET,
    ATTACK_MELEE_CORE,
    MOVE_TO_POSIITON,
    VCS_AT_NODE_DEFAULT,
    VCS_TRAVERS_LINK_DEFAULT,
    VCS_TRAVERS_LINK_WAIT_ON_THREAT,
    RETURN_HOME,
    NUM_BEHAVIOURS
};
}

namespace eBehaviourProject {
enum : int {
    MOVE_TO_TARGET_OFFSET = eBehaviourCore::NUM_BEHAVIOURS,
    MOVE_FREE_DRIVE_HOVER_TARGET,
    ATTACK_MELEE,
    MOVE_TO_TARGET_OFFSET_WITH_FALLBACK,
    ROOT_BIKE,
    ATTACK_RANGED,
    ATTACK_OBSTACLE,
    ROOT_BIKE_RANGEIFPOSS,
    ROOT_BIKE_ALLATTACKS,
    MOVE_OBSTACLE_MANEUVER,
    MOVE_FLANK_AND_STOP,
    MOVE_RETREAT,
    MOVE_STUN,
    NUM_BEHAVIOURS
};
}
