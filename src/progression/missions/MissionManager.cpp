/*
 * Keeps the missions in play: restores them on waking, fills free slots from the bags, starts and
 * stops their recording, and forwards their progress and completion as events. Slots are filled
 * through ReplenishMissions and DealMission, which also moves _currentBag on when a bag runs out.
 * Methods empty a slot only to refill the list at once, so the other methods can use its entries
 * without null checks. The active missions and the bag's place are saved in one record, because
 * the next deal depends on both.
 */
#include "progression/missions/MissionManager.h"

#include <algorithm>
#include <ranges>

#include "core/json/JsonExtensions.h"
#include "core/json/JsonWriteExtensions.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"
#include "engine/storage/KeyValueStore.h"
#include "progression/SavedRecord.h"
#include "progression/achievements/AchievementsFacade.h"
#include "progression/missions/MissionBag.h"
#include "ride/GameController.h"
#include "ride/tutorial/ControllerFtue.h"

using namespace engine;

namespace {

// Held apart from the manager, so that listeners can subscribe to the events without an instance.
struct MissionStatics {
    Ref<MissionManager> _instance;
    MissionManager::DOnMissionComplete _onMissionComplete;
    MissionManager::DOnMissionProgressMilestone _onMissionProgressMilestone;
};

}  // namespace

void MissionManager::Describe(Type<MissionManager>& type) {
    type.Field("_adTimer", &MissionManager::_adTimer).Field("_canReplaceMission", &MissionManager::_canReplaceMission);
}

Ref<MissionManager> MissionManager::_pInstance() { return Global<MissionStatics>()._instance; }

MissionManager::DOnMissionComplete& MissionManager::_onMissionComplete() {
    return Global<MissionStatics>()._onMissionComplete;
}

MissionManager::DOnMissionProgressMilestone& MissionManager::_onMissionProgressMilestone() {
    return Global<MissionStatics>()._onMissionProgressMilestone;
}

bool MissionManager::_pHasSerializedData() const { return KeyValueStore::HasKey(SAVE_KEY); }

void MissionManager::OnWake() {
    Global<MissionStatics>()._instance = this;
    GameController::_pOnGameQuitEarly().Add(this, &MissionManager::StopRecording);
    _bags = Owner()->GetComponentsInChildren<MissionBag>();
    // Without bags _currentBag stays null; DealMission then yields nothing and Store returns at
    // once.
    if (_bags.empty()) {
        Log::Error(ToString() + " has no mission bags below it");
        return;
    }
    // Every bag collects its missions before the first deal, because LeadsToAMission looks into
    // the other bags too.
    for (const Ref<MissionBag> bag : _bags) bag->AcquireMissions(_allMissions);
    _currentBag = _bags.front();
    // Restoring comes before Init, which needs the active missions to spare their progress and the
    // saved seed to rebuild the order. ReplenishMissions then fills only the slots that the save
    // left free.
    if (_pHasSerializedData()) Restore(SavedRecord::Load(SAVE_KEY));
    _currentBag->Init(_activeMissions);
    ReplenishMissions();
    if (KeyValueStore::HasKey(PAID_KEY)) DropPaidMissions();
}

void MissionManager::OnFrame() {
    // The last step can take the timer slightly below zero, so test for zero or less, not for
    // equality.
    if (_adTimer > 0) _adTimer -= Time::Delta();
}

void MissionManager::Restore(const JsonPtr& data) {
    const int bagIndex = Extensions::TryGetInt(data, "bagIndex", -1);
    // An index outside the list leaves the first bag current, and Init shuffles it anew.
    if (bagIndex >= 0 && bagIndex < std::ssize(_bags)) {
        _currentBag = _bags[bagIndex];
        _currentBag->Deserialize(data);
    }
    const JsonPtr slots = Extensions::TryGet(data, "missions", JsonType::Array);
    if (!slots) return;
    for (const JsonPtr& slot : slots->Elements()) {
        if (std::ssize(_activeMissions) == MAX_MISSIONS_COUNT) break;
        const auto name = Extensions::TryGetString(slot, "name");
        // Missions are matched by the name of their object, so names must be unique across the
        // bags, and renaming an object loses its saved progress.
        const auto isNamed = [&](Ref<AMission> mission) { return mission->Owner()->Name() == name; };
        const auto mission = std::ranges::find_if(_allMissions, isNamed);
        // Unknown names and repeats are skipped; their slots are dealt afresh by
        // ReplenishMissions.
        if (mission == _allMissions.end() || std::ranges::any_of(_activeMissions, isNamed)) continue;
        (*mission)->Deserialize(Extensions::TryGet(slot, "data"));
        _activeMissions.push_back(*mission);
    }
}

void MissionManager::Save() { Store(false); }

void MissionManager::SaveRewarded() { Store(true); }

void MissionManager::Store(bool asSettled) {
    if (!_currentBag) return;
    // Once saved, a completed mission is either advanced past or kept completed, and counts in the lifetime
    // statistics from then on.
    const KeyValueStore::Batch missionsAndStatistics;
    if (const auto achievements = AchievementsFacade::_pInstance()) achievements->_data->SettleMissions();
    KeyValueStore::DeleteKey(PAID_KEY);  // written in the same transaction as the missions
    SavedRecord::Store(SAVE_KEY, [this, asSettled](JsonWriter& writer) {
        writer.WritePropertyName("missions");
        writer.WriteArrayStart();
        for (const Ref<AMission> mission : _activeMissions) {
            // Left out, a completed mission's slot is dealt again on waking from where the bag stands, as
            // AdvanceMissions would deal it.
            if (asSettled && mission->_pIsCompleted()) continue;
            writer.WriteObjectStart();
            Extensions::WriteValue(writer, "name", mission->Owner()->Name());
            writer.WritePropertyName("data");
            writer.WriteObjectStart();
            // The settled form writes what the missions will be after the clean-up, while the live
            // ones keep their values for now.
            asSettled ? mission->SerializeCleanedUp(writer) : mission->Serialize(writer);
            writer.WriteObjectEnd();
            writer.WriteObjectEnd();
        }
        writer.WriteArrayEnd();
        // The place in _bags is saved, so reordering the bag objects makes an old save point to a
        // different bag.
        const auto bagIndex = std::find(_bags.begin(), _bags.end(), _currentBag) - _bags.begin();
        Extensions::WriteValue(writer, "bagIndex", static_cast<int>(bagIndex));
        // Writes its place and seed beside bagIndex in the same object, which is why Restore hands
        // the whole record to the bag.
        _currentBag->Serialize(writer);
    });
}

void MissionManager::DropPaidMissions() {
    const JsonPtr names = Extensions::TryGet(SavedRecord::Load(PAID_KEY), "missions", JsonType::Array);
    for (const JsonPtr& name : names ? names->Elements() : JsonData::List()) {
        if (!name || !name->IsString()) continue;
        // A paid mission leaves its slot and never returns to a bag.
        std::erase_if(_activeMissions,
                      [&](Ref<AMission> mission) { return mission->Owner()->Name() == name->AsString(); });
    }
    // Refilling comes before saving, so the replacements are stored. The save also deletes
    // PAID_KEY, which keeps the list from being applied again on the next waking.
    ReplenishMissions();
    Save();
}

void MissionManager::ReplenishMissions() {
    // Adds empty slots at the end up to the maximum, while the missions already there keep their
    // places.
    _activeMissions.resize(MAX_MISSIONS_COUNT);
    for (Ref<AMission>& slot : _activeMissions) {
        // Each mission enters the list before the next is dealt, so the bag sees it as in play and
        // does not deal it twice.
        if (!slot) slot = DealMission();
    }
    // When the bags have nothing more to give, the list stays shorter than the maximum instead of
    // holding nulls.
    std::erase(_activeMissions, nullptr);
}

Ref<AMission> MissionManager::DealMission() {
    while (_currentBag) {
        if (const Ref<AMission> mission = _currentBag->GetNextMission(_activeMissions)) return mission;
        // Without this check, a bag that only follows itself and whose missions are all in play
        // would be reshuffled forever. It is asked again for each bag, since the random choice may
        // lead to one with fewer ways on.
        if (!_currentBag->LeadsToAMission(_activeMissions)) break;
        _currentBag = _currentBag->GetNextBag(_activeMissions);
    }
    return nullptr;
}

void MissionManager::StartRecording() {
    // While ControllerFtue is active no recording starts, so the missions do not subscribe to what
    // they count.
    if (ControllerFtue::_pFtueActive()) return;
    for (const Ref<AMission> mission : _activeMissions) mission->StartRecording();
}

void MissionManager::StopRecording() {
    for (const Ref<AMission> mission : _activeMissions) mission->StopRecording();
}

void MissionManager::CleanUpPostMission() {
    for (const Ref<AMission> mission : _activeMissions) mission->CleanUpPostMission();
}

void MissionManager::AdvanceMissions() {
    for (Ref<AMission>& slot : _activeMissions) {
        if (!slot->_pIsCompleted()) continue;
        // Completing a mission in play already stops it, but one restored as completed can have
        // been started again and would stay subscribed.
        slot->StopRecording();
        slot = nullptr;
    }
    // Dealing waits until every completed mission has left its slot; a bag reshuffled here may
    // then deal one of them again, cleaned.
    ReplenishMissions();
}

void MissionManager::ReplaceActiveMission(Ref<AMission> mission) {
    const auto slot = std::find(_activeMissions.begin(), _activeMissions.end(), mission);
    // A null mission ends here too, as the list holds no nulls; that is why the message checks the
    // pointer.
    if (slot == _activeMissions.end()) {
        Log::Error("Can't replace active mission " + (mission ? mission->ToString() : "") + ": it is not active");
        return;
    }
    mission->StopRecording();
    *slot = nullptr;
    // The new mission takes the same slot but does not record until StartRecording is called. The
    // replaced one keeps its value until a bag cleans it for dealing.
    ReplenishMissions();
}

void MissionManager::StartAdCountdownTimer(float timeOut) {
    _adTimer = timeOut;
    _canReplaceMission = false;
}

void MissionManager::OnMissionProgress(Ref<AMission> mission, float prevProgress, float currProgress) {
    // Walks from the back and stops at the first hit, so one step reports at most one milestone.
    // If the list were 0.5 and 0.75, a step from 0.4 to 0.8 would report only 0.75.
    for (const float milestone : MISSION_PROGRESS_MILESTONES | std::views::reverse) {
        if (prevProgress < milestone && currProgress >= milestone) {
            _onMissionProgressMilestone()(mission, milestone);
            return;
        }
    }
}

void MissionManager::OnMissionCompleted(Ref<AMission> mission) {
    // Named, so that a playtest's log shows which missions can be completed.
    Log::Info("[MissionManager] Mission completed: " + mission->ToString());
    _onMissionComplete()(mission);
}

Ref<AMission> MissionManager::GetAlmostCompleteMission() const {
    Ref<AMission> best;
    for (const Ref<AMission> mission : _allMissions) {
        // Looks through the missions of every bag, not just those in play. Only progress above 0.9
        // qualifies, and each find raises the bar: of 0.92, 0.95 and 0.95 the second wins.
        if (!mission->_pIsCompleted() && mission->_pProgress() > (best ? best->_pProgress() : 0.9f)) best = mission;
    }
    return best;
}

void MissionManager::AddProgressToActiveMission(int index, float progress) {
    if (index < 0 || index >= std::ssize(_activeMissions)) {
        Log::Error("Mission is null");
        return;
    }
    // Adds a fraction of the target, not an amount: 0.25 on a mission at 500 of 1000 makes 750.
    // The setter runs the usual checks, so this can complete the mission.
    _activeMissions[index]->_pProgress(_activeMissions[index]->_pProgress() + progress);
}
