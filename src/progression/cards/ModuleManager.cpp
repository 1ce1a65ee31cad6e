/*
 * Keeps the card catalogue and turns the equipped cards into one set of totals. Waking publishes
 * the instance, zeroes the levels and restores the saved state, which fills the slots through
 * Module::Equip. BakeModifiers then has to be called to rebuild _data. The random draws pick a
 * rarity first and a card second, and ownership is asked of the cards themselves. The catalogue
 * must have no null entries, since most loops here use its cards unchecked.
 */
#include "progression/cards/ModuleManager.h"

#include <algorithm>
#include <numeric>

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/math/Random.h"
#include "engine/reflection/Type.h"
#include "progression/cards/Modifiers.h"
#include "progression/widgets/ModuleSprites.h"
#include "ride/controllers/ControllerSpecialMove.h"

using namespace engine;

namespace {

using ERarity = Module::ERarity;

struct LiveModuleManager {
    Ref<ModuleManager> _instance;
};

// Relies on the values being visited in ascending order. Of the rolls 0 to 99, 56 give COMMON (0
// to 55), 30 UNCOMMON, 11 RARE and 3 LEGENDARY.
ERarity RarityOfRoll(int roll) {
    for (const ERarity rarity : EnumValues<ERarity>()) {
        if (roll <= static_cast<int>(rarity)) return rarity;
    }
    return ERarity::LEGENDARY;
}

int DuplicateValue(ERarity rarity) {
    switch (rarity) {
        case ERarity::UNCOMMON: return 700;
        case ERarity::RARE: return 1600;
        case ERarity::LEGENDARY: return 3000;
        default: return 250;
    }
}

/// The sum of the best bonuses of one kind at the cards' maximum levels, one for each slot.
template <class Modifier>
float BestTotal(const ModuleManager::Modules& cards, int Modifier::*bonus) {
    std::vector<float> bonuses;
    for (const Ref<Module> card : cards) {
        for (const Ref<AModifier> any : card->_pMaxListOfModifiers()._modifiers) {
            const Ref<Modifier> modifier = any.As<Modifier>();
            if (modifier && *modifier.*bonus > 0) bonuses.push_back(static_cast<float>(*modifier.*bonus));
        }
    }
    // Largest first, so that the cut below drops the smallest.
    std::ranges::sort(bonuses, std::greater());
    // Cuts or pads to four: 300, 200, 100, 100 and 50 sum to 700, while a lone 300 gains three
    // zeros and stays 300.
    bonuses.resize(ModuleManager::SLOT_COUNT);
    return std::accumulate(bonuses.begin(), bonuses.end(), 0.0f);
}

}  // namespace

bool ModuleManager::ModuleComparer::operator()(Ref<Module> a, Ref<Module> b) const {
    if (a->_type != b->_type) return a->_type < b->_type;
    // The enumeration's values grow with rarity, so the greater one comes first.
    if (a->_rarity != b->_rarity) return a->_rarity > b->_rarity;
    if (a->_pCurrentLVL() != b->_pCurrentLVL()) return a->_pCurrentLVL() > b->_pCurrentLVL();
    return Collate(a->Name(), b->Name()) < 0;
}

void ModuleManager::Describe(Type<ModuleManager>& type) {
    type.Field("_allModules", &ModuleManager::_allModules)
        .Field("_modulesToUnlockFirst", &ModuleManager::_modulesToUnlockFirst)
        .Field("_moduleSprites", &ModuleManager::_moduleSprites);
}

// Empty until a manager has woken.
Ref<ModuleManager> ModuleManager::_pInstance() { return Global<LiveModuleManager>()._instance; }

void ModuleManager::OnWake() {
    // Has to come first, because restoring a card equips it through _pInstance().
    Global<LiveModuleManager>()._instance = this;
    // Deserialize leaves a card without a record untouched, so its level has to be zeroed
    // beforehand.
    ResetModules();
    DeserializeModules();
    ComputeMaximumPossibleExtraHealth();
    ComputeMaximumPossibleExtraPower();
}

void ModuleManager::BakeModifiers() {
    // Cards only add to the totals, so without this each call would pile the bonuses up again.
    ResetModifiersBonuses();
    for (const Ref<Module> card : _equippedModules) {
        if (card) card->Bake();
    }
    // Runs last, when the extra energy of all slots has been summed.
    ControllerSpecialMove::UpdateMaxValue();
}

void ModuleManager::ResetModules() {
    // Affects the level in memory; slots, cheat unlocks and saved records stay.
    for (const Ref<Module> card : _allModules) card->Reset();
}

void ModuleManager::DeserializeModules() {
    for (const Ref<Module> card : _allModules) card->Deserialize();
}

ModuleManager::Modules ModuleManager::GetModulesUnlockedFirst() const {
    Modules cards = _allModules;
    // The stable form keeps the catalogue's order within the owned and the locked cards.
    std::ranges::stable_partition(cards, [](Ref<Module> card) { return !card->_pIsLocked(); });
    return cards;
}

ModuleManager::Modules ModuleManager::GetUnlockedModules(int exluceSlot) const {
    Modules cards = _allModules;
    std::erase_if(cards, [=](Ref<Module> card) {
        // An unequipped card has slot -1, the same as the default argument. Without the
        // _pIsEquipped test, the default call would drop all unequipped cards.
        return card->_pIsLocked() || (card->_pIsEquipped() && card->_pCurrentSlot() == exluceSlot);
    });
    return cards;
}

Ref<Module> ModuleManager::GetARandomModule() const {
    // Owned cards stay in the draw. A rarity's chance is split among its cards, so with two
    // legendary cards each has 1.5 in 100.
    const ERarity rarity = RarityOfRoll(Random::Range(0, 100));
    Modules candidates = _allModules;
    std::erase_if(candidates, [=](Ref<Module> card) { return card->_rarity != rarity; });
    if (candidates.empty()) {
        Log::Error("The catalogue has no card of rarity " + EnumName(rarity));
        return nullptr;
    }
    return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

Ref<Module> ModuleManager::GetARandomModule(int& shardValue) const {
    const Ref<Module> card = GetARandomModule();
    // An owned UNCOMMON card gives 700. A failed draw also gives -1, so the returned card must be
    // checked as well.
    shardValue = card && !card->_pIsLocked() ? DuplicateValue(card->_rarity) : -1;
    return card;
}

Ref<Module> ModuleManager::GetModuleToUnlock() const {
    // The order of _modulesToUnlockFirst decides which card is given next.
    const auto found = std::ranges::find_if(_modulesToUnlockFirst, [](Ref<Module> card) { return card->_pIsLocked(); });
    return found == _modulesToUnlockFirst.end() ? nullptr : *found;
}

float ModuleManager::ComputeMaximumPossibleExtraHealth() {
    // -1 means not yet computed; a real result cannot be negative, as only positive bonuses are
    // counted. Later changes to the catalogue do not refresh it.
    if (_maximumExtraHealthCached == -1) {
        _maximumExtraHealthCached = BestTotal(_allModules, &HealthMod::_healthBonus);
        Log::Info(ToText(_maximumExtraHealthCached) + " max health");
    }
    return _maximumExtraHealthCached;
}

float ModuleManager::ComputeMaximumPossibleExtraPower() {
    if (_maximumExtraPowerCached == -1)
        _maximumExtraPowerCached = BestTotal(_allModules, &ExtraEnergyMod::_extraEnergy);
    return _maximumExtraPowerCached;
}

void ModuleManager::UnlockAllModulesTemp() {
    // Sets a flag in memory, which also stops Serialize from storing these cards.
    for (const Ref<Module> card : _allModules) card->UnlockByCheat();
    _cardsAreCheatUnlocked = true;
}

void ModuleManager::UnlockAllModulesSave() {
    // Raises the unlock event for each card, even one already owned. A card unlocked by cheat
    // still gets no record.
    for (const Ref<Module> card : _allModules) card->Unlock();
}

void ModuleManager::MaxOutAllModulesTemp() {
    MaxOutModulesSave();
    _cardsAreCheatUnlocked = true;
}

void ModuleManager::MaxOutModulesSave() {
    for (const Ref<Module> card : _allModules) {
        card->MaxOut();
        // Makes the card count as owned and keeps its raised level out of the saved records.
        card->UnlockByCheat();
    }
}

bool ModuleManager::IsValidInput() const {
    const auto refuse = [](const std::string& fault) {
        Log::Error(fault);
        return false;
    };
    // Both loops must take references, because entries are told apart by address; a copy would
    // make each entry look like a duplicate of itself.
    for (const Ref<Module>& card : _allModules) {
        if (!card) return refuse(" one module is null!");
        for (const Ref<Module>& other : _allModules) {
            if (&other == &card || !other) continue;
            if (other == card) {
                return refuse(card->Name() + " point to the same object as another element in the All Modules array");
            }
            // Cards are saved under their names, so two with one name would share a record.
            if (other->Name() == card->Name()) return refuse("duplicate name:" + card->Name());
        }
    }
    return true;
}

void ModuleManager::SortModules() {
    // The check also protects the comparer, which reads both cards without a null test.
    if (IsValidInput()) std::ranges::sort(_allModules, ModuleComparer());
}
