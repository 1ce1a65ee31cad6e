#include "playtest/Tally.h"

#include "actors/bike/ActorLogicBike.h"
#include "playtest/Driver.h"
#include "ride/GameController.h"
#include "ride/studs/StudsManager.h"

using namespace engine;

void TallyRides(Driver& driver) {
    Summary& summary = driver.Results();
    GameController::_pOnGameRunStart().Add([&summary] { ++summary.rides; });
    ActorLogicBase::_OnDeathAnyActor().Add([&summary](Ref<ActorLogicBase> actor, int killer) {
        if (!actor.As<ActorLogicBike>() || actor->_pIsPlayer()) return;
        const auto player = GameController::FindPlayer();
        ++(player && player->_pIdActor() == killer ? summary.kills : summary.deathsByOthers);
    });
    StudsManager::_onStudsCollected().Add([&summary](int amount) {
        const auto ride = GameController::_pInstance();
        if (ride && ride->_pCanCollectStuds()) summary.studs += amount;
    });

    // A hit is what the player sees of it: health that falls.
    driver.Watch([&summary, id = -1, health = 0.0f]() mutable {
        const auto player = GameController::FindPlayer();
        if (!player || player->_pIdActor() != std::exchange(id, player ? player->_pIdActor() : -1)) {
            health = player ? player->_pHealth() : 0;
            return;
        }
        if (player->_pHealth() < std::exchange(health, player->_pHealth())) ++summary.hitsTaken;
    });
    driver.Watch([&summary, counted = 0.0f]() mutable {
        const auto ride = GameController::_pInstance();
        if (!ride || ride->Distance == 0) counted = 0;
        if (ride) summary.distance += ride->Distance - std::exchange(counted, ride->Distance);
    });
}

bool IsRiding() {
    const auto ride = GameController::_pInstance();
    return ride && ride->Player && ride->CurrentState() == GameController::EState::Running;
}
