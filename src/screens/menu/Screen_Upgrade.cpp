/*
 * Lets the player put cards into the slots and level them up. Choosing a slot rebuilds the card
 * list and scrolls to that slot's card; the card in the centre of the scroller is then the one
 * that the buttons act on. UpdateContextButton decides each frame whether that card offers an
 * equip, a level up or neither. The selected slot lives in Screen_Start, which must be registered
 * before this screen is used. Events from Module and ScrollComponent refresh the list and end the
 * scrolling state.
 */
#include "screens/menu/Screen_Upgrade.h"

#include "engine/assets/Resources.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/gui/Text.h"
#include "engine/gui/controls/Button.h"
#include "engine/platform/Screen.h"
#include "engine/reflection/Type.h"
#include "engine/storage/KeyValueStore.h"
#include "progression/cards/ModuleManager.h"
#include "progression/widgets/EquipSlotButton.h"
#include "progression/widgets/ModuleButton.h"
#include "progression/widgets/UpgradeSlotAnimator.h"
#include "screens/ScreenActions.h"
#include "screens/menu/Screen_Start.h"
#include "screens/menu/ScrollComponent.h"
#include "ui/screens/ScreenFacade.h"

using namespace engine;
using namespace ScreenActions;

namespace {

// Returns a reference, so writing to it changes the slot that Screen_Start holds.
int& SelectedSlot() { return Screen_Start::_pInstance()->_selectedSlot; }

// Tells whether a press on the button itself would count: it must be switched on and interactable.
bool IsOffered(Ref<Button> button) { return button->Owner()->IsActive() && button->IsInteractable(); }

}  // namespace

// Besides the fields, the handlers for the buttons and the card area are registered by name. Slot
// presses come through the callback set in OnWake instead.
void Screen_Upgrade::Describe(Type<Screen_Upgrade>& type) {
    type.Base<ScreenBase>()
        .Field("_buttonsRect", &Screen_Upgrade::_buttonsRect)
        .Field("_equipSlotsButton", &Screen_Upgrade::_equipSlotsButton)
        .Field("_moduleButtonPrefab", &Screen_Upgrade::_moduleButtonPrefab)
        .Field("_scroller", &Screen_Upgrade::_scroller)
        .Field("_buttonEqip", &Screen_Upgrade::_buttonEqip)
        .Field("_buttonUpgrade", &Screen_Upgrade::_buttonUpgrade)
        .Field("_buttonUnlock", &Screen_Upgrade::_buttonUnlock)
        .Field("_buttonUpgradeLabel", &Screen_Upgrade::_buttonUpgradeLabel)
        .Field("_studsCount", &Screen_Upgrade::_studsCount)
        .Field("_selectPromptRight", &Screen_Upgrade::_selectPromptRight)
        .Field("_selectPromptLeft", &Screen_Upgrade::_selectPromptLeft)
        .Field("_cardSelectButtonArea", &Screen_Upgrade::_cardSelectButtonArea)
        .Field("_goldenTrailsAnimation", &Screen_Upgrade::_goldenTrailsAnimation)
        .Field("_darkOverlay", &Screen_Upgrade::_darkOverlay)
        .Field("_backPrompt", &Screen_Upgrade::_backPrompt)
        .Field("_arrowHolderRight", &Screen_Upgrade::_arrowHolderRight)
        .Field("_arrowHolderLeft", &Screen_Upgrade::_arrowHolderLeft);
    type.Method("OnEquipButtonPressed", &Screen_Upgrade::OnEquipButtonPressed)
        .Method("OnUpgradeButtonPressed", &Screen_Upgrade::OnUpgradeButtonPressed)
        .Method("OnCardSelectAreaPressed", &Screen_Upgrade::OnCardSelectAreaPressed)
        .Method("OnBack", &Screen_Upgrade::OnBack);
}

// Searches the scene when the stored reference is empty, so callers can reach the screen before
// OnWake has run.
Ref<Screen_Upgrade> Screen_Upgrade::_pInstance() {
    auto& instance = Global<Ref<Screen_Upgrade>>();
    if (!instance) instance = FindComponent<Screen_Upgrade>();
    return instance;
}

// Wires the slots and events once, with the rings off until a slot is chosen.
void Screen_Upgrade::OnWake() {
    ScreenBase::OnWake();
    Global<Ref<Screen_Upgrade>>() = this;
    for (int i = 0; i < std::ssize(_equipSlotsButton); i++) {
        _equipSlotsButton[i]->Init(
            i, [this](int index) { OnEquipSlotClicked(index); }, true);
        ShowRing(i, false);
        _equipSlotsButton[i]->_slotAnimator->SetEnabled(false);
    }
    Module::_onEquip().Add(this, &Screen_Upgrade::OnEquip);
    Module::_onUnlocked().Add(this, &Screen_Upgrade::OnUnlockedModule);
    ScrollComponent::_onTarget().Add(this, &Screen_Upgrade::OnScrollTarget);
    // Multiplies the scale already there, so it must run only once. With a factor of 0.8 a second
    // pass would leave 0.64.
    _buttonsRect->Owner()->SetLocalScale(_buttonsRect->Owner()->LocalScale() * ScreenFacade::IPhoneXScale(0.8f));
    if (_buttonUnlock) _buttonUnlock->Owner()->SetActive(false);
}

void Screen_Upgrade::OnShowScreen() {
    ScreenBase::OnShowScreen();
    _studsCount->SetText(StudsText(Wallet()));
    for (int i = 0; i < std::ssize(_equipSlotsButton); i++) ShowRing(i, false);

    // Without a chosen slot, as on the way back from another screen, the one that is always open is taken.
    const int lastSlot = static_cast<int>(_equipSlotsButton.size()) - 1;
    // An index outside the slots falls back to the last one: with four slots, -1 becomes 3. The
    // call also builds the card list that the next line searches.
    OnEquipSlotClicked(SelectedSlot() >= 0 && SelectedSlot() <= lastSlot ? SelectedSlot() : lastSlot);
    // Comes after the slot is chosen, so that a newly unlocked card wins over the slot's own card.
    // The exchange empties _unlockedModule, so it is scrolled to once; when there is none the call
    // does nothing.
    ScrollToModule(std::exchange(_unlockedModule, nullptr));
    Show(_backPrompt, false);
    Show(_darkOverlay, false);
}

void Screen_Upgrade::OnFrame() {
    ScreenBase::OnFrame();
    _studsCount->SetText(StudsText(Wallet()));
    UpdateContextButton();
    // The prompts, overlay and trails are left alone while a scroll to a card is under way, and
    // hidden in every frame after it has arrived.
    if (_isScrollingToCard) return;
    for (const auto object : {_selectPromptRight, _selectPromptLeft, _darkOverlay, _goldenTrailsAnimation}) {
        Show(object, false);
    }
}

// Ignores a slot outside the list, which lets OnEquipSlotClicked pass the former selection even
// when it was -1.
void Screen_Upgrade::ShowRing(int slot, bool isShown) {
    if (slot < 0 || slot >= std::ssize(_equipSlotsButton)) return;
    const auto ring = _equipSlotsButton[slot]->_slotAnimator;
    if (isShown) {
        ring->ShowSheen();
        ring->SetEnabled(true);
    } else {
        ring->HideSheen();
    }
    ring->Owner()->SetActive(isShown);
}

void Screen_Upgrade::UpdateSlots() {
    for (const auto slot : _equipSlotsButton) slot->UpdateStatus();
}

// Stores the new slot while hiding the old one's ring. This has to come first, since
// ScrollToSelected reads the selection. Only an open slot gets a ring.
void Screen_Upgrade::OnEquipSlotClicked(int index) {
    ShowRing(std::exchange(SelectedSlot(), index), false);
    CreateScrollableList();
    UpdateSlots();
    ScrollToSelected();
    if (!_equipSlotsButton.at(index)->_isLocked) ShowRing(index, true);
}

// Each button's index is the list's size before it is added, so it equals its position: 0, 1, 2
// and so on. ScrollToModule, OnScrollTarget and CentredButton rely on this match.
void Screen_Upgrade::CreateScrollableList() {
    _buttonsInScene.clear();
    for (const auto card : ModuleManager::_pInstance()->GetModulesUnlockedFirst()) {
        const auto button = Instantiate(_moduleButtonPrefab, Owner())->GetComponent<ModuleButton>();
        button->Init(card, static_cast<int>(_buttonsInScene.size()));
        _buttonsInScene.push_back(button);
    }
    _scroller->Init(_buttonsInScene);
}

// An empty slot has no card, so nothing is scrolled to. _isScrollingToCard stays set until
// OnScrollTarget clears it.
void Screen_Upgrade::ScrollToSelected() {
    ScrollToModule(ModuleManager::_pInstance()->_equippedModules.at(SelectedSlot()));
    _scroller->_pAllowScrolling(true);
    _isScrollingToCard = true;
}

// Does nothing for a null card or one that has no button in the list.
void Screen_Upgrade::ScrollToModule(Ref<Module> mod) {
    if (!mod) return;
    for (const auto button : _buttonsInScene) {
        if (button->_mod != mod) continue;
        _scroller->_pAllowScrolling(true);
        return _scroller->ScrollTo(button->_index);
    }
}

// An index past the end, as 12 would be with ten cards, gets no pulse but still ends the scrolling
// state.
void Screen_Upgrade::OnScrollTarget(int targetIndex) {
    if (targetIndex < std::ssize(_buttonsInScene)) _buttonsInScene[targetIndex]->SetPulse();
    _isScrollingToCard = false;
}

// Skipped while the screen is hidden, as OnShowScreen rebuilds the list anyway.
void Screen_Upgrade::OnEquip(int) {
    if (!Owner()->IsActiveInHierarchy()) return;
    CreateScrollableList();
    UpdateSlots();
}

// Keeps only the latest card, for OnShowScreen to scroll to.
void Screen_Upgrade::OnUnlockedModule(Ref<Module> card) { _unlockedModule = card; }

// Null when the scroller's index lies past the list, as index 0 does while the list is empty.
Ref<ModuleButton> Screen_Upgrade::CentredButton() const {
    const int index = _scroller->_pCurrentIndex();
    return index < std::ssize(_buttonsInScene) ? _buttonsInScene[index] : nullptr;
}

// The card is taken out of its former slot before it goes into the selected one. It is held in a
// local, because OnEquip rebuilds the buttons and the centred one may then be another.
void Screen_Upgrade::OnEquipButtonPressed() {
    if (!CentredButton()) return;
    const Ref<Module> card = CentredButton()->_mod;
    card->UnEquip(true);
    card->Equip(SelectedSlot());
    UpdateSlots();
}

// The hold is tested here and not just on the button, so a press that arrives through the card
// area is held back too.
void Screen_Upgrade::OnUpgradeButtonPressed() {
    const auto button = CentredButton();
    if (!button || _upgradeHold.IsHolding()) return;
    button->_mod->LevelUp();
    button->UpdateLevel();
    UpdateSlots();
}

// One press cannot do both: the two buttons are active in opposite cases, and after an equip the
// level up button stays off until UpdateContextButton runs in the next frame.
void Screen_Upgrade::OnCardSelectAreaPressed() {
    if (IsOffered(_buttonEqip)) OnEquipButtonPressed();
    if (IsOffered(_buttonUpgrade)) OnUpgradeButtonPressed();
}

void Screen_Upgrade::SetCardSelectButtonArea(bool isActive) { Show(_cardSelectButtonArea, isActive); }

// Puts the buttons, arrows and trails in one place, then picks the action for the centred card.
// With slot 2 selected, an owned card in slot 0 can be equipped, one in slot 2 can be levelled up
// unless it is at its maximum, and a locked card offers neither.
void Screen_Upgrade::UpdateContextButton() {
    const Vector3 place{0, Screen::IsPortrait() ? 100.f : 0.f, 0};
    for (const auto object :
         {_buttonEqip->Owner(), _buttonUpgrade->Owner(), _buttonUnlock ? _buttonUnlock->Owner() : nullptr,
          _arrowHolderRight, _arrowHolderLeft, _goldenTrailsAnimation}) {
        if (object) object->SetLocalPosition(place);
    }

    const Ref<Module> card = CentredButton() ? CentredButton()->_mod : nullptr;
    const bool isOwned = card && !card->_pIsLocked();
    const bool isInSlot = isOwned && card->_pCurrentSlot() == SelectedSlot();
    const bool canLevelUp = isInSlot && !card->_pIsMaxOut();
    _buttonEqip->Owner()->SetActive(isOwned && !isInSlot);
    _buttonUpgrade->Owner()->SetActive(canLevelUp);
    // EQUIP gives way to LEVEL UP in its place, and each level to the next one's price.
    _upgradeHold.Offer(canLevelUp ? FormatText("{0}:{1}", card->_id, card->_pCurrentLVL()) : "");
    if (!canLevelUp) return;

    // A price above the wallet leaves the button visible at half alpha but not interactable, which
    // IsOffered also respects.
    const bool canPay = Wallet() >= card->_pCostToLVLUp();
    _buttonUpgradeLabel->SetText(StudsText(card->_pCostToLVLUp()));
    _buttonUpgrade->SetInteractable(canPay);
    ChangeUIAlpha(_buttonUpgrade, _upgradeHold.Alpha(canPay ? 1 : 0.5f));
}

// The slot is reset to -1 after leaving, so the next visit without a choice falls back to the last
// slot. The list is emptied first, so that its buttons no longer keep anything in use when unused
// resources are released.
void Screen_Upgrade::OnBack() {
    _scroller->Clear();
    _buttonsInScene.clear();
    Show(_darkOverlay, false);
    Follow("Back");
    SelectedSlot() = -1;
    // Written only if the key exists, so leaving the screen does not create it.
    if (KeyValueStore::HasKey("FORCE_FTUE")) KeyValueStore::SetString("FORCE_FTUE", "false");
    Report("FTUE2.0_7", {{"CardSelectExit", true}});
    Report("FTUE2.0_8", {{"GameStartFTUEComplete", true}});
    Log::Info("[Screen_Upgarde] GC.Collect");
    Resources::ReleaseUnused();
}
