/*
 * Carries a card from loading through unlocking, equipping and levelling to baking its bonuses
 * into the totals. The record under the asset name holds level and slot and, by merely existing,
 * marks the card as owned. A card's _currentSlot and the manager's _equippedModules state the same
 * fact from two sides, so Equip and UnEquip change them together and need a live ModuleManager. A
 * new level or slot counts in the totals once BakeModifiers runs again.
 */
#include "progression/cards/Module.h"

#include <algorithm>
#include <stdexcept>

#include "core/json/JsonExtensions.h"
#include "core/json/JsonWriteExtensions.h"
#include "engine/base/Global.h"
#include "engine/gui/Sprite.h"
#include "engine/reflection/Type.h"
#include "engine/storage/KeyValueStore.h"
#include "progression/SavedRecord.h"
#include "progression/Surroundings.h"
#include "progression/analytics/ProjectAnalyticsFacade.h"
#include "progression/cards/ModuleManager.h"
#include "ride/studs/StudsManager.h"
#include "ride/tutorial/AdvancedFtueController.h"

using namespace engine;

namespace {

// One set of events shared by all cards, which is why the listeners receive the slot or the card.
struct ModuleEvents {
    Module::OnEquip _onEquip;
    Module::OnUnlock _onUnlocked;
    Module::OnMaxedOut _onMaxedOut;
};

/// The first value of an effect's enumeration is the plain look, which is never listed.
template <class Effect>
void AddEffect(std::vector<Effect>& effects, Effect effect) {
    // Two katana cards with FIRE list it once, and STANDARD or NONE adds nothing.
    if (effect != Effect{} && std::ranges::find(effects, effect) == effects.end()) effects.push_back(effect);
}

}  // namespace

void Module::Describe(Type<Module>& type) {
    type.Field("_unlockedByDefault", &Module::_unlockedByDefault)
        .Field("_id", &Module::_id)
        .Naming("card text")
        .Field("_description", &Module::_description)
        .Field("_studsToLevelUp", &Module::_studsToLevelUp)
        .Within(0)
        .Field("_portrait", &Module::_portrait)
        .Field("_modifiers", &Module::_modifiers)
        .Field("_rarity", &Module::_rarity)
        .Field("_type", &Module::_type)
        .Field("_effectOnWeapon", &Module::_effectOnWeapon)
        .Field("_effectImpact", &Module::_effectImpact)
        .Field("_effectSwipe", &Module::_effectSwipe)
        .Field("_icon", &Module::_icon)
        .Field("_iconColor", &Module::_iconColor)
        .Field("_background", &Module::_background)
        .Field("_backgroundColor", &Module::_backgroundColor);
}

Module::OnEquip& Module::_onEquip() { return Global<ModuleEvents>()._onEquip; }
Module::OnUnlock& Module::_onUnlocked() { return Global<ModuleEvents>()._onUnlocked; }
Module::OnMaxedOut& Module::_onMaxedOut() { return Global<ModuleEvents>()._onMaxedOut; }

void Module::OnLoaded() {
    // A file without modifiers only lends its fields to cards.
    if (!_modifiers.empty() && std::ssize(_modifiers) != MaxLevel() + 1) {
        // Levels count from 0, so three prices allow levels 0 to 3 and need four lists. With
        // fewer, the lookup at the maximum level would throw.
        throw std::invalid_argument("a card needs one more list of modifiers than it has prices");
    }
}

bool Module::_pHasSavedData() const { return KeyValueStore::HasKey(Name()); }

std::string Module::_pLocalName() const { return Surroundings::LocalText(LOCAL_PATH + _id + LOCAL_PATH_NAME, Name()); }

std::string Module::_pLocalDescription() const {
    return Surroundings::LocalText(LOCAL_PATH + _id + LOCAL_PATH_DESCRIPTION, _description);
}

void Module::Serialize() const {
    // Writing a record would make the card owned for good, because _pHasSavedData looks for
    // nothing else.
    if (_unlockedByCheat) return;
    SavedRecord::Store(Name(), [this](JsonWriter& writer) {
        Extensions::WriteValue(writer, "_currentLevel", _currentLevel);
        Extensions::WriteValue(writer, "_currentSlot", _currentSlot);
    });
}

void Module::Deserialize() {
    if (!_pHasSavedData()) return;
    const JsonPtr record = SavedRecord::Load(Name());
    // If a card now has three prices, a saved level of 5 becomes 3; otherwise the lookup of its
    // modifiers would be out of range.
    _currentLevel = std::min(SavedRecord::ReadCount(record, "_currentLevel"), MaxLevel());
    // Leaves any slot held in memory first, without overwriting the record that is being read.
    UnEquip(false);
    const int slot = Extensions::TryGetInt(record, "_currentSlot", INVALID_SLOT);
    // Equip also raises its event and saves. If two records claim one slot, the card loaded later
    // keeps it and the earlier one is saved as unequipped.
    if (slot >= 0 && slot < ModuleManager::SLOT_COUNT) Equip(slot);
}

void Module::Equip(int slotIndex) {
    // A reference into the array, so the steps below see each other's changes. A bad index throws
    // here, before anything has changed.
    Ref<Module>& slot = ModuleManager::_pInstance()->_equippedModules.at(slotIndex);
    // Vacates the card's old slot. If that is this same slot, it is now empty, and the card is not
    // taken for a previous occupant below.
    UnEquip(false);
    _currentSlot = slotIndex;
    if (slot) slot->UnEquip(true);
    slot = this;
    // Listeners find the card already in its slot, but its record is not yet written.
    _onEquip()(slotIndex);
    Serialize();
}

void Module::UnEquip(bool saveChange) {
    if (_pIsEquipped()) {
        Ref<Module>& slot = ModuleManager::_pInstance()->_equippedModules[_currentSlot];
        // Clears the slot only if it still holds this card, so another card there is left alone.
        if (slot == this) slot = nullptr;
        _currentSlot = INVALID_SLOT;
    }
    if (saveChange) Serialize();
}

void Module::Unlock() {
    // Must come before Serialize, whose record is what ends the lock.
    _onUnlocked()(this);
    Serialize();
}

void Module::LevelUp() {
    // Past this point a price exists; at the maximum level the cost would be -1.
    if (_pIsMaxOut()) return;
    const int cost = _pCostToLVLUp();
    const Ref<StudsManager> wallet = StudsManager::_pInstance();
    const KeyValueStore::Batch studsForLevel;  // the price and the level are saved as one
    // The level rises even if nothing is paid, as during the EQUIP_ITEM step. With prices 100 and
    // 250, a card at level 0 costs 100.
    if (wallet && wallet->_studs >= cost &&
        !AdvancedFtueController::IsIn(AdvancedFtueController::FtueState::EQUIP_ITEM)) {
        wallet->RewardStuds(-cost, false);
    }
    ++_currentLevel;
    Serialize();
    if (_pIsMaxOut()) _onMaxedOut()(this);
    ProjectAnalyticsFacade::LegacyCustomEvent("CARD_LEVEL_UP", {{EnumName(_type), _currentLevel}});
}

// Adds to the totals without clearing them, so a second call would count the card twice;
// BakeModifiers resets them first.
void Module::Bake() const {
    for (const Ref<AModifier> modifier : _pCurrentModList()._modifiers) {
        if (modifier) modifier->Bake();
    }
    ModuleData& totals = ModuleManager::_pInstance()->_data;
    if (_type == EType::KATANA) {
        AddEffect(totals._impactEffectTypeMelee, _effectImpact);
        AddEffect(totals._swipeEffectType, _effectSwipe);
        AddEffect(totals._weaponEffectMelee, _effectOnWeapon);
    } else if (_type == EType::SHURIKEN) {
        // Shuriken cards have no list for a swipe effect, so _effectSwipe is ignored here.
        AddEffect(totals._impactEffectTypeRanged, _effectImpact);
        AddEffect(totals._weaponEffectRanged, _effectOnWeapon);
    }
}
