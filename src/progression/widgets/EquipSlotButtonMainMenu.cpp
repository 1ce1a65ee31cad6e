/*
 * Opens a locked slot once the player has earned it, saves that and plays the unlock effect, then
 * draws it through the base class.
 */
#include "progression/widgets/EquipSlotButtonMainMenu.h"

#include "core/defines/GlobalDefines.h"
#include "engine/reflection/Type.h"
#include "progression/experience/ExperienceManager.h"
#include "progression/widgets/UpgradeSlotAnimator.h"

using namespace engine;

void EquipSlotButtonMainMenu::Describe(Type<EquipSlotButtonMainMenu>& type) {
    type.Base<EquipSlotButton>()
        .Field("_levelHolder", &EquipSlotButtonMainMenu::_levelHolder)
        .Field("_slotUnlockAnim", &EquipSlotButtonMainMenu::_slotUnlockAnim);
}

bool EquipSlotButtonMainMenu::HasEarnedSlot() const {
    // The stored level is one below the shown one: a slot for level 5 opens at stored level 4.
    return ExperienceManager::_pInstance()->_pCurrentLVL() + 1 >= UnlockLevel() ||
           GameDefines::GlobalDefines::_upgradeOld();
}

void EquipSlotButtonMainMenu::UpdateStatus() {
    if (_index == FREE_SLOT) {
        _isLocked = false;
    } else if (_isLocked && HasEarnedSlot()) {
        _isLocked = false;
        SetSlotStatus(_index, false);
        // Clearing the flag as it is read keeps later updates from starting the effect again.
        if (std::exchange(_wasLocked, false)) _slotUnlockAnim->SetActive(true);
    }
    Redraw();
    // Comes after Redraw, which refreshes `_currentModule`.
    _slotAnimator->_ringTrans->Parent()->SetActive(!_currentModule && !_isLocked);
}
