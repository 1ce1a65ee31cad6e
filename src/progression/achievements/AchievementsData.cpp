/*
 * Gathers the lifetime statistics from two sources: game events that raise counters as they
 * happen, and samples of the running ride. Most changes merely set a dirty flag. The facade calls
 * Update at intervals, which samples, saves once for everything gathered and raises the notice on
 * which achievement steps check themselves. Completed missions are the exception: they count in
 * memory at once, but reach the record only through SettleMissions.
 */
#include "progression/achievements/AchievementsData.h"

#include "actors/bike/ActorLogicBike.h"
#include "actors/framework/ActorDataBase.h"
#include "actors/weapons/WeaponRanged.h"
#include "core/json/JsonExtensions.h"
#include "core/json/JsonWriteExtensions.h"
#include "engine/storage/KeyValueStore.h"
#include "progression/SavedRecord.h"
#include "progression/Surroundings.h"
#include "progression/cards/Module.h"
#include "progression/missions/MissionManager.h"
#include "ride/GameController.h"
#include "ride/controllers/ControllerSpecialMove.h"
#include "ride/studs/StudsManager.h"

using namespace engine;

/// With their saved names, in their saved order.
template <class Self, class Visitor>
void AchievementsData::VisitStatistics(Self& self, Visitor visit) {
    // These strings are the keys of existing records, so changing one loses the saved value.
    // Serialize also picks out the mission count by its string, odd spelling included.
    visit("_totalDistance", self._totalDistance);
    visit("_totalKills", self._totalKills);
    visit("_maxHealth", self._maxHealth);
    visit("_totalStuds", self._totalStuds);
    visit("_maxEnergy", self._maxEnergy);
    visit("_totalShurikenThrown", self._totalShurikenThrown);
    visit("_maxShurikenAmmo", self._maxShurikenAmmo);
    visit("_totalDamage", self._totalDamage);
    visit("_missonCompelted", self._missonCompelted);
    visit("_modulesUnlocked", self._modulesUnlocked);
    visit("_modulesMaxedOut", self._modulesMaxedOut);
    visit("_obstaclesHit", self._obstaclesHit);
}

void AchievementsData::Init() {
    // Loaded before subscribing, so that events add to the saved totals instead of being
    // overwritten by them.
    Deserialize();
    ActorLogicBase::_OnDeathAnyActor().Add(this, &AchievementsData::OnActorDeath);
    StudsManager::_onStudsCollected().Add(this, &AchievementsData::OnStudsRewarded);
    WeaponRanged::_onPlayerSpawnedStar().Add(this, &AchievementsData::OnShurikenThrown);
    MissionManager::_onMissionComplete().Add(this, &AchievementsData::MissionComplete);
    Module::_onUnlocked().Add(this, &AchievementsData::OnUnlockedModule);
    Module::_onMaxedOut().Add(this, &AchievementsData::OnMaxedOutModule);
}

bool AchievementsData::_pHasSavedData() const { return KeyValueStore::HasKey(SAVE_KEY); }

void AchievementsData::EraseSavedData() { KeyValueStore::DeleteKey(SAVE_KEY); }

void AchievementsData::Deserialize() {
    if (!_pHasSavedData()) return;
    const JsonPtr record = SavedRecord::Load(SAVE_KEY);
    // One visitor serves both types: floats go through ReadAmount and ints through ReadCount. A
    // record that cannot be parsed loads as null, and all statistics then read as 0.
    VisitStatistics(*this, [&]<class T>(const char* name, T& statistic) {
        if constexpr (std::is_same_v<T, float>) {
            statistic = SavedRecord::ReadAmount(record, name);
        } else {
            statistic = SavedRecord::ReadCount(record, name);
        }
    });
    // Replaces the value read by the visitor, which would have turned a saved -5 into 0.
    _totalStuds = Extensions::TryGetInt(record, "_totalStuds");  // spending can take it below 0
}

void AchievementsData::Serialize() const {
    SavedRecord::Store(SAVE_KEY, [this](JsonWriter& writer) {
        VisitStatistics(*this, [&](const char* name, auto statistic) {
            // The visitor receives a copy, so only the saved number shrinks: 7 completed with 2
            // unsettled are saved as 5, while memory keeps 7.
            if (std::string_view(name) == "_missonCompelted") statistic -= _missionsUnsettled;
            writer.WritePropertyName(name);
            writer.Write(statistic);
        });
    });
}

void AchievementsData::RegisterPlayerDamage(float damage) {
    _totalDamage += damage;
    // Saving waits for the next Update, so a burst of hits costs one write.
    _isDirty = true;
}

void AchievementsData::Count(int& statistic, int amount) {
    statistic = SavedRecord::Add(statistic, amount);
    _isDirty = true;
}

void AchievementsData::OnActorDeath(Ref<ActorLogicBase>, int whoKilledThem) {
    Ref<ActorLogicBase> killer;
    // An id of -1 skips the lookup. The kill counts only if the killer can still be found and is
    // the player.
    if (whoKilledThem != -1 && ActorDataBase::FindActor(whoKilledThem, killer) && killer && killer->_pIsPlayer()) {
        Count(_totalKills);
    }
}

void AchievementsData::Update() {
    // A dead or absent player is not sampled, but counters raised by events are still saved below.
    if (const auto player = Surroundings::Player(); player && player->_pIsAlive()) {
        SampleDistance(GameController::_pInstance()->Distance);
        SampleRecords(*player);
    }
    // The flag is cleared before the notice goes out, so a change made by one of its handlers
    // stays marked and is saved by the next Update.
    if (!std::exchange(_isDirty, false)) return;
    Serialize();
    _onUpdate();
}

void AchievementsData::SettleMissions() {
    // Cleared first, so that the save that follows writes the full mission count.
    _missionsUnsettled = 0;
    Serialize();
}

void AchievementsData::SampleDistance(float distance) {
    if (_previousDistance > 0) {
        // A new ride starts again from 0; a bike knocked back in the middle of a ride has lost only a little, and
        // counts again from its furthest point, so that no metre is counted twice.
        const float delta = distance - _previousDistance;
        // True when the distance is under half the previous one. From 500 to 30, delta is -470 and
        // 30 < 470: a new ride, which adds 30. From 500 to 480, delta is -20: a knock back, which
        // adds nothing and keeps 500 as the mark to pass.
        const bool isNewRide = delta < 0 && distance < -delta;
        _isDirty = true;
        if (delta < 0 && !isNewRide) return;
        _totalDistance += isNewRide ? distance : delta;
    }
    // The first sample, with the previous distance still at -1, only sets this starting point and
    // adds nothing.
    _previousDistance = distance;
}

void AchievementsData::SampleRecords(ActorLogicBike& player) {
    const auto record = [this](auto& best, auto value) {
        best = value;
        _isDirty = true;
    };
    if (player._pHealth() > _maxHealth) record(_maxHealth, player._pHealthMax());
    // The bar is asked for its value only after it is known to exist.
    if (ControllerSpecialMove::_pDoesExit() && ControllerSpecialMove::_pBarValue() > _maxEnergy) {
        record(_maxEnergy, ControllerSpecialMove::_pBarValue());
    }
    // Seen only when sampled, so a peak that comes and goes between two updates is not recorded.
    const int ammo = player.GetAmmoForWeapon(GameDefines::eWeaponType::STAR);
    if (ammo > _maxShurikenAmmo) record(_maxShurikenAmmo, ammo);
}
