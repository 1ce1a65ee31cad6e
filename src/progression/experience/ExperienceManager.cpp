/*
 * Turns gained experience into levels and blind bags, and keeps the totals in one saved record.
 * GainXp drives LevelUp, which adds a bag, raises the level event and saves; buying and awarding
 * bags go through AwardABlindBag, which saves too. The instance and both events live in global
 * statics, so listeners can subscribe without holding the manager. OnWake publishes the instance
 * and then loads the record.
 */
#include "progression/experience/ExperienceManager.h"

#include "core/json/JsonWriteExtensions.h"
#include "engine/base/Global.h"
#include "engine/reflection/Type.h"
#include "engine/storage/KeyValueStore.h"
#include "flow/FlowController.h"
#include "progression/SavedRecord.h"
#include "progression/Surroundings.h"
#include "progression/analytics/ProjectAnalyticsFacade.h"
#include "ride/studs/StudsManager.h"
#include "ride/tutorial/AdvancedFtueController.h"

using namespace engine;

namespace {

/// A saved level above this is damage.
constexpr int MaxBelievableLevel = 1'000'000;

struct ExperienceStatics {
    Ref<ExperienceManager> _instance;
    Event<int> _onExpGained;
    Event<int> _onLevelUp;
};

}  // namespace

void ExperienceManager::Describe(Type<ExperienceManager>& type) {
    type.Field("_SLOT_UNLOCK_LEVELS", &ExperienceManager::_SLOT_UNLOCK_LEVELS)
        .Field("_blingBagCost", &ExperienceManager::_blingBagCost)
        .Field("_startingLvls", &ExperienceManager::_startingLvls)
        .Field("_standardLvl", &ExperienceManager::_standardLvl);
}

Ref<ExperienceManager> ExperienceManager::_pInstance() { return Global<ExperienceStatics>()._instance; }
Event<int>& ExperienceManager::_onExpGained() { return Global<ExperienceStatics>()._onExpGained; }
Event<int>& ExperienceManager::_onLevelUp() { return Global<ExperienceStatics>()._onLevelUp; }

void ExperienceManager::OnWake() {
    Global<ExperienceStatics>()._instance = this;
    Deserialize();
}

int ExperienceManager::GetTotalExpInLevel(int level) const {
    // Negative levels and those past the list cost _standardLvl. The floor of 1 prevents a
    // division by zero in GetNormProgressForLevel and an endless loop in GainXp.
    return std::max(level >= 0 && level < std::ssize(_startingLvls) ? _startingLvls[level] : _standardLvl, 1);
}

float ExperienceManager::GetNormProgressForLevel(int level, int exp) const {
    return static_cast<float>(exp) / static_cast<float>(GetTotalExpInLevel(level));
}

bool ExperienceManager::_pCanBuyABlindBagAdv() const { return Surroundings::Wallet() >= _blingBagCost.at(0); }
bool ExperienceManager::_pCanBuyABlindBagMid() const { return Surroundings::Wallet() >= _blingBagCost.at(1); }

void ExperienceManager::GainXp(int value) {
    _totalXp = SavedRecord::Add(_totalXp, value);
    _expInThisLvl = SavedRecord::Add(_expInThisLvl, value);
    _onExpGained()(value);
    while (_pTotalXpInCurrentLevel() < _expInThisLvl) {
        // The old level's cost must come off before LevelUp moves _currentLvl. With 100 per level,
        // 250 XP gives two level-ups and leaves 50, while exactly 100 gives none and leaves the
        // bar full.
        _expInThisLvl -= _pTotalXpInCurrentLevel();
        LevelUp();
    }
    // LevelUp saves as well, but a gain that crosses no level is saved only here.
    Serialize();
}

void ExperienceManager::LevelUp() {
    ++_currentLvl;
    const bool isFirstLesson = AdvancedFtueController::IsIn(AdvancedFtueController::FtueState::BEGIN);
    // During the first lesson the count is set to 1 instead of raised, so several level-ups there
    // still leave one bag.
    _blindBags = isFirstLesson ? 1 : SavedRecord::Add(_blindBags, 1);
    ProjectAnalyticsFacade::LegacyCustomEvent("LEVEL_UP", {{"level", _currentLvl + 1}});
    _onLevelUp()(_currentLvl);
    Serialize();
}

void ExperienceManager::ForceNextLevel() {
    // Skips the bag, the event and the analytics of LevelUp, and keeps the experience already in
    // the level.
    ++_currentLvl;
    Serialize();
}

bool ExperienceManager::BuyABlindBag() {
    const auto state = FlowController::_pInstance()->_pFlowState();
    const KeyValueStore::Batch studsForBag;  // the price and the bag are saved as one
    // In the Kid state the bag is free: the wallet is neither checked nor charged.
    if (state != FlowController::EFlowState::Kid) {
        const int price = _blingBagCost.at(state == FlowController::EFlowState::Adv ? 0 : 1);
        if (Surroundings::Wallet() < price) return false;
        StudsManager::_pInstance()->RewardStuds(-price, false);
    }
    AwardABlindBag();
    return true;
}

void ExperienceManager::RemoveBlindBag() {
    if (_blindBags > 0) --_blindBags;
    Serialize();
}

void ExperienceManager::AwardABlindBag() {
    _blindBags = SavedRecord::Add(_blindBags, 1);
    Serialize();
}

void ExperienceManager::AwardKuboIDLoginBlindBag() {
    AwardABlindBag();
    _hasKuboIDBlindBag = true;
}

void ExperienceManager::Deserialize() {
    if (!KeyValueStore::HasKey(SAVE_KEY)) return;
    const JsonPtr record = SavedRecord::Load(SAVE_KEY);
    _totalXp = SavedRecord::ReadCount(record, "_totalXp");
    _currentLvl = SavedRecord::ReadCount(record, "_currentLvl");
    // Only the level falls back to 0; the total and the bags are still read.
    if (_currentLvl > MaxBelievableLevel) _currentLvl = 0;
    // Must follow the level, which decides the cap. If the level costs 300, a saved 500 becomes
    // 300, a full level that GainXp also allows.
    _expInThisLvl = std::min(SavedRecord::ReadCount(record, "_expInThisLvl"), _pTotalXpInCurrentLevel());
    _blindBags = SavedRecord::ReadCount(record, "_blindBags");
}

void ExperienceManager::Serialize() const {
    SavedRecord::Store(SAVE_KEY, [this](JsonWriter& writer) {
        Extensions::WriteValue(writer, "_totalXp", _totalXp);
        Extensions::WriteValue(writer, "_currentLvl", _currentLvl);
        Extensions::WriteValue(writer, "_expInThisLvl", _expInThisLvl);
        Extensions::WriteValue(writer, "_blindBags", _blindBags);
    });
}
