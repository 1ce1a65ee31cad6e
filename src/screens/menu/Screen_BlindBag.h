/// Sells blind bags, lets the player tear them open, and shows the card that was inside.
#pragma once

#include "screens/ScreenFwd.h"
#include "screens/SpendHold.h"
#include "ui/screens/ScreenBase.h"

class ShinyCardController;

class Screen_BlindBag : public ScreenBase {
public:
    static void Describe(engine::Type<Screen_BlindBag>& type);

    void OnOpen();
    void OnBuy();
    void CardButtonPressed() { _cardPressed = true; }
    void OnBackPressed();
    void OnAdvertPressed();
    void OnModuleUpgradePressed(int index);

    void OnBlindBagOpen();
    void DisplayBlindBag(bool isShown);
    void SetButtonActive(bool isActive);
    void ShowModuleButtons(bool onOff);
    void UpdateModuleButtons(int slot);
    void UpdateAllModuleButtons();
    void CheckAdTimerEnabled();
    void UpdateButtonStatus();

protected:
    void OnWake() override;
    void OnShowScreen() override;
    void OnFrame() override;

private:
    void ShowCounts();
    void ShowBagOrOffer();
    engine::Routine RewardPlayer();
    engine::Ref<Module> GiveCard();
    void EndReward();
    /// The buy button of the flow state, when it offers a bag.
    engine::Ref<engine::Button> OfferedBuyButton() const;

    std::vector<engine::Ref<engine::Button>> _buttons;  // disabled while a bag is being opened
    engine::Ref<engine::Button> _buyButtonAdv;
    engine::Ref<engine::Button> _buyButtonMid;
    engine::Ref<engine::SceneObject> _blindBagAvailable;
    engine::Ref<engine::SceneObject> _blindBagUnavailableAdv;
    engine::Ref<engine::SceneObject> _blindBagUnavailableMid;
    engine::Ref<engine::SceneObject> _blindBagAdvTimer;
    engine::Ref<engine::SceneObject> _blindBagAdvVideo;
    engine::Ref<engine::SceneObject> _itemWon;
    engine::Ref<ModuleButton> _moduleWon;
    engine::Ref<engine::ParticleSystem> StudBurst;
    engine::Ref<engine::Text> _timerLabel;
    engine::Ref<engine::Text> _studsCount;
    engine::Ref<engine::Text> _console;
    engine::Ref<engine::Text> _bagsCount;
    engine::Ref<engine::Text> _bagPrice;
    engine::Ref<BlindBagController> _blindBagcontroller;
    engine::Ref<ShinyCardController> _shinyCard;
    engine::Ref<engine::SceneObject> _ftueArrowPrompt;
    engine::Ref<engine::SceneObject> _darkOverLay;
    std::vector<engine::Ref<EquipSlotButtonMainMenu>> _moduleButtons;
    float _displayTime = 3;  // seconds

    bool _isBusy = false;
    SpendHold _buyHold;  // BUY ONE comes where the last bag was opened
    bool _cardPressed = false;
    bool _isKuboIDRewardMode = false;
    engine::RoutineHandle _reward;
};
