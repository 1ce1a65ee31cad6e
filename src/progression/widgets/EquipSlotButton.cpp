/*
 * Draws one equip slot and answers presses on it. Init records the index and callback, then calls
 * the virtual UpdateStatus, which settles the lock and ends in Redraw. Redraw takes the card from
 * ModuleManager at that index, so the manager must exist and the index must be set first. Lock
 * states live in KeyValueStore and go through the static GetSlotStatus and SetSlotStatus, while a
 * press relies on the `_isLocked` that the last update left.
 */
#include "progression/widgets/EquipSlotButton.h"

#include <array>

#include "core/defines/GlobalDefines.h"
#include "core/singletons/Facades.h"
#include "engine/base/Text.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/reflection/Type.h"
#include "engine/storage/KeyValueStore.h"
#include "flow/FlowFacade.h"
#include "presentation/effects/MaterialEffects.h"
#include "presentation/effects/MotionEffects.h"
#include "progression/cards/ModuleManager.h"
#include "progression/experience/ExperienceManager.h"
#include "progression/widgets/ModuleSprites.h"
#include "progression/widgets/UpgradeSlotAnimator.h"

using namespace engine;

namespace {

/// Null for a slot that does not exist.
const char* SlotKey(int index) {
    constexpr std::array keys{EquipSlotButton::SAVE_KEY_SLOT_1, EquipSlotButton::SAVE_KEY_SLOT_2,
                              EquipSlotButton::SAVE_KEY_SLOT_3, EquipSlotButton::SAVE_KEY_SLOT_4};
    // The signed size keeps the comparison correct for any int: -1 and 4 both give null.
    return index >= 0 && index < std::ssize(keys) ? keys[index] : nullptr;
}

}  // namespace

void EquipSlotButton::Describe(Type<EquipSlotButton>& type) {
    type.Field("_lockedFrame", &EquipSlotButton::_lockedFrame)
        .Field("_emptyFrame", &EquipSlotButton::_emptyFrame)
        .Field("_filledFrame", &EquipSlotButton::_filledFrame)
        .Field("_levelFrameActive", &EquipSlotButton::_levelFrameActive)
        .Field("_levelFrameInactive", &EquipSlotButton::_levelFrameInactive)
        .Field("_emptySlot", &EquipSlotButton::_emptySlot)
        .Field("_levelFrame", &EquipSlotButton::_levelFrame)
        .Field("_slotFrame", &EquipSlotButton::_slotFrame)
        .Field("_bg", &EquipSlotButton::_bg)
        .Field("_icon", &EquipSlotButton::_icon)
        .Field("_colorModifierBg", &EquipSlotButton::_colorModifierBg)
        .Field("_colorModifierIcon", &EquipSlotButton::_colorModifierIcon)
        .Field("_buttonMaskBG", &EquipSlotButton::_buttonMaskBG)
        .Field("_levelPanel", &EquipSlotButton::_levelPanel)
        .Field("_padlock", &EquipSlotButton::_padlock)
        .Field("_plus", &EquipSlotButton::_plus)
        .Field("_levelLabel", &EquipSlotButton::_levelLabel)
        .Field("_unlockLevelLabel", &EquipSlotButton::_unlockLevelLabel)
        .Field("_slotAnimator", &EquipSlotButton::_slotAnimator)
        .Method("OnClicked", &EquipSlotButton::OnClicked);
}

bool EquipSlotButton::GetSlotStatus(int index, bool bval) {
    const char* key = SlotKey(index);
    // Any stored number other than 1 counts as locked. The fallback serves both an index without a
    // key and a key that was never written.
    return key && KeyValueStore::HasKey(key) ? KeyValueStore::GetInt(key) != 1 : bval;
}

void EquipSlotButton::SetSlotStatus(int index, bool locked) {
    // An index without a key is ignored, so nothing is written for it.
    if (const char* key = SlotKey(index)) KeyValueStore::SetInt(key, locked ? 0 : 1);
}

void EquipSlotButton::OnWake() { _effectPulse = GetComponent<EffectPulse>(); }

void EquipSlotButton::Init(int i, std::function<void(int)> callback, bool isLocked) {
    // Both flags start equal. A subclass can then compare the lock that the slot started with
    // against a later one, so this has to come before UpdateStatus.
    _isLocked = _wasLocked = GetSlotStatus(i, isLocked);
    _index = i;
    _onClicked = std::move(callback);
    UpdateStatus();
}

void EquipSlotButton::UpdateStatus() {
    // The free slot is open whatever is stored; any other slot with nothing stored counts as
    // locked.
    _isLocked = _index != FREE_SLOT && GetSlotStatus(_index, true);
    Redraw();
}

int EquipSlotButton::UnlockLevel() const {
    const std::vector<int>& levels = ExperienceManager::_pInstance()->_SLOT_UNLOCK_LEVELS;
    // Gives 0 when the list ends before this index, a level that every player has reached.
    return _index < std::ssize(levels) ? levels[_index] : 0;
}

void EquipSlotButton::Redraw() {
    const Ref<ModuleManager> manager = ModuleManager::_pInstance();
    const Ref<Module> card = _currentModule = manager->_equippedModules.at(_index);
    // -1 marks an empty slot, since 0 is a real card level.
    _currentLevel = card ? card->_pCurrentLVL() : -1;
    if (card) {
        manager->_moduleSprites->Paint(*card, *_bg, *_colorModifierBg, *_icon, *_colorModifierIcon);
    } else {
        _icon->SetSprite(_emptySlot);
    }
    // Vacant means open and empty, the one state that shows the plus sign and hides the level
    // frame.
    const bool isVacant = !card && !_isLocked;
    _buttonMaskBG->SetActive(card != nullptr);
    // A card takes precedence over the lock here, whereas the padlock follows the lock alone.
    _slotFrame->SetSprite(card ? _filledFrame : _isLocked ? _lockedFrame : _emptyFrame);
    _padlock->SetActive(_isLocked);
    _plus->SetActive(isVacant);
    _levelPanel->SetActive(true);
    _levelFrame->SetEnabled(!isVacant);
    _levelFrame->SetSprite(card ? _levelFrameActive : _levelFrameInactive);
    _levelLabel->SetText(card ? ToText(_currentLevel) : "");
    // The level needed is shown only on a locked slot without a card; its text is set either way.
    _unlockLevelLabel->SetEnabled(!card && _isLocked);
    _unlockLevelLabel->SetText(ToText(UnlockLevel()));
}

void EquipSlotButton::OnClicked() {
    if (_isLocked) {
        // Set before the link is followed, so that whatever it opens can already read the level.
        GameDefines::GlobalDefines::_levelLock() = UnlockLevel();
        Facades<FlowFacade>::Instance()->FollowLink("SlotLocked");
    } else if (_onClicked) {
        _onClicked(_index);
    }
}
