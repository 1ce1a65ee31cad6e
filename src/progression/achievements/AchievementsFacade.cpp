/*
 * Owns the chains and the statistics, and ties them together. Waking loads the saved steps and
 * subscribes them; UpdateData then drives the statistics at intervals, steps complete in response,
 * and each completion or collected reward comes back here to be announced and saved. The screens
 * get their counts and sorted lists from the same chains.
 */
#include "progression/achievements/AchievementsFacade.h"

#include <algorithm>

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflection/Type.h"
#include "engine/storage/KeyValueStore.h"
#include "progression/SavedRecord.h"

using namespace engine;

namespace {

// Reached through Global rather than the facade, so listeners can subscribe before any facade has
// woken.
struct AchievementsStatics {
    Ref<AchievementsFacade> _instance;
    AAchievement::Notice _onAchievementCollected;
};

bool IsRewardWaiting(Ref<AAchievement> step) { return step->IsRewardWaiting(); }

}  // namespace

bool AchievementsFacade::ChainComparer::operator()(Ref<AchievementsChain> a, Ref<AchievementsChain> b) const {
    // Easier displayed steps come first, and equal difficulties go by chain name. Both chains must
    // have a step to display, which OnWake ensures by dropping empty ones.
    const auto first = a->_pAchievementToDisplay()->_difficulty;
    const auto second = b->_pAchievementToDisplay()->_difficulty;
    return first != second ? first < second : Collate(a->Name(), b->Name()) < 0;
}

void AchievementsFacade::Describe(Type<AchievementsFacade>& type) {
    type.Field("_updateTime", &AchievementsFacade::_updateTime).Field("_chains", &AchievementsFacade::_chains);
}

Ref<AchievementsFacade> AchievementsFacade::_pInstance() { return Global<AchievementsStatics>()._instance; }

AAchievement::Notice& AchievementsFacade::_pOnAchievementCollected() {
    return Global<AchievementsStatics>()._onAchievementCollected;
}

void AchievementsFacade::OnWake() {
    // Set first, because each step's Init looks the facade up through it.
    Global<AchievementsStatics>()._instance = this;
    // The sort, the save and the screens read each chain's steps: a missing or empty chain would break them.
    std::erase_if(_chains, [](Ref<AchievementsChain> chain) { return !chain || chain->_achievements.empty(); });
    // Must come before Init, where every step subscribes to this object's update notice.
    _data = std::make_unique<AchievementsData>();
    Deserialze();
    Init();
    AAchievement::_onRewardCollected().Add(this, &AchievementsFacade::OnRewardCollected);
}

void AchievementsFacade::Init() {
    for (const Ref<AchievementsChain> chain : _chains) chain->Init();
}

Routine AchievementsFacade::UpdateData() {
    while (true) {
        // Waits before the first update, so nothing is sampled until one interval has passed.
        co_await Seconds(_updateTime);
        _data->Update();
    }
}

bool AchievementsFacade::_pHasSavedData() const { return KeyValueStore::HasKey(SAVE_KEY); }

void AchievementsFacade::Deserialze() {
    if (!_pHasSavedData()) return;
    const JsonPtr record = SavedRecord::Load(SAVE_KEY);
    // Each chain picks its own part by name, so the order of the chains, which SortList changes,
    // does not matter to the record.
    for (const Ref<AchievementsChain> chain : _chains) chain->Deserialze(record);
}

void AchievementsFacade::Serialze() const {
    SavedRecord::Store(SAVE_KEY, [this](JsonWriter& writer) {
        for (const Ref<AchievementsChain> chain : _chains) chain->Serialize(writer);
    });
}

void AchievementsFacade::OnAchievementComplete(Ref<AAchievement> obj) {
    // Named, so that a playtest's log shows which steps can be reached.
    Log::Info("[AchievementsFacade] Achievement step completed: " + obj->ToString());
    // Listeners are told before the save, so whatever they change in the chains is saved with it.
    _onAchievementCompleted(obj);
    Serialze();
}

void AchievementsFacade::OnRewardCollected(Ref<AAchievement> obj) {
    _pOnAchievementCollected()(obj);
    Serialze();
}

std::vector<Ref<AAchievement>> AchievementsFacade::AllSteps() const {
    // A new list of references on each call: reordering it leaves the chains alone, while the
    // steps themselves are shared.
    std::vector<Ref<AAchievement>> steps;
    for (const Ref<AchievementsChain> chain : _chains) {
        steps.insert(steps.end(), chain->_achievements.begin(), chain->_achievements.end());
    }
    return steps;
}

int AchievementsFacade::_pRewardsToCollectCounter() const {
    return static_cast<int>(std::ranges::count_if(AllSteps(), IsRewardWaiting));
}

Ref<AAchievement> AchievementsFacade::GetAlmostCompleteAchievement() const {
    Ref<AAchievement> best;
    for (const Ref<AAchievement> step : AllSteps()) {
        // The first candidate must be strictly above 0.9: 18 of 20 is not enough, 19 of 20 is.
        // After that only a higher ratio wins, so the earlier step keeps a tie, and the result is
        // null when none qualifies.
        const float toBeat = best ? best->_pGetCompletionRatio() : 0.9f;
        if (!step->_isComplete && step->_pGetCompletionRatio() > toBeat) best = step;
    }
    return best;
}

void AchievementsFacade::SortList() {
    std::ranges::sort(_chains, ChainComparer());
    // This second sort decides the order, by displayed description. Being stable, it keeps the
    // first sort's order, difficulty and then name, for chains whose texts compare equal.
    std::ranges::stable_sort(_chains, [](Ref<AchievementsChain> a, Ref<AchievementsChain> b) {
        return Collate(a->_pAchievementToDisplay()->_pDescription(), b->_pAchievementToDisplay()->_pDescription()) < 0;
    });
}

std::vector<Ref<AAchievement>> AchievementsFacade::SortedListClaimableFirst() {
    SortList();
    std::vector<Ref<AAchievement>> steps = AllSteps();
    // Stable, so that both the waiting rewards and the remaining steps keep the order of the
    // sorted chains.
    std::ranges::stable_partition(steps, IsRewardWaiting);
    return steps;
}
