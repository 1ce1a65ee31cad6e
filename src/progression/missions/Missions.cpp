/*
 * Turns what happens in a ride into progress: Listen ties a mission to its source, and the
 * handlers pass amounts on to AddProgress. Five of the kinds subscribe to events under their own
 * pointer, so that StopListening can take their handlers off again with RemoveAll. Distance is
 * sampled once a frame by a routine instead, which is stopped through its handle.
 */
#include "progression/missions/Missions.h"

#include <algorithm>

#include "actors/bike/ActorLogicBike.h"
#include "actors/weapons/WeaponRanged.h"
#include "engine/reflection/Type.h"
#include "progression/Surroundings.h"
#include "ride/GameController.h"
#include "ride/controllers/ControllerSpecialMove.h"
#include "ride/studs/StudsManager.h"
#include "ride/tutorial/ControllerFtue.h"

using namespace engine;

void MissionDistance::Listen() { _routine = StartRoutine(Measure()); }

Routine MissionDistance::Measure() {
    const Ref<GameController> ride = GameController::_pInstance();
    // Starts from the present distance, so that what was ridden before the mission began to listen
    // is not counted.
    if (ride) _prevDistance = ride->Distance;
    // Waiting first lets Listen keep the handle before a completion can ask to stop it.
    for (co_await NextFrame(); ride; co_await NextFrame()) {
        if (ControllerFtue::_pFtueActive()) continue;
        // The exchange stores the new distance and hands back the old one: 120 after 112.5 adds
        // 7.5. A distance that falls adds nothing, but still becomes the base for the next frame.
        const float growth = ride->Distance - std::exchange(_prevDistance, ride->Distance);
        AddProgress(std::max(growth, 0.0f));
    }
}

void MissionCollectStuds::Listen() {
    StudsManager::_onStudsCollected().Add(this, &MissionCollectStuds::OnStudsCollected);
}

void MissionCollectStuds::StopListening() { StudsManager::_onStudsCollected().RemoveAll(this); }

void MissionDefeatEnemies::Describe(Type<MissionDefeatEnemies>& type) {
    type.Base<AMission>().Field("_enemyTypes", &MissionDefeatEnemies::_enemyTypes).Naming("blueprint");
}

void MissionDefeatEnemies::Listen() {
    ActorLogicBase::_OnDeathAnyActor().Add(this, &MissionDefeatEnemies::OnActorDeath);
}

void MissionDefeatEnemies::StopListening() { ActorLogicBase::_OnDeathAnyActor().RemoveAll(this); }

void MissionDefeatEnemies::OnActorDeath(Ref<ActorLogicBase> victim, int) {
    const Ref<ActorLogicBike> bike = victim.As<ActorLogicBike>();
    if (!bike || ControllerFtue::_pFtueActive()) return;
    // An empty list lets any bike count. A name that is listed twice still adds only one, as the
    // count is merely compared with zero.
    if (_enemyTypes.empty() || std::ranges::count(_enemyTypes, bike->_pBlueprintName()) > 0) AddProgress(1);
}

void MissionThrowShurikens::Listen() {
    const auto player = Surroundings::Player();
    if (!player) return;
    for (const auto& weapon : player->_pWeaponsRanged()) {
        if (const auto ranged = weapon.As<WeaponRanged>()) {
            ranged->_onThisSpawningProjectile.Add(this, &MissionThrowShurikens::OnStarThrown);
        }
    }
}

void MissionThrowShurikens::StopListening() {
    const auto player = Surroundings::Player();
    if (!player) return;
    for (const auto& weapon : player->_pWeaponsRanged()) {
        if (const auto ranged = weapon.As<WeaponRanged>()) ranged->_onThisSpawningProjectile.RemoveAll(this);
    }
}

void MissionReceiveDamage::Listen() {
    if (const auto player = Surroundings::Player()) {
        player->_OnTakeDamageSpecificActor.Add(this, &MissionReceiveDamage::OnDamage);
    }
}

void MissionReceiveDamage::StopListening() {
    if (const auto player = Surroundings::Player()) player->_OnTakeDamageSpecificActor.RemoveAll(this);
}

void MissionReceiveDamage::OnDamage(Ref<ActorLogicBase> actor, float amount) {
    if (actor->_pIsPlayer()) AddProgress(amount);
}

void MissionEnergyUsed::Listen() { ControllerSpecialMove::_OnBarChange().Add(this, &MissionEnergyUsed::OnBarChange); }

void MissionEnergyUsed::StopListening() { ControllerSpecialMove::_OnBarChange().RemoveAll(this); }

void MissionEnergyUsed::OnBarChange(float change) {
    // Only a falling bar is energy used: a change of -0.25 adds 0.25, while a refill is ignored.
    if (change <= 0) AddProgress(-change);
}
