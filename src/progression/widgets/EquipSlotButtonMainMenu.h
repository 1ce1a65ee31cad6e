/// The start screen's equip slot, which opens once the player's level is high enough.
#pragma once

#include "progression/widgets/EquipSlotButton.h"

class EquipSlotButtonMainMenu : public EquipSlotButton {
public:
    static void Describe(engine::Type<EquipSlotButtonMainMenu>& type);

    void UpdateStatus() override;
    void PlaySlotUnlock() {}

private:
    bool HasEarnedSlot() const;

    engine::Ref<engine::SceneObject> _levelHolder;
    engine::Ref<engine::SceneObject> _slotUnlockAnim;
};
