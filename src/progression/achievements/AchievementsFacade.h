/// Owns the achievement chains and the lifetime statistics, and keeps both up to date and saved.
#pragma once

#include "engine/scene/Component.h"
#include "progression/achievements/AchievementsChain.h"
#include "progression/achievements/AchievementsData.h"

class AchievementsFacade : public engine::Component {
public:
    /// By the difficulty of the step on display, then by name.
    struct ChainComparer {
        bool operator()(engine::Ref<AchievementsChain> a, engine::Ref<AchievementsChain> b) const;
    };

    static constexpr char SAVE_KEY[] = "AchievementsFacade";

    static void Describe(engine::Type<AchievementsFacade>& type);
    static engine::Ref<AchievementsFacade> _pInstance();
    static AAchievement::Notice& _pOnAchievementCollected();

    bool _pHasSavedData() const;
    int _pRewardsToCollectCounter() const;
    /// The unfinished step that is furthest beyond nine tenths, or none.
    engine::Ref<AAchievement> GetAlmostCompleteAchievement() const;
    /// Orders the chains by the description of the step on display.
    void SortList();
    std::vector<engine::Ref<AAchievement>> SortedListClaimableFirst();

    void Deserialze();
    void Serialze() const;
    void OnAchievementComplete(engine::Ref<AAchievement> obj);

    std::vector<engine::Ref<AchievementsChain>> _chains;
    AAchievement::Notice _onAchievementCompleted;
    std::unique_ptr<AchievementsData> _data;  // made on waking

private:
    void OnWake() override;
    void OnStart() override { StartRoutine(UpdateData()); }
    void Init();
    engine::Routine UpdateData();
    void OnRewardCollected(engine::Ref<AAchievement> obj);
    std::vector<engine::Ref<AAchievement>> AllSteps() const;

    float _updateTime = 0.33f;  // seconds
};
