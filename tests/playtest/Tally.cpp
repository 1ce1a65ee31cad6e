#include "playtest/Tally.h"

#include "actors/bike/ActorLogicBike.h"
#include "playtest/Driver.h"
#include "ride/GameController.h"
#include "ride/studs/StudsManager.h"

using namespace engine;

void TallyRides(Driver& driver) {
    Summary& summary = driver.Results();
    GameController::_pOnGameRunStart().Add([&summary] { ++summary.rides; });
    ActorLogicBase::_OnDeathAnyActor().Add([&summary](Ref<ActorLogicBase> actor, int) {
        if (!actor.As<ActorLogicBike>()) return;
        ++(actor->_pIsPlayer() ? summary.hitsTaken : summary.kills);
    });
    ActorLogicBase::_OnTakeDamageAnyActor().Add([&summary](int id, float amount, eAllegiance) {
        const auto player = GameController::FindPlayer();
        if (player && player->_pIdActor() == id && amount > 0) ++summary.hitsTaken;
    });
    StudsManager::_onStudsCollected().Add([&summary](int amount) {
        const auto ride = GameController::_pInstance();
        if (ride && ride->_pCanCollectStuds()) summary.studs += amount;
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
