/*
 * Holds the player's balance and a running total of studs earned, both kept in the key-value
 * store. Waking reads the two values; an accepted reward or purchase changes them in memory, and
 * Save then writes and flushes both. Rewards also heal the player and raise _onStudsCollected,
 * while spending does neither.
 */
#include "ride/studs/StudsManager.h"

#include "actors/bike/ActorLogicBike.h"
#include "engine/base/Global.h"
#include "engine/math/Random.h"
#include "engine/reflection/Type.h"
#include "engine/storage/KeyValueStore.h"
#include "progression/cards/ModuleManager.h"
#include "progression/cards/StudsReward.h"
#include "ride/GameController.h"

using namespace engine;

namespace {

struct WalletStatics {
    Ref<StudsManager> _instance;
    Event<int> _onStudsCollected;
};

// A double holds the sum of any two ints exactly, so 2147483647 + 1 is still right when it reaches
// ToInt.
int AddWithoutOverflow(int a, int b) { return ToInt(static_cast<double>(a) + b); }

}  // namespace

void StudsManager::Describe(Type<StudsManager>& type) {
    type.State("_studs", &StudsManager::_studs).State("_totalStudsOverTime", &StudsManager::_totalStudsOverTime);
}

Ref<StudsManager> StudsManager::_pInstance() { return Global<WalletStatics>()._instance; }
Event<int>& StudsManager::_onStudsCollected() { return Global<WalletStatics>()._onStudsCollected; }

void StudsManager::OnWake() {
    Global<WalletStatics>()._instance = this;
    // The balance key decides for both values: without it the total is not read either.
    if (!KeyValueStore::HasKey(SAVE_KEY)) return;
    _studs = KeyValueStore::GetInt(SAVE_KEY);
    _totalStudsOverTime = KeyValueStore::GetInt(TOTAL_STUDS_OVER_TIME);
}

void StudsManager::RewardStuds(int value, bool resultedFromGameplay) {
    const auto game = GameController::_pInstance();
    // A refused reward leaves no trace: no heal, no event, no save. Without a game controller it
    // is accepted.
    if (resultedFromGameplay && game && !game->_pCanCollectStuds()) return;

    _studs = AddWithoutOverflow(_studs, value);
    // The total never falls: a reward of -50 lowers only the balance.
    if (value > 0) _totalStudsOverTime = AddWithoutOverflow(_totalStudsOverTime, value);
    if (const auto player = GameController::FindPlayer()) {
        const auto modules = ModuleManager::_pInstance();
        player->Heal(modules ? modules->_data._studsHealingBonus * value : 0);
    }
    _onStudsCollected()(value);
    Save();
}

void StudsManager::RewardStuds(const StudsReward& reward, bool resultedFromGameplay) {
    // The + 1 makes the maximum reachable: 2 to 5 studs asks for Range(2, 6).
    RewardStuds(Random::Range(reward._minStuds, reward._maxStuds + 1), resultedFromGameplay);
}

bool StudsManager::SpendStuds(int amount) {
    // A negative price would pay the player.
    if (amount < 0 || _studs < amount) return false;
    _studs -= amount;
    Save();
    return true;
}

void StudsManager::Save() const {
    KeyValueStore::SetInt(SAVE_KEY, _studs);
    KeyValueStore::SetInt(TOTAL_STUDS_OVER_TIME, _totalStudsOverTime);
    KeyValueStore::Save();
}
