/*
 * Runs the cycle of buying a bag, opening it and showing its card. OnOpen locks the buttons and
 * shows the bag; when the controller announces the opening, OnBlindBagOpen takes the bag and
 * starts RewardPlayer, which gives the card, waits for the player to dismiss it and returns to the
 * next bag or the offer. _isBusy and the disabled buttons last until EndReward, so a path that
 * finishes a reward must go through it. The flow state and the stored kid key choose which of two
 * offers is used.
 */
#include "screens/menu/Screen_BlindBag.h"

#include "core/defines/GlobalDefines.h"
#include "engine/base/Text.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/gui/controls/Button.h"
#include "engine/reflection/Type.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/storage/KeyValueStore.h"
#include "progression/bags/BlindBagController.h"
#include "progression/cards/ModuleManager.h"
#include "progression/experience/ExperienceManager.h"
#include "progression/widgets/EquipSlotButtonMainMenu.h"
#include "progression/widgets/ModuleButton.h"
#include "progression/widgets/ShinyCardController.h"
#include "ride/GameController.h"
#include "ride/studs/StudsManager.h"
#include "ride/tutorial/AdvancedFtueController.h"
#include "screens/ScreenActions.h"
#include "screens/menu/Screen_Start.h"

using namespace engine;
using namespace ScreenActions;
using enum FlowController::EFlowState;
using MenuLesson = AdvancedFtueController::FtueState;

namespace {

int BagCount() { return ExperienceManager::_pInstance()->_pBlindBagsCount(); }
// Only the presence of the key counts; its value is not read.
bool WasKid() { return KeyValueStore::HasKey(GameDefines::GlobalDefines::UPGRADE_WAS_KID); }
bool IsAdvertTimerRunning() { return !KeyValueStore::GetString("adTimerStartDate").empty(); }

}  // namespace

void Screen_BlindBag::Describe(Type<Screen_BlindBag>& type) {
    type.Base<ScreenBase>()
        .Field("_buttons", &Screen_BlindBag::_buttons)
        .Field("_buyButtonAdv", &Screen_BlindBag::_buyButtonAdv)
        .Field("_buyButtonMid", &Screen_BlindBag::_buyButtonMid)
        .Field("_blindBagAvailable", &Screen_BlindBag::_blindBagAvailable)
        .Field("_blindBagUnavailableAdv", &Screen_BlindBag::_blindBagUnavailableAdv)
        .Field("_blindBagUnavailableMid", &Screen_BlindBag::_blindBagUnavailableMid)
        .Field("_blindBagAdvTimer", &Screen_BlindBag::_blindBagAdvTimer)
        .Field("_blindBagAdvVideo", &Screen_BlindBag::_blindBagAdvVideo)
        .Field("_itemWon", &Screen_BlindBag::_itemWon)
        .Field("_moduleWon", &Screen_BlindBag::_moduleWon)
        .Field("StudBurst", &Screen_BlindBag::StudBurst)
        .Field("_timerLabel", &Screen_BlindBag::_timerLabel)
        .Field("_studsCount", &Screen_BlindBag::_studsCount)
        .Field("_console", &Screen_BlindBag::_console)
        .Field("_bagsCount", &Screen_BlindBag::_bagsCount)
        .Field("_bagPrice", &Screen_BlindBag::_bagPrice)
        .Within(0)
        .Field("_blindBagcontroller", &Screen_BlindBag::_blindBagcontroller)
        .Field("_shinyCard", &Screen_BlindBag::_shinyCard)
        .Field("_ftueArrowPrompt", &Screen_BlindBag::_ftueArrowPrompt)
        .Field("_darkOverLay", &Screen_BlindBag::_darkOverLay)
        .Field("_moduleButtons", &Screen_BlindBag::_moduleButtons)
        .Field("_displayTime", &Screen_BlindBag::_displayTime);
    type.Method("OnOpen", &Screen_BlindBag::OnOpen)
        .Method("OnBuy", &Screen_BlindBag::OnBuy)
        .Method("CardButtonPressed", &Screen_BlindBag::CardButtonPressed)
        .Method("OnBackPressed", &Screen_BlindBag::OnBackPressed)
        .Method("OnAdvertPressed", &Screen_BlindBag::OnAdvertPressed);
}

void Screen_BlindBag::OnWake() {
    ScreenBase::OnWake();
    BlindBagController::_onOpen().Add(this, &Screen_BlindBag::OnBlindBagOpen);
    for (int i = 0; i < std::ssize(_moduleButtons); i++) {
        _moduleButtons[i]->Init(
            i, [this](int index) { OnModuleUpgradePressed(index); }, true);
    }
}

void Screen_BlindBag::OnShowScreen() {
    // A press left from an earlier showing would otherwise skip the next card's animation.
    _cardPressed = false;
    ScreenBase::OnShowScreen();
    _console->SetText("");
    ShowCounts();

    const auto experience = ExperienceManager::_pInstance();
    if (_bagPrice && (IsFlowState(Adv) || IsFlowState(Mid))) {
        // The cost list holds the Adv price at index 0 and the Mid price at index 1. In other flow
        // states the label keeps its text.
        _bagPrice->SetText(StudsText(experience->_blingBagCost.at(IsFlowState(Adv) ? 0 : 1)));
    }
    // Copied, then cleared in the manager, so the mode holds for this showing alone; OnBackPressed
    // reads the copy to choose its way out.
    _isKuboIDRewardMode = experience->_pHasKuboIDBlindBag();
    experience->_pHasKuboIDBlindBag(false);

    ShowBagOrOffer();
    // Must follow ShowBagOrOffer, because OfferedBuyButton checks whether the button is active in
    // the hierarchy, and that call decides which offer is visible.
    _buyHold.Offer(OfferedBuyButton() ? "bag" : "", true);
    UpdateAllModuleButtons();
    // Starts each showing unlocked: without this, a _isBusy left set would make OnOpen ignore
    // every tap.
    EndReward();
    Show(_ftueArrowPrompt, false);
    Show(_darkOverLay, false);
    if (AdvancedFtueController::IsIn(MenuLesson::BEGIN)) Report("FTUE2.0_2", {{"BlindBagScreen", true}});
}

void Screen_BlindBag::OnFrame() {
    ScreenBase::OnFrame();
    // Once the timer stops, the other branch swaps the timer object for the video one on the next
    // frame.
    if (GameController::_pInstance() && IsAdvertTimerRunning()) {
        if (_timerLabel) _timerLabel->SetText(GameController::_pAdTimer());
    } else {
        CheckAdTimerEnabled();
    }
    _shinyCard->Animate();
    const auto buy = OfferedBuyButton();
    _buyHold.Offer(buy ? "bag" : "");
    // Sets the opacity of the offered button on each frame, starting from 1 when it can be pressed
    // and 0.5 when it cannot; UpdateButtonStatus dims just the other button.
    if (buy) ChangeUIAlpha(buy, _buyHold.Alpha(buy->IsInteractable() ? 1 : 0.5f));
}

Ref<Button> Screen_BlindBag::OfferedBuyButton() const {
    if (!IsFlowState(Adv) && !IsFlowState(Mid)) return nullptr;
    // Adv uses its own button unless the kid key is stored; Adv with that key, and Mid, share the
    // other one. A button that is unset or hidden counts as no offer.
    const auto buy = IsFlowState(Adv) && !WasKid() ? _buyButtonAdv : _buyButtonMid;
    return buy && buy->Owner()->IsActiveInHierarchy() ? buy : nullptr;
}

void Screen_BlindBag::ShowCounts() {
    _bagsCount->SetText(ToText(BagCount()));
    _studsCount->SetText(StudsText(Wallet()));
}

void Screen_BlindBag::ShowBagOrOffer() {
    const bool hasBag = BagCount() > 0;
    const bool isAdvancedOffer = IsFlowState(Adv) && !WasKid();
    if (hasBag) {
        DisplayBlindBag(true);
    } else {
        _blindBagcontroller->_targetRawImage->Owner()->SetActive(false);
        // Without a bag, the choice between the timer and the video must be current before the
        // offer appears.
        CheckAdTimerEnabled();
    }
    Show(_blindBagAvailable, hasBag);
    // In this order, the two offers may be one object.
    Show(isAdvancedOffer ? _blindBagUnavailableMid : _blindBagUnavailableAdv, false);
    Show(isAdvancedOffer ? _blindBagUnavailableAdv : _blindBagUnavailableMid, !hasBag);
    UpdateButtonStatus();
}

void Screen_BlindBag::OnOpen() {
    // Sets the flag and tests its old value in one step, so a second tap during an opening does
    // nothing.
    if (std::exchange(_isBusy, true)) return;
    DisplayBlindBag(true);
    SetButtonActive(false);
}

void Screen_BlindBag::OnBuy() {
    // The hold is tested first, so nothing is bought while it lasts. A refused purchase leaves the
    // screen as it was.
    if (_buyHold.IsHolding() || !ExperienceManager::_pInstance()->BuyABlindBag()) return;
    ShowCounts();
    ShowBagOrOffer();
}

void Screen_BlindBag::OnBackPressed() {
    Follow(_isKuboIDRewardMode ? "BackToCallingScreen" : "Back");
    if (AdvancedFtueController::IsIn(MenuLesson::EQUIP_ITEM)) Report("FTUE2.0_4", {{"BlindBagExit", true}});
}

void Screen_BlindBag::OnAdvertPressed() { Follow("Advert"); }

void Screen_BlindBag::OnModuleUpgradePressed(int index) {
    // Stored before Follow, so the slot is already set when the flow moves on.
    Screen_Start::_pInstance()->_selectedSlot = index;
    Follow("Upgrade");
}

// The module buttons are hidden in both cases, so a caller that wants them must show them
// afterwards. The bag is reset only when it is shown.
void Screen_BlindBag::DisplayBlindBag(bool isShown) {
    ShowModuleButtons(false);
    _blindBagcontroller->Owner()->SetActive(isShown);
    _blindBagcontroller->_targetRawImage->Owner()->SetActive(isShown);
    if (isShown) _blindBagcontroller->DoReset();
}

void Screen_BlindBag::SetButtonActive(bool isActive) {
    for (const auto button : _buttons) {
        if (button) button->SetInteractable(isActive);
    }
    // The loop enables whatever is in the list, even a buy button whose bag cannot be bought, so
    // affordability is applied again afterwards.
    if (isActive) UpdateButtonStatus();
}

void Screen_BlindBag::ShowModuleButtons(bool onOff) {
    for (const auto button : _moduleButtons) button->Owner()->SetActive(onOff);
}

void Screen_BlindBag::UpdateModuleButtons(int slot) {
    // For an active screen the slot must be a valid index: at() throws std::out_of_range
    // otherwise. An inactive screen skips the lookup.
    if (Owner()->IsActiveInHierarchy()) _moduleButtons.at(slot)->UpdateStatus();
}

void Screen_BlindBag::UpdateAllModuleButtons() {
    for (int i = 0; i < std::ssize(_moduleButtons); i++) UpdateModuleButtons(i);
}

void Screen_BlindBag::CheckAdTimerEnabled() {
    Show(_blindBagAdvTimer, IsAdvertTimerRunning());
    Show(_blindBagAdvVideo, !IsAdvertTimerRunning());
}

// The button in use takes its interactable state from the manager, while the other keeps its state
// and only has its opacity matched to it. Other flow states change neither.
void Screen_BlindBag::UpdateButtonStatus() {
    const auto experience = ExperienceManager::_pInstance();
    const auto dimUnlessInteractable = [](Ref<Button> button) {
        ChangeUIAlpha(button, button->IsInteractable() ? 1 : 0.5f);
    };
    if (IsFlowState(Adv) && !WasKid()) {
        _buyButtonAdv->SetInteractable(experience->_pCanBuyABlindBagAdv());
        dimUnlessInteractable(_buyButtonMid);
    } else if (IsFlowState(Adv) || IsFlowState(Mid)) {
        _buyButtonMid->SetInteractable(experience->_pCanBuyABlindBagMid());
        dimUnlessInteractable(_buyButtonAdv);
    }
}

void Screen_BlindBag::OnBlindBagOpen() {
    // The event may arrive while this screen is inactive, with no bags left or during a running
    // reward; none of these may cost a bag.
    if (!Owner()->IsActiveInHierarchy() || BagCount() <= 0 || _reward.IsRunning()) return;
    // The bag taken and the card it gives are saved as one: the routine gives the card before its first wait.
    const KeyValueStore::Batch bagForCard;
    ExperienceManager::_pInstance()->RemoveBlindBag();
    ShowCounts();
    _reward = StartRoutine(RewardPlayer());
}

Ref<Module> Screen_BlindBag::GiveCard() {
    const auto cards = ModuleManager::_pInstance();
    // Negative means the card is new. Any value from 0 up marks a duplicate and is the number of
    // studs paid for it.
    int duplicateValue = -1;
    Ref<Module> card = cards->GetModuleToUnlock();
    // A random module is drawn only when there is none left to unlock.
    if (!card) card = cards->GetARandomModule(duplicateValue);

    _shinyCard->Init(card);
    if (_moduleWon) _moduleWon->Init(card);
    if (_itemWon) {
        if (_moduleWon) _moduleWon->SetPulse();
        _itemWon->SetActive(true);
    }

    // A new card is unlocked and the method ends here, so studs are paid for duplicates alone.
    if (duplicateValue < 0) {
        card->Unlock();
        _console->SetText(FormatText("You found a module of rarity: {0}\n{1}", card->_rarity, card->_pLocalName()));
        return card;
    }
    if (StudBurst) {
        StudBurst->Owner()->SetActive(true);
        StudBurst->SetEmissionEnabled(true);
        StudBurst->Play();
    }
    _console->SetText(
        FormatText("You got a duplicate of {0}\nyou get insted {1}studs", card->_pLocalName(), duplicateValue));
    StudsManager::_pInstance()->RewardStuds(duplicateValue, false);
    // Repeated here because the payment has changed the wallet since OnBlindBagOpen showed it.
    ShowCounts();
    return card;
}

Routine Screen_BlindBag::RewardPlayer() {
    DisplayBlindBag(false);
    // A wait placed above this line would let the batch in OnBlindBagOpen close with the bag gone
    // and no card given.
    const Ref<Module> card = GiveCard();

    // One press flag serves two purposes. While the card animates, a press skips to the end; once
    // it has finished, a press closes the card. So a player who taps early needs two taps: the
    // first is used up by the skip, and the second breaks the loop.
    while (true) {
        co_await NextFrame();
        if (_shinyCard->_pAnimationFinished()) {
            if (_cardPressed) break;
            ShowModuleButtons(true);
            // This branch runs on each frame until the card is closed, but moving the lesson to
            // EQUIP_ITEM makes the prompt appear once.
            if (AdvancedFtueController::IsIn(MenuLesson::OPENED_BLIND_BAG)) {
                Show(_ftueArrowPrompt, true);
                Show(_darkOverLay, true);
                AdvancedFtueController::_pInstance()->SetState(MenuLesson::EQUIP_ITEM);
            }
        } else if (std::exchange(_cardPressed, false)) {
            _shinyCard->SkipToEndOfAnimation();
            ShowModuleButtons(true);
        }
    }

    EndReward();
    ShowModuleButtons(true);
    Report("CARD_UNLOCKED", {{EnumName(card->_type), std::string("0")}});
    // The press that closed this card must not skip the animation of the next.
    _cardPressed = false;
    // Comes after the module buttons are shown: with another bag waiting, DisplayBlindBag hides
    // them again; with none, they stay visible beside the offer.
    ShowBagOrOffer();
}

void Screen_BlindBag::EndReward() {
    SetButtonActive(true);
    _isBusy = false;
    if (StudBurst) StudBurst->Owner()->SetActive(false);
    Show(_itemWon, false);
}
