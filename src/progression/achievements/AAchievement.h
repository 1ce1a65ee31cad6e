/// One step of an achievement chain: a threshold on one statistic, and a reward to collect.
#pragma once

#include "core/json/JsonData.h"
#include "engine/assets/Asset.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"

class AchievementsChain;
class AchievementsData;

class AAchievement : public engine::Asset {
public:
    ENGINE_NESTED_ENUM(EDifficulty, SIMPLE, MEDIUM, HARD, EXTREME);

    using Notice = engine::Event<engine::Ref<AAchievement>>;

    static constexpr char LOCAL_PATH[] = "Achievements.";

    static void Describe(engine::Type<AAchievement>& type);
    static Notice& _onRewardCollected();

    /// Built once, in the language of that moment.
    const std::string& _pDescription();
    /// From 0 to 1.
    float _pGetCompletionRatio() const;
    /// As "12/20"; an override other than -1 stands in for the ratio.
    std::string GetCompletionStatus(float completionPercentageOverride = -1) const;
    bool IsRewardWaiting() const { return _isComplete && !_hasColletedReward; }

    void Init(engine::Ref<AchievementsChain> achievementsChain);
    virtual void UpdateStatus();
    void MarkComplete();
    /// Pays without asking whether it is due.
    void GetReward();

    void Serialize(JsonWriter& wr) const;
    void Deserialize(const JsonPtr& data);

    Notice _onCompletion;
    int _reward = 10;
    std::string _scriptedDescription;  // shown when the string table has no text for it
    std::string _localId;
    bool _isComplete = false;
    bool _hasColletedReward = false;
    EDifficulty _difficulty = EDifficulty::SIMPLE;

protected:
    static const AchievementsData& Statistics();

    virtual double Statistic() const = 0;
    virtual double Threshold() const = 0;
    /// Lets a kind add to its saved members.
    virtual void WriteSerializableProperties(JsonWriter&) const {}

private:
    void ToDescription(const std::string& txt);

    engine::Ref<AchievementsChain> _owner;
    std::string _description;
};
