/// A series of achievements of one kind with rising thresholds.
#pragma once

#include "progression/achievements/AAchievement.h"

class AchievementsChain : public engine::Asset {
public:
    static void Describe(engine::Type<AchievementsChain>& type);

    // The steps are none where the chain has no such step.
    engine::Ref<AAchievement> _pLast() const { return _achievements.empty() ? nullptr : _achievements.back(); }
    engine::Ref<AAchievement> _pcurrentAchievement() const;
    /// A waiting reward before anything else, then the step being worked on, and in the end the last.
    engine::Ref<AAchievement> _pAchievementToDisplay() const;
    bool _pCollectedAllReward() const { return _pLast() && _pLast()->_hasColletedReward; }
    bool _pCompletedChain() const { return _currentPointer == Length(); }

    void AdvancePointer() { ++_currentPointer; }
    void Init();
    void Serialize(JsonWriter& wr) const;
    void Deserialze(const JsonPtr& data);

    std::vector<engine::Ref<AAchievement>> _achievements;

private:
    int Length() const { return static_cast<int>(_achievements.size()); }

    int _currentPointer = 0;  // the number of steps completed
};
