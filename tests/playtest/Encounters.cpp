#include "playtest/Encounters.h"

#include <algorithm>

#include "actors/bike/ActorDataBike.h"
#include "actors/bike/ActorLogicBike.h"
#include "playtest/Driver.h"
#include "ride/GameController.h"

using namespace engine;

namespace {

constexpr double MaxSecondsAlone = 20;
constexpr double MaxSecondsUnchallenged = 90;
constexpr float MeetingDistance = 30;

/// A measure that moves on in every frame in which another actor meets the condition, or nobody rides.
std::function<double()> CountFramesWith(bool (*condition)(const ActorLogicBase&, const ActorLogicBike& player)) {
    return [condition, frames = 0.0]() mutable {
        const auto player = GameController::FindPlayer();
        const auto meets = [&](const auto& entry) {
            const ActorLogicBase& actor = *entry.second;
            return actor._pIsAlive() && !actor._pIsPlayer() && condition(actor, *player);
        };
        if (!player || player->_pIsDead() || std::ranges::any_of(ActorDataBase::_pActorDict(), meets)) ++frames;
        return frames;
    };
}

bool IsNear(const ActorLogicBase& actor, const ActorLogicBike& player) {
    return Distance(actor._pPosition(), player._pPosition()) < MeetingDistance;
}

bool IsWindingUp(const ActorLogicBase& actor, const ActorLogicBike&) {
    const auto data = actor.GetComponent<ActorDataBike>();
    return data && data->CheckFlag(GameDefines::eBikeFlags::ATTACK_WINDUP);
}

}  // namespace

void RequireEncounters(Driver& driver) {
    driver.RequireProgress("meeting things on the road", CountFramesWith(IsNear), MaxSecondsAlone);
    driver.RequireProgress("the enemies' attacks", CountFramesWith(IsWindingUp), MaxSecondsUnchallenged);
}
