/// Equips cards into the four slots and levels them up.
#pragma once

#include "screens/ScreenFwd.h"
#include "screens/SpendHold.h"
#include "ui/screens/ScreenBase.h"

class ScrollComponent;

// Keeps no slot index of its own: the selection is Screen_Start's _selectedSlot, reset to -1 by
// OnBack. Card actions go to whichever button is centred at that moment.
class Screen_Upgrade : public ScreenBase {
public:
    static void Describe(engine::Type<Screen_Upgrade>& type);

    static engine::Ref<Screen_Upgrade> _pInstance();

    void OnEquipSlotClicked(int index);
    void OnEquipButtonPressed();
    void OnUpgradeButtonPressed();
    /// A press on the centred card does what the button under it does.
    void OnCardSelectAreaPressed();
    void OnBack();

    void SetCardSelectButtonArea(bool isActive);
    // Rebuilds the buttons from the cards, so a ModuleButton kept from before is no longer in the
    // list.
    void CreateScrollableList();
    void ScrollToSelected();
    void ScrollToModule(engine::Ref<Module> mod);

protected:
    void OnWake() override;
    void OnShowScreen() override;
    void OnFrame() override;

private:
    // May be null, so test it before use.
    engine::Ref<ModuleButton> CentredButton() const;
    void UpdateSlots();
    void ShowRing(int slot, bool isShown);
    // Runs every frame, and its result is what OnCardSelectAreaPressed goes by.
    void UpdateContextButton();

    void OnScrollTarget(int targetIndex);
    void OnEquip(int slot);
    void OnUnlockedModule(engine::Ref<Module> card);

    engine::Ref<engine::RectTransform> _buttonsRect;
    std::vector<engine::Ref<EquipSlotButton>> _equipSlotsButton;
    engine::Ref<engine::SceneObject> _moduleButtonPrefab;
    engine::Ref<ScrollComponent> _scroller;
    engine::Ref<engine::Button> _buttonEqip;
    engine::Ref<engine::Button> _buttonUpgrade;
    // Optional; hidden in OnWake when it is set.
    engine::Ref<engine::Button> _buttonUnlock;
    engine::Ref<engine::Text> _buttonUpgradeLabel;
    engine::Ref<engine::Text> _studsCount;
    engine::Ref<engine::SceneObject> _selectPromptRight;
    engine::Ref<engine::SceneObject> _selectPromptLeft;
    engine::Ref<engine::SceneObject> _cardSelectButtonArea;
    engine::Ref<engine::SceneObject> _goldenTrailsAnimation;
    engine::Ref<engine::SceneObject> _darkOverlay;
    engine::Ref<engine::SceneObject> _backPrompt;
    engine::Ref<engine::SceneObject> _arrowHolderRight;
    engine::Ref<engine::SceneObject> _arrowHolderLeft;

    // In scroller order, with each button's _index equal to its position here.
    std::vector<engine::Ref<ModuleButton>> _buttonsInScene;
    engine::Ref<Module> _unlockedModule;  // won while the screen was away
    // True from ScrollToSelected until OnScrollTarget reports the arrival.
    bool _isScrollingToCard = false;
    // Offered the card's id with its level, so a level gained counts as a new offer.
    SpendHold _upgradeHold;
};
