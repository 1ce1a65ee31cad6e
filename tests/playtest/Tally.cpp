/*
 * Turns the game's events and per-frame readings into the totals of the driver's Summary.
 * TallyRides subscribes handlers that hold that summary by reference, so it must outlive them. A
 * run start appends a RideSeen, and the sword, star and health counts go to the last one until the
 * run's finish closes it.
 */
#include "playtest/Tally.h"

#include "actors/bike/ActorLogicBike.h"
#include "actors/weapons/HitBox.h"
#include "playtest/Driver.h"
#include "ride/GameController.h"
#include "ride/studs/StudsManager.h"

using namespace engine;

void TallyRides(Driver& driver) {
    Summary& summary = driver.Results();
    GameController::_pOnGameRunStart().Add([&summary] {
        ++summary.rides;
        summary.ridesSeen.emplace_back();
    });
    GameController::_pOnGameRunFinish().Add([&summary] {
        // A second finish of the same ride is ignored, so the distance stays that of the first.
        if (summary.ridesSeen.empty() || summary.ridesSeen.back().hasEnded) return;
        summary.ridesSeen.back().distance = GameController::_pInstance()->Distance;
        summary.ridesSeen.back().hasEnded = true;
    });
    const auto seen = [&summary](int RideSeen::*count) {
        if (!summary.ridesSeen.empty() && !summary.ridesSeen.back().hasEnded) ++(summary.ridesSeen.back().*count);
    };
    HitBox::_pOnSwordHit().Add([seen] { seen(&RideSeen::swordHits); });
    ActorLogicBike::_pOnProjectileFired().Add([seen] { seen(&RideSeen::starsThrown); });
    ActorLogicBike::_pOnPickupCollected().Add([seen](GameDefines::ePickUpType type) {
        if (type == GameDefines::ePickUpType::HEALTH) seen(&RideSeen::healthPickups);
    });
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
        // A new player, or none, only sets the baseline: a fresh bike with less health than the
        // last one is no hit.
        if (!player || player->_pIdActor() != std::exchange(id, player ? player->_pIdActor() : -1)) {
            health = player ? player->_pHealth() : 0;
            return;
        }
        if (player->_pHealth() < std::exchange(health, player->_pHealth())) ++summary.hitsTaken;
    });
    driver.Watch([&summary, counted = 0.0f]() mutable {
        const auto ride = GameController::_pInstance();
        // Distance is summed by difference: readings of 0, 5 and 12 add 0, 5 and 7. At zero the
        // baseline restarts, so that a new ride doesn't subtract the length of the last.
        if (!ride || ride->Distance == 0) counted = 0;
        if (ride) summary.distance += ride->Distance - std::exchange(counted, ride->Distance);
    });
}

bool IsRiding() {
    const auto ride = GameController::_pInstance();
    return ride && ride->Player && ride->CurrentState() == GameController::EState::Running;
}
