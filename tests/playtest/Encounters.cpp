#include "playtest/Encounters.h"

#include <algorithm>

#include "actors/bike/ActorDataBike.h"
#include "actors/bike/ActorLogicBike.h"
#include "actors/weapons/Weapon.h"
#include "ai/behaviours/attacks/BehaveAttackBike.h"
#include "engine/base/Cast.h"
#include "playtest/Driver.h"
#include "ride/GameController.h"

using namespace engine;

namespace {

constexpr double MaxSecondsAlone = 20;
// A ride's first waves are mild, with gaps between lone riders, but never this long.
constexpr double MaxSecondsWithoutEnemies = 90;
// Enemies within reach of their swords, added up. A rider who has just come alongside waits out its sword's rest,
// and one that taunts does not strike meanwhile; a player who kills them at a distance gives them no reach at all.
constexpr double MaxSecondsSpared = 10;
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

}  // namespace

void RequireEncounters(Driver& driver) {
    driver.RequireProgress("meeting things on the road", CountFramesWith(IsNear), MaxSecondsAlone);
    driver.RequireProgress("seeing enemies on the road", CountFramesWith(IsEnemyInSight), MaxSecondsWithoutEnemies);
    RequireBlowsWithinReach(driver);
}
