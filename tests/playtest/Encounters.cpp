#include "playtest/Encounters.h"

#include <algorithm>

#include "actors/bike/ActorDataBike.h"
#include "actors/bike/ActorLogicBike.h"
#include "actors/moves/MovementSystemBike.h"
#include "actors/moves/SwipeMoves.h"
#include "actors/weapons/Weapon.h"
#include "ai/behaviours/attacks/BehaveAttackBike.h"
#include "engine/base/Cast.h"
#include "playtest/Driver.h"
#include "ride/GameController.h"

using namespace engine;
using GameDefines::eWeaponType;

namespace {

constexpr double MaxSecondsAlone = 20;
// A ride's first waves are mild, with gaps between lone riders, but never this long.
constexpr double MaxSecondsWithoutEnemies = 90;
// Enemies within reach of their swords, added up. A rider who has just come alongside waits out its sword's rest,
// and one that taunts does not strike meanwhile; a player who kills them at a distance gives them no reach at all.
constexpr double MaxSecondsSpared = 10;
// Riding without enemies staying within reach of their swords for a while; one that merely rides by does not count.
// The first swordsman of a ride may take two minutes to come alongside, and a wave of throwers keeps its distance,
// but in hour-long rides the longest wait was 131 s.
constexpr double MaxSecondsOutOfReach = 200;
constexpr double SecondsInReachToCount = 1;
// Swordsmen winding up, added up, since one last drew its sword to strike. One that the player kills, stuns or
// outruns meanwhile never strikes; in hour-long rides that added up to 5.5 s at the most.
constexpr double MaxSecondsWindingUpInVain = 15;
constexpr float MeetingDistance = 30;

using Condition = bool (*)(const ActorLogicBase&, const ActorLogicBike& player);

bool AnyOther(Condition condition, const ActorLogicBike& player) {
    return std::ranges::any_of(ActorDataBase::_pActorDict(), [&](const auto& entry) {
        const ActorLogicBase& actor = *entry.second;
        return actor._pIsAlive() && !actor._pIsPlayer() && condition(actor, player);
    });
}

/// A measure that moves on in every frame in which another actor meets the condition, or nobody rides.
std::function<double()> CountFramesWith(Condition condition) {
    return [condition, frames = 0.0]() mutable {
        const auto player = GameController::FindPlayer();
        if (!player || player->_pIsDead() || AnyOther(condition, *player)) ++frames;
        return frames;
    };
}

bool IsNear(const ActorLogicBase& actor, const ActorLogicBike& player) {
    return Distance(actor._pPosition(), player._pPosition()) < MeetingDistance;
}

bool IsEnemyInSight(const ActorLogicBase& actor, const ActorLogicBike&) {
    return actor._pIsMemberOfSquad() && actor._pIsInCameraViewFull();
}

bool IsWindingUp(const ActorLogicBase& actor, const ActorLogicBike&) {
    const auto data = actor.GetComponent<ActorDataBike>();
    return data && data->CheckFlag(GameDefines::eBikeFlags::ATTACK_WINDUP);
}

/// Beside the player, as near as its sword reaches and wholly on the screen: where an enemy bike may strike. Enemies
/// strike only from the screen; one that fell behind the camera rides straight up to flank, and the bike of a player
/// who keeps to a lane can hold it up behind for long.
bool IsWithinSwordsReach(const ActorLogicBase& actor, const ActorLogicBike& player) {
    const auto* bike = CachedCast<const ActorLogicBike>(&actor);
    if (!bike || !bike->_pIsMemberOfSquad() || !bike->_pIsInCameraViewFull()) return false;
    const Vector3 offset = bike->_pPosition() - player._pPosition();
    if (std::abs(offset.z) > BehaveAttackMelee::Z_DIFF_MAX) return false;
    const float distance = offset.Length();
    return std::ranges::any_of(bike->_pWeaponsMelee(), [&](const Ref<Weapon>& sword) {
        return sword && sword->_pRangeMin() <= distance && distance <= sword->_pRangeMax();
    });
}

/// A measure that moves on in every frame in which enemies have been within reach of their swords for a while, or
/// nobody rides.
std::function<double()> CountFramesInReach() {
    return [frames = 0.0, inReach = 0.0]() mutable {
        const auto player = GameController::FindPlayer();
        const bool isRiding = player && !player->_pIsDead();
        inReach = isRiding && AnyOther(IsWithinSwordsReach, *player) ? inReach + Driver::FrameSeconds : 0;
        if (!isRiding || inReach >= SecondsInReachToCount) ++frames;
        return frames;
    };
}

/// Throws when enemies have ridden within reach of their swords for too long, all told, without one winding up.
void RequireBlowsWithinReach(Driver& driver) {
    driver.Watch([&driver, spared = 0.0]() mutable {
        const auto player = GameController::FindPlayer();
        if (!player || player->_pIsDead()) return;
        if (AnyOther(IsWindingUp, *player)) spared = 0;
        if (!AnyOther(IsWithinSwordsReach, *player)) return;
        spared += Driver::FrameSeconds;
        if (spared > MaxSecondsSpared) {
            throw Stuck(fmt::format("the enemies rode within reach of their swords for {} s without an attack",
                                    MaxSecondsSpared));
        }
    });
}

bool IsWindingUpASword(const ActorLogicBike& bike) {
    const MovementSystemBike* moves = bike._pMoveSysBike();
    return moves && moves->_pIsWindingUpAttack() &&
           moves->_pCurrentMoveHash() == MoveSwipeWithBuildUp::MOVE_STATIC_HASH;
}

/// Throws when swordsmen have wound up for too long, all told, without one drawing its sword to strike. Swords are
/// drawn for the stroke alone.
void RequireStrokesAfterWindUps(Driver& driver) {
    driver.Watch([inVain = 0.0]() mutable {
        const auto player = GameController::FindPlayer();
        if (!player || player->_pIsDead()) return;
        bool isWindingUp = false;
        for (const Ref<ActorLogicBike>& bike : ActorDataBike::_pListActorLogicBikes()) {
            if (!bike->_pIsAlive() || bike->_pIsPlayer()) continue;
            if (bike->IsWeaponDrawn(eWeaponType::KATANA)) inVain = 0;
            isWindingUp = isWindingUp || IsWindingUpASword(*bike);
        }
        if (isWindingUp) inVain += Driver::FrameSeconds;
        if (inVain > MaxSecondsWindingUpInVain) {
            throw Stuck(fmt::format("the swordsmen wound up for {} s without a stroke", MaxSecondsWindingUpInVain));
        }
    });
}

}  // namespace

void RequireEncounters(Driver& driver) {
    driver.RequireProgress("meeting things on the road", CountFramesWith(IsNear), MaxSecondsAlone);
    driver.RequireProgress("seeing enemies on the road", CountFramesWith(IsEnemyInSight), MaxSecondsWithoutEnemies);
    driver.RequireProgress("enemies coming within reach of their swords", CountFramesInReach(), MaxSecondsOutOfReach);
    RequireBlowsWithinReach(driver);
    RequireStrokesAfterWindUps(driver);
}
