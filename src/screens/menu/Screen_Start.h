/// The screen over the parked bikes: it starts a ride or buys a bike, and leads to the other menus.
#pragma once

#include "screens/ScreenFwd.h"
#include "screens/SpendHold.h"
#include "ui/screens/ScreenBase.h"

struct BikeData;

class Screen_Start : public ScreenBase {
public:
    using OnStartPressed = engine::Event<>;

    static void Describe(engine::Type<Screen_Start>& type);

    static engine::Ref<Screen_Start> _pInstance();
    static engine::Event<const BikeData&>& _pOnBikePurchased();

    /// The bike under the carousel; -1 without a valet.
    int _pCurrentVehicleSelectionIndex() const;
    bool IsSelectedVehicleUnlocked() const;

    /// Rides the selected bike, or buys it when it is locked.
    void PlayClicked();
    /// Turns the carousel as a swipe would: -1 to the previous bike, 1 to the next.
    void StepCarousel(int direction);
    void SelectVehicleClicked();
    void SelectWeaponClicked();
    void OnSettings();
    void OnMissionsClicked();
    void OnAchievementsClicked();
    void OnLeaderboard();
    void OnModuleUpgradePressed(int index);
    void OnKuboId();

    void UpdateModulesButton(int slot);
    void UpdateAllModulesButton();
    void SetBikeSelectArea(bool isActive);
    void SetCanvasScalesToRewardConfiguration(bool rewardConfig);
    void ResetAnimations(const std::string& animToReset);
    void ClearButtons();

    void RefreshButtonPlay() {}
    void RefreshButtonPlayAppearance() {}
    void KuboLifeOrientation() {}
    void OnKuboIDPopUpTickClicked() {}
    void OnKuboIDPopUpCrossClicked() {}

    OnStartPressed _onStartPressed;
    /// The equip slot that the upgrade screen works on, or -1.
    int _selectedSlot = -1;
    std::vector<engine::Ref<EquipSlotButtonMainMenu>> _modulesButton;

protected:
    void OnRegisterScreen() override;
    void OnShowScreen() override;
    void OnExitScreen() override;
    void OnFrame() override;

private:
    void OnLateFrame() override;

    void ShowExperience();
    void ShowBlindBags();
    void OnVehicleSelectionChanged();
    /// The name of the bike under the carousel while it stands, and only the arrows that lead on from it.
    void ShowBikeChoice();
    void ShowBikeName();
    void UpdateBikeLockedState(int index);
    /// The price of a locked bike, faint while a press on it would be held back.
    void ShowBikeOffer();
    void UpdatePadlock(bool isUnlocked);
    void StartRide(const BikeData& bike, int index);
    void BuyBike(const BikeData& bike, int index);
    void CreateButtonsDefault();

    engine::Ref<engine::SceneObject> _missionButtonPrefab;
    engine::Ref<engine::SceneObject> _missionsGrid;
    engine::Ref<engine::SceneObject> _missionBG;
    engine::Ref<engine::ClipPlayer> _achiAnim;
    engine::Ref<engine::SceneObject> _achiNotifications;
    engine::Ref<engine::Text> _achiNotificationLabel;
    engine::Ref<engine::Text> _studsCount;
    engine::Ref<engine::Text> _bagsCount;
    engine::Ref<engine::Text> _bagsAlphaCount;
    engine::Ref<engine::Text> _LevelCount;
    engine::Ref<engine::Text> _xpCount;
    engine::Ref<engine::RectTransform> _xpBarBg;
    engine::Ref<engine::RectTransform> _xpBarFg;
    engine::Ref<engine::ClipPlayer> _animPadlock;
    engine::Ref<engine::SceneObject> _goRideText;
    engine::Ref<engine::SceneObject> _transPurchaseBikeGO;
    engine::Ref<engine::Text> _txtPurchaseBikeCost;
    engine::Ref<engine::SceneObject> _blindBag;
    engine::Ref<engine::SceneObject> _blindBagFX;
    engine::Ref<engine::ClipPlayer> _NotiAnim;
    engine::Ref<BlindBagController> _blindBagcontroller;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Button> _buttonPlayCurrent;
    engine::Ref<engine::SceneObject> _bikeToStartButton;
    engine::Ref<engine::SceneObject> _bikeNameplate;
    engine::Ref<engine::Text> _bikeName;
    engine::Ref<engine::Text> _bikeTagline;
    engine::Ref<engine::Button> _previousBikeButton;
    engine::Ref<engine::Button> _nextBikeButton;
    engine::Color _priceColor = engine::Color::White();
    engine::Color _priceTooHighColor = engine::Color::White();  // more than the wallet holds
    float _fadeOutTime = 0.5f;                                  // the alpha lost in each frame of the fade

    bool _doFadeOut = false;
    float _fadeTimer = 0;
    int _cachedVehicleSelectionIndex = -1;
    bool _isPadlockShown = false;
    bool _promptToggle = true;
    bool _hasRewardScreenBeenShown = false;
    SpendHold _buyHold;
};
