/// Keeps the three active missions: deals them from its child bags, records them during rides and saves them.
#pragma once

#include <array>

#include "engine/base/Event.h"
#include "progression/missions/AMission.h"

class MissionBag;

class MissionManager : public engine::Component {
public:
    using DOnMissionComplete = engine::Event<engine::Ref<AMission>>;
    using DOnMissionProgressMilestone = engine::Event<engine::Ref<AMission>, float>;

    static constexpr int MAX_MISSIONS_COUNT = 3;
    static constexpr float MAX_TIMEOUT = 900;  // seconds between swaps
    static constexpr std::array<float, 3> MISSION_PROGRESS_MILESTONES{0.25f, 0.5f, 0.75f};
    static constexpr char SAVE_KEY[] = "missionData";
    /// Earlier builds noted here the completed missions whose rewards were paid after the missions were last saved.
    static constexpr char PAID_KEY[] = "missionRewardsPaid";

    static void Describe(engine::Type<MissionManager>& type);
    static engine::Ref<MissionManager> _pInstance();
    static DOnMissionComplete& _onMissionComplete();
    static DOnMissionProgressMilestone& _onMissionProgressMilestone();

    bool _pHasSerializedData() const;

    void StartRecording();
    void StopRecording();
    void CleanUpPostMission();
    /// Replaces the completed missions.
    void AdvanceMissions();
    /// Saves the missions, and forgets those noted as paid.
    void Save();
    /// Replaces the completed missions and saves them as they will stand once the ride is cleaned up after; call it
    /// in the batch that pays their rewards, so that no store, however damaged, offers a paid mission again.
    void SaveRewarded();
    void ReplaceActiveMission(engine::Ref<AMission> mission);
    void StartAdCountdownTimer(float timeOut);

    void OnMissionProgress(engine::Ref<AMission> mission, float prevProgress, float currProgress);
    void OnMissionCompleted(engine::Ref<AMission> mission);
    /// The unfinished mission that is furthest beyond nine tenths, or none.
    engine::Ref<AMission> GetAlmostCompleteMission() const;
    void AddProgressToActiveMission(int index, float progress);

    float _adTimer = 0;  // seconds
    bool _canReplaceMission = false;
    std::vector<engine::Ref<AMission>> _allMissions;
    /// Never holds an empty entry; fewer than three only when the bags have no more.
    std::vector<engine::Ref<AMission>> _activeMissions;

private:
    void OnWake() override;
    void OnFrame() override;
    void Restore(const JsonPtr& data);
    void ReplenishMissions();
    void Store(bool asCleanedUp);
    /// Advances past the missions noted as paid, as the results screen would have done had the game not ended on it.
    void DropPaidMissions();
    engine::Ref<AMission> DealMission();

    std::vector<engine::Ref<MissionBag>> _bags;
    engine::Ref<MissionBag> _currentBag;
};
