/*
 * Keeps the steps in order together with a count of those completed, which doubles as the index of
 * the step being worked on. Steps advance that count themselves when they complete, and loading
 * rebuilds it from their flags.
 */
#include "progression/achievements/AchievementsChain.h"

#include "core/json/JsonExtensions.h"
#include "core/json/JsonWriteExtensions.h"
#include "engine/reflection/Type.h"

using namespace engine;

void AchievementsChain::Describe(Type<AchievementsChain>& type) {
    type.Field("_achievements", &AchievementsChain::_achievements);
}

Ref<AAchievement> AchievementsChain::_pcurrentAchievement() const {
    // Null once all steps are complete, as the pointer then equals the length.
    return _currentPointer < Length() ? _achievements[_currentPointer] : nullptr;
}

Ref<AAchievement> AchievementsChain::_pAchievementToDisplay() const {
    if (_achievements.empty() || _pCollectedAllReward()) return _pLast();
    // Keeps the index valid when all steps are complete but the last reward is not collected: with
    // 3 steps the pointer is 3 and current becomes 2.
    const int current = std::min(_currentPointer, Length() - 1);
    for (int i = 0; i < current; ++i) {
        if (_achievements[i]->IsRewardWaiting()) return _achievements[i];
    }
    return _achievements[current];
}

void AchievementsChain::Init() {
    for (const Ref<AAchievement> step : _achievements) step->Init(this);
}

void AchievementsChain::Serialize(JsonWriter& wr) const {
    wr.WritePropertyName(Name());
    wr.WriteObjectStart();
    Extensions::WriteValue(wr, "_currentPointer", _currentPointer);
    wr.WritePropertyName("_achievements");
    // Steps are stored as members under their names, not as an array, so reordering a chain keeps
    // each step's state.
    wr.WriteObjectStart();
    for (const Ref<AAchievement> step : _achievements) step->Serialize(wr);
    wr.WriteObjectEnd();
    wr.WriteObjectEnd();
}

void AchievementsChain::Deserialze(const JsonPtr& data) {
    const JsonPtr steps = Extensions::TryGet(Extensions::TryGet(data, Name()), "_achievements");
    // Counted rather than read, so that it stays true when a step is damaged, added or taken away.
    _currentPointer = 0;
    for (const Ref<AAchievement> step : _achievements) {
        step->Deserialize(steps);
        if (step->_isComplete) AdvancePointer();
    }
}
