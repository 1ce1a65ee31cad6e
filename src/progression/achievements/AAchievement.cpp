/*
 * Runs one step from threshold to reward. Init subscribes the step to the statistics' update
 * notice; when the statistic reaches the threshold, UpdateStatus completes the step, moves its
 * chain on and tells the facade, which saves. GetReward later pays the studs and raises a notice
 * shared by all steps, on which the facade saves again.
 */
#include "progression/achievements/AAchievement.h"

#include "core/json/JsonExtensions.h"
#include "core/json/JsonWriteExtensions.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/math/Scalar.h"
#include "engine/reflection/Type.h"
#include "progression/Surroundings.h"
#include "progression/achievements/AchievementsFacade.h"
#include "ride/studs/StudsManager.h"

using namespace engine;

namespace {

struct AchievementEvents {
    AAchievement::Notice _onRewardCollected;
};

}  // namespace

void AAchievement::Describe(Type<AAchievement>& type) {
    // The name is its key in the saved record, so a step spelled out inside its chain's file needs one too.
    type.Property("name", &AAchievement::Name, &AAchievement::SetName)
        .Field("_reward", &AAchievement::_reward)
        .Within(0)
        .Field("_scriptedDescription", &AAchievement::_scriptedDescription)
        .Field("_localId", &AAchievement::_localId)
        .Naming("achievement text")
        .Field("_difficulty", &AAchievement::_difficulty);
}

AAchievement::Notice& AAchievement::_onRewardCollected() { return Global<AchievementEvents>()._onRewardCollected; }

// Needs an awake facade that has already made its data; neither is checked.
const AchievementsData& AAchievement::Statistics() { return *AchievementsFacade::_pInstance()->_data; }

const std::string& AAchievement::_pDescription() {
    // An empty string marks a text not built yet. The threshold is handed to the formatter, to
    // fill a {0} in the text.
    if (_description.empty()) ToDescription(_scriptedDescription);
    return _description;
}

void AAchievement::ToDescription(const std::string& txt) {
    _description = FormatText(Surroundings::LocalText(LOCAL_PATH + _localId, txt), static_cast<float>(Threshold()));
}

float AAchievement::_pGetCompletionRatio() const {
    // 12 of 20 gives 0.6 and 30 of 20 gives 1. A threshold of 0 or less counts as reached, which
    // also avoids dividing by zero.
    return Threshold() > 0 ? Clamp01(static_cast<float>(Statistic()) / static_cast<float>(Threshold())) : 1;
}

std::string AAchievement::GetCompletionStatus(float completionPercentageOverride) const {
    // With a threshold of 20, an override of 0.5 shows "10/20". The real statistic is not capped,
    // so 25 shows "25/20".
    const double current = completionPercentageOverride == -1
                               ? Statistic()
                               : static_cast<float>(Threshold()) * completionPercentageOverride;
    return FormatText("{0}/{1}", ToInt(current), ToInt(Threshold()));
}

// AchievementsFacade::OnWake sets the instance and its data before this runs; both are used here
// unchecked.
void AAchievement::Init(Ref<AchievementsChain> achievementsChain) {
    _owner = achievementsChain;
    const Ref<AchievementsFacade> facade = AchievementsFacade::_pInstance();
    _onCompletion.Add(facade.Get(), &AchievementsFacade::OnAchievementComplete);
    facade->_data->_onUpdate.Add(this, &AAchievement::UpdateStatus);
}

void AAchievement::UpdateStatus() {
    // Every step listens, not just the current one, so a single update can complete several: with
    // thresholds 20 and 50, a statistic of 60 completes both and moves the pointer by 2.
    if (!_isComplete && !Surroundings::IsKidFlow() && Statistic() >= Threshold()) MarkComplete();
}

void AAchievement::MarkComplete() {
    // The flag and the pointer change before the notice, because the facade saves all chains while
    // handling it. A second call would advance the pointer again; UpdateStatus guards against that
    // with the flag.
    _isComplete = true;
    _owner->AdvancePointer();
    _onCompletion(this);
}

void AAchievement::GetReward() {
    // Set before the notice below, whose handler saves: otherwise the record would still show the
    // reward as waiting.
    _hasColletedReward = true;
    StudsManager::_pInstance()->RewardStuds(_reward, false);
    Log::Info("reward Player for completing an achievement of difficulty" + EnumName(_difficulty));
    _onRewardCollected()(this);
}

void AAchievement::Serialize(JsonWriter& wr) const {
    // Expects an object to be open in the writer. Deserialize finds the step by this name, so two
    // steps of a chain must not share one.
    wr.WritePropertyName(Name());
    wr.WriteObjectStart();
    Extensions::WriteValue(wr, "_isComplete", _isComplete);
    Extensions::WriteValue(wr, "_hasColletedReward", _hasColletedReward);
    WriteSerializableProperties(wr);
    wr.WriteObjectEnd();
}

void AAchievement::Deserialize(const JsonPtr& data) {
    const JsonPtr state = Extensions::TryGet(data, Name());
    _hasColletedReward = Extensions::TryGetBool(state, "_hasColletedReward");
    // Read second, because the collected flag is its default: a record that lost only this member
    // still counts a paid step as complete.
    _isComplete = Extensions::TryGetBool(state, "_isComplete", _hasColletedReward);
}
