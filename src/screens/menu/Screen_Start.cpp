/*
 * Runs the menu over the parked bikes, where one button either rides the selected bike or buys it.
 * The selection is read from the valet's camera; OnLateFrame compares it with the last index seen
 * and refreshes the name, padlock and price when it differs. OnShowScreen refreshes the counters,
 * badges and locks, while OnFrame keeps the play button, arrows and price colour current.
 * StartRide begins a fade and blocks input and the back button, and OnExitScreen undoes this, so
 * the two must change together. The slot chosen here is handed to Screen_Upgrade through
 * _selectedSlot.
 */
#include "screens/menu/Screen_Start.h"

#include "actors/bike/BikeDataDefinitions.h"
#include "actors/bike/SelectableBike.h"
#include "core/defines/GlobalDefines.h"
#include "core/extensions/AnimationExtensions.h"
#include "core/extensions/SceneObjectExtensions.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Text.h"
#include "engine/gui/controls/Button.h"
#include "engine/reflection/Type.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/KeyValueStore.h"
#include "presentation/sound/SoundFacade.h"
#include "progression/bags/BlindBagController.h"
#include "progression/bags/BlindBagHider.h"
#include "progression/cards/ModuleManager.h"
#include "progression/experience/ExperienceManager.h"
#include "progression/widgets/EquipSlotButtonMainMenu.h"
#include "progression/widgets/MissionButton.h"
#include "ride/GameController.h"
#include "ride/cameras/VehicleSelectionCamera.h"
#include "ride/selection/OrrinValet.h"
#include "ride/selection/ParkedVehiclesController.h"
#include "ride/studs/StudsManager.h"
#include "ride/tutorial/AdvancedFtueController.h"
#include "screens/ScreenActions.h"
#include "ui/input/BackButtonHandler.h"
#include "ui/widgets/RingAnimator.h"

using namespace engine;
using namespace ScreenActions;
using GameDefines::GlobalDefines;

namespace {

constexpr const char* BagClip = "BlindBagNotification";
// The value written to _FlashLerp on a locked bike's material; an unlocked one gets 0.
constexpr float LockedBikeFlash = 0.75f;
// The smallest share of the bar's width that is drawn once there is some progress.
constexpr float ShortestXpBar = 0.2f;

// Shared through Global, so that listeners can subscribe to the purchase event before the screen
// registers. The instance is filled in by OnRegisterScreen.
struct Statics {
    Ref<Screen_Start> instance;
    Event<const BikeData&> onBikePurchased;
};

// Null while there is no GameController, which is why callers test the result before using it.
Ref<ParkedVehiclesController> ParkedBikes() {
    const auto game = GameController::_pInstance();
    return game ? game->_parkedVehiclesController : nullptr;
}

// Goes from the carousel index to a vehicle id, and from that to the definition, which is written
// into the caller's bike. Use bike only after a true result; without parked bikes it is left
// untouched.
bool FindBike(int index, BikeData& bike) {
    return ParkedBikes() &&
           BikeDataDefinitions::_pInstance()->GetBikeData(ParkedBikes()->GetVehicleIdFromIndex(index), bike);
}

// Sends the orientation, the bike, the level with its races, and the equipped cards as separate
// reports.
void ReportRideStart(int bikeIndex) {
    Report("STARTGAME_ORIENTATION", {{"startOrient", OrientationName()}});
    Report("STARTGAME_BIKE", {{"bike", BikeName(bikeIndex)}});
    ReportLevelAndRaces();
    ProjectAnalyticsFacade::LegacyEventData cards;
    for (const auto card : ModuleManager::_pInstance()->_equippedModules) {
        // An empty slot is still reported, under a name made from its position and with level -1.
        // If the third slot is empty, cards holds two entries by then, so it becomes "Empty2".
        cards.emplace_back(card ? card->_id : "Empty" + ToText(cards.size()), card ? card->_pCurrentLVL() : -1);
    }
    Report("STARTGAME_CARDS", cards);
}

}  // namespace

// Registers the serialized fields and the button handlers by name, so a renamed member needs its
// string looked at too. OnModuleUpgradePressed is not listed, as it is reached through the
// callback set in OnRegisterScreen.
void Screen_Start::Describe(Type<Screen_Start>& type) {
    type.Base<ScreenBase>()
        .Field("_modulesButton", &Screen_Start::_modulesButton)
        .Field("_missionButtonPrefab", &Screen_Start::_missionButtonPrefab)
        .Field("_missionsGrid", &Screen_Start::_missionsGrid)
        .Field("_missionBG", &Screen_Start::_missionBG)
        .Field("_achiAnim", &Screen_Start::_achiAnim)
        .Field("_achiNotifications", &Screen_Start::_achiNotifications)
        .Field("_achiNotificationLabel", &Screen_Start::_achiNotificationLabel)
        .Field("_studsCount", &Screen_Start::_studsCount)
        .Field("_bagsCount", &Screen_Start::_bagsCount)
        .Field("_bagsAlphaCount", &Screen_Start::_bagsAlphaCount)
        .Field("_LevelCount", &Screen_Start::_LevelCount)
        .Field("_xpCount", &Screen_Start::_xpCount)
        .Field("_xpBarBg", &Screen_Start::_xpBarBg)
        .Field("_xpBarFg", &Screen_Start::_xpBarFg)
        .Field("_animPadlock", &Screen_Start::_animPadlock)
        .Field("_goRideText", &Screen_Start::_goRideText)
        .Field("_transPurchaseBikeGO", &Screen_Start::_transPurchaseBikeGO)
        .Field("_txtPurchaseBikeCost", &Screen_Start::_txtPurchaseBikeCost)
        .Field("_blindBag", &Screen_Start::_blindBag)
        .Field("_blindBagFX", &Screen_Start::_blindBagFX)
        .Field("_NotiAnim", &Screen_Start::_NotiAnim)
        .Field("_blindBagcontroller", &Screen_Start::_blindBagcontroller)
        .Field("_canvasGroup", &Screen_Start::_canvasGroup)
        .Field("_buttonPlayCurrent", &Screen_Start::_buttonPlayCurrent)
        .Field("_bikeToStartButton", &Screen_Start::_bikeToStartButton)
        .Field("_bikeNameplate", &Screen_Start::_bikeNameplate)
        .Field("_bikeName", &Screen_Start::_bikeName)
        .Field("_bikeTagline", &Screen_Start::_bikeTagline)
        .Field("_previousBikeButton", &Screen_Start::_previousBikeButton)
        .Field("_nextBikeButton", &Screen_Start::_nextBikeButton)
        .Field("_priceColor", &Screen_Start::_priceColor)
        .Field("_priceTooHighColor", &Screen_Start::_priceTooHighColor)
        .Field("_fadeOutTime", &Screen_Start::_fadeOutTime);
    type.Method("PlayClicked", &Screen_Start::PlayClicked)
        .Method("StepCarousel", &Screen_Start::StepCarousel)
        .Method("SelectVehicleClicked", &Screen_Start::SelectVehicleClicked)
        .Method("SelectWeaponClicked", &Screen_Start::SelectWeaponClicked)
        .Method("OnSettings", &Screen_Start::OnSettings)
        .Method("OnMissionsClicked", &Screen_Start::OnMissionsClicked)
        .Method("OnAchievementsClicked", &Screen_Start::OnAchievementsClicked)
        .Method("OnLeaderboard", &Screen_Start::OnLeaderboard)
        .Method("OnKuboId", &Screen_Start::OnKuboId)
        .Method("SetBikeSelectArea", &Screen_Start::SetBikeSelectArea);
}

Ref<Screen_Start> Screen_Start::_pInstance() { return Global<Statics>().instance; }
Event<const BikeData&>& Screen_Start::_pOnBikePurchased() { return Global<Statics>().onBikePurchased; }

// Also -1 while the valet has no camera, so callers must be ready for an index that fits no bike.
int Screen_Start::_pCurrentVehicleSelectionIndex() const {
    const auto valet = OrrinValet::_pInstance();
    return valet && valet->_camera ? valet->_camera->_pCurrentPos() : -1;
}

bool Screen_Start::IsSelectedVehicleUnlocked() const {
    return ParkedBikes() && ParkedBikes()->IsVehicleUnlocked(_pCurrentVehicleSelectionIndex());
}

// Publishes the instance and subscribes to equip events, so that a changed slot redraws its
// button. Each slot button gets its own position as its index: a press on the button at 2 calls
// OnModuleUpgradePressed(2).
void Screen_Start::OnRegisterScreen() {
    ScreenBase::OnRegisterScreen();
    Global<Statics>().instance = this;
    Module::_onEquip().Add(this, &Screen_Start::UpdateModulesButton);
    for (int i = 0; i < std::ssize(_modulesButton); i++) {
        _modulesButton[i]->Init(
            i, [this](int index) { OnModuleUpgradePressed(index); }, true);
    }
    SetCanvasScalesToRewardConfiguration(false);
}

void Screen_Start::OnShowScreen() {
    if (const auto sound = SoundFacade::_pInstance()) {
        sound->PlayMusic(GlobalDefines::AUDIOHOOK_MUSIC_MENU, GlobalDefines::AUDIO_FADE_TIME_DEFAULT, false);
    }
    _missionBG->SetActive(false);
    ScreenBase::OnShowScreen();
    Extensions_QXVPTM::Reset(_achiAnim);
    ShowRewardBadge(_achiAnim, _achiNotifications, _achiNotificationLabel);
    UpdateAllModulesButton();
    _canvasGroup->SetAlpha(1);
    _studsCount->SetText(StudsText(Wallet()));
    ShowExperience();

    // The padlock is put at the end of its hiding clip and marked as hidden before the locks are
    // read. If the flag stayed true, UpdatePadlock would take a locked bike's padlock as already
    // shown and return without playing PadlockAppear.
    if (_animPadlock) {
        _animPadlock->StopAll();
        Extensions_QXVPTM::SetToEnd(_animPadlock, "PadlockHide");
    }
    _isPadlockShown = false;
    // Needed although OnLateFrame watches the selection: on a return to the same bike the index
    // has not changed, and nothing else would refresh the lock, the texts and the price.
    if (const auto parked = ParkedBikes()) {
        for (int i = 0; i < std::ssize(parked->_bikes); i++) UpdateBikeLockedState(i);
    }
    ShowBlindBags();

    _hasRewardScreenBeenShown = false;
    // The request is cleared before it is carried out, so showing the screen again does not repeat
    // the login.
    if (GlobalDefines::_pPromptPanel() == GameDefines::ePromptPlayer::LOGIN && GlobalDefines::_autoLogin()) {
        GlobalDefines::_autoLogin() = false;
        OnKuboId();
    }
}

// Leaves the old values in place when there is no ExperienceManager.
void Screen_Start::ShowExperience() {
    const auto experience = ExperienceManager::_pInstance();
    if (!experience) return;
    // The level is counted from 0 but shown from 1, so a stored 4 reads as 5.
    _LevelCount->SetText(ToText(experience->_pCurrentLVL() + 1));
    _xpCount->SetText(FormatText("<#00fcff>XP</color> {0}/{1}", experience->_pOurXpInCurrentLevel(),
                                 experience->_pTotalXpInCurrentLevel()));
    const float progress = experience->_pOurProgressInCurrLevelNormalised();
    // No progress hides the bar, and a little is widened to stay visible: 0.05 is drawn as 0.2 of
    // the background's width, while 0.6 is drawn as 0.6.
    _xpBarFg->Owner()->SetActive(progress > 0);
    _xpBarFg->SetSize(Axis::Horizontal, _xpBarBg->Width() * std::max(progress, ShortestXpBar));
}

// Without an ExperienceManager the count is taken as 0, which hides the ring and resets the
// notification.
void Screen_Start::ShowBlindBags() {
    const auto experience = ExperienceManager::_pInstance();
    const int bags = experience ? experience->_pBlindBagsCount() : 0;
    _bagsCount->SetText(ToText(bags));
    if (_bagsAlphaCount) _bagsAlphaCount->SetText(ToText(bags));
    _blindBag->GetComponent<BlindBagHider>()->DisplayCounter(bags > 0);
    // Inactive children must be included: with no bags the ring's object is switched off, and a
    // plain search could not find it again to switch it back on.
    _blindBag->GetComponentInChildren<RingAnimator>(Inactive::Include)->Owner()->SetActive(bags > 0);
    if (bags <= 0) ResetAnimations(BagClip);
}

// Undoes what StartRide set up. The input and back button blocks are released with the same owner,
// this, that asked for them, and the mission rows are destroyed so that the next ride does not add
// to them.
void Screen_Start::OnExitScreen() {
    ScreenBase::OnExitScreen();
    _doFadeOut = false;
    _canvasGroup->SetAlpha(1);
    RequestDisableInput(false, this);
    BackButtonHandler::BlockBackButton(false, this);
    ClearButtons();
}

// While the valet is running, the play button is disabled and the area that starts the ride is
// hidden, so the selection cannot be acted on before the bike has arrived.
void Screen_Start::OnFrame() {
    ScreenBase::OnFrame();
    const auto valet = OrrinValet::_pInstance();
    if (_buttonPlayCurrent && valet) {
        _buttonPlayCurrent->SetEnabled(!valet->_pIsRunning());
        SetBikeSelectArea(!valet->_pIsRunning());
    }
    ShowBikeChoice();
    ShowBikeOffer();
    // Alpha is tested before it is lowered, so the fade ends one frame after reaching 0. With a
    // step of 0.5 it goes 1 to 0.5, then 0.5 to 0, and the third frame clears _doFadeOut. Input
    // stays blocked until OnExitScreen.
    if (_doFadeOut && _canvasGroup) {
        RequestDisableInput(true, this);
        _doFadeOut = _canvasGroup->Alpha() != 0;
        _canvasGroup->SetAlpha(MoveTowards(_canvasGroup->Alpha(), 0, _fadeOutTime));
    }
}

// The exchange stores the new index and returns the old one, so a move from 0 to 1 is handled once
// and the next frame compares 1 with 1. The cache starts at -1, which makes the first real index
// count as a change.
void Screen_Start::OnLateFrame() {
    const int index = _pCurrentVehicleSelectionIndex();
    if (std::exchange(_cachedVehicleSelectionIndex, index) != index) OnVehicleSelectionChanged();
}

void Screen_Start::OnVehicleSelectionChanged() {
    ShowBikeName();
    UpdatePadlock(IsSelectedVehicleUnlocked());
    UpdateBikeLockedState(_pCurrentVehicleSelectionIndex());
    SetBikeSelectArea(true);
}

// With four bikes last is 3: index 0 allows only the next arrow, 3 only the previous one, and 1 or
// 2 both. At -1 neither can be pressed and the nameplate is hidden.
void Screen_Start::ShowBikeChoice() {
    const auto parked = ParkedBikes();
    const int index = _pCurrentVehicleSelectionIndex();
    const int last = parked ? static_cast<int>(parked->_bikes.size()) - 1 : -1;
    AllowPress(_previousBikeButton, index > 0);
    AllowPress(_nextBikeButton, index >= 0 && index < last);
    const auto valet = OrrinValet::_pInstance();
    Show(_bikeNameplate, valet && !valet->_pIsRunning() && index >= 0);
}

// The texts come from keys built on the bike's id, "Bikes.<id>.Name" and "Bikes.<id>.Tagline", so
// a new bike needs both entries. If the bike is not found, the former name stays.
void Screen_Start::ShowBikeName() {
    BikeData bike;
    if (!FindBike(_pCurrentVehicleSelectionIndex(), bike)) return;
    const std::string key = "Bikes." + bike._pID;
    if (_bikeName) _bikeName->SetText(Localised(key + ".Name"));
    if (_bikeTagline) _bikeTagline->SetText(Localised(key + ".Tagline"));
}

// Plays a clip only when the padlock has to change. It is right already when _isPadlockShown is
// the opposite of isUnlocked; when both are false, the bike is locked but the padlock hidden, so
// the flag turns true and PadlockAppear plays.
void Screen_Start::UpdatePadlock(bool isUnlocked) {
    if (!_animPadlock || _isPadlockShown != isUnlocked) return;
    _isPadlockShown = !isUnlocked;
    _animPadlock->Play(isUnlocked ? "PadlockHide" : "PadlockAppear");
}

// The flash on the material is set for whichever bike is named, but the padlock, the texts and the
// price belong to the selected one, so the method stops early for others.
void Screen_Start::UpdateBikeLockedState(int index) {
    const auto parked = ParkedBikes();
    if (!parked) return;
    const bool isUnlocked = parked->IsVehicleUnlocked(index);
    if (const auto bike = parked->BikeAt(index); bike && bike->_lockedState) {
        bike->_lockedState->OwnMaterial()->SetFloat("_FlashLerp", isUnlocked ? 0 : LockedBikeFlash);
    }
    if (index != _pCurrentVehicleSelectionIndex()) return;

    UpdatePadlock(isUnlocked);
    _goRideText->SetActive(isUnlocked);
    _transPurchaseBikeGO->SetActive(!isUnlocked);
    if (BikeData bike; !isUnlocked && FindBike(index, bike)) _txtPurchaseBikeCost->SetText(StudsText(bike._pCost));
    ShowBikeOffer();
}

// Runs every frame as well as on a change of selection, so the price colour follows the wallet. A
// wallet that holds exactly the cost counts as enough.
void Screen_Start::ShowBikeOffer() {
    BikeData bike;
    const int index = _pCurrentVehicleSelectionIndex();
    const bool isOffered = ParkedBikes() && !ParkedBikes()->IsVehicleUnlocked(index) && FindBike(index, bike);
    // The bike that the carousel brings to a stop takes the place of the one that was there.
    _buyHold.Offer(isOffered ? bike._pID : "");
    if (!isOffered) return;
    const Color price = Wallet() >= bike._pCost ? _priceColor : _priceTooHighColor;
    _txtPurchaseBikeCost->SetColor(price.WithAlpha(_buyHold.Alpha(price.a)));
}

// Listeners of _onStartPressed are told first, even if the press then leads to nothing. A locked
// bike is bought only when _buyHold is not holding, so a press meant for the bike before it does
// not spend studs.
void Screen_Start::PlayClicked() {
    _onStartPressed();
    ResetAnimations(BagClip);
    const int index = _pCurrentVehicleSelectionIndex();
    BikeData bike;
    if (!FindBike(index, bike)) return;
    if (IsSelectedVehicleUnlocked()) {
        StartRide(bike, index);
    } else if (!_buyHold.IsHolding()) {
        BuyBike(bike, index);
    }
}

// Stores the bike's type for the game, brings in the mission rows, starts the fade, and has the
// valet mount the bike and the equipped cards' modifiers baked. The caller must have checked that
// the bike is unlocked.
void Screen_Start::StartRide(const BikeData& bike, int index) {
    GameController::_pInstance()->_currentBike = bike._pType;
    CreateButtonsDefault();
    RequestDisableInput(true, this);  // at once, or a second finger could open a menu over the intro
    // Nor may the back button ask to quit: the ride would start behind the question, and its HUD never show.
    BackButtonHandler::BlockBackButton(true, this);
    _doFadeOut = true;
    _fadeTimer = _fadeOutTime;
    if (const auto valet = OrrinValet::_pInstance()) valet->MountBike();
    ModuleManager::_pInstance()->BakeModifiers();
    GlobalDefines::_promptPanelCounter()++;
    _promptToggle = true;
    ReportRideStart(index);
}

// If the studs cannot be spent it returns before the unlock, and neither the screen nor the
// listeners hear of a purchase. The inner scope ends the batch before the labels are refreshed and
// the event is raised.
void Screen_Start::BuyBike(const BikeData& bike, int index) {
    Log::Info(FormatText("[ScreenStart] Vehicle '{0}' is locked", index));
    {
        // The price and the bike are written together, so that a game that ends now keeps both or neither.
        const KeyValueStore::Batch purchase;
        if (!StudsManager::_pInstance()->SpendStuds(bike._pCost)) return;
        ParkedBikes()->UnlockVehicle(index, true);
    }
    _studsCount->SetText(StudsText(Wallet()));
    // Called by hand, because the index is the same after a purchase and OnLateFrame would see no
    // change.
    OnVehicleSelectionChanged();
    _pOnBikePurchased()(bike);
}

// Each row starts its animation one offset later than the row before: the first at 0, the second
// at one offset, the third at two. Rows are added to the grid without emptying it, which is left
// to ClearButtons.
void Screen_Start::CreateButtonsDefault() {
    _missionBG->SetActive(true);
    float delay = 0;
    for (const auto mission : ActiveMissions()) {
        const auto button = NewMissionButton(_missionButtonPrefab, _missionsGrid);
        button->_pBackgroundPanelMode(MissionButton::EBackgroundPanelMode::HUD);
        button->Init(mission, true, delay);
        delay += MissionButton::ANIMATE_IN_TIME_OFFSET__MISSIONS;
    }
}

void Screen_Start::ClearButtons() { Extensions::DestroyChildren(_missionsGrid); }

// The swipe is passed as an angle: 0 for a negative direction, Pi otherwise.
void Screen_Start::StepCarousel(int direction) {
    PlayClick();
    if (const auto valet = OrrinValet::_pInstance()) valet->_camera->OnSwipe(direction < 0 ? 0 : Pi);
}

void Screen_Start::SelectVehicleClicked() { Follow("VehicleSelect"); }
void Screen_Start::SelectWeaponClicked() { Follow("WeaponSelect"); }
void Screen_Start::OnSettings() { ClickAndFollow("NeonSettings"); }
void Screen_Start::OnMissionsClicked() { ClickAndFollow("Missions"); }
void Screen_Start::OnAchievementsClicked() { ClickAndFollow("Achievements"); }
void Screen_Start::OnLeaderboard() { Follow("Leaderboard"); }

// The slot is stored before the upgrade screen is opened, because Screen_Upgrade reads it as it is
// shown.
void Screen_Start::OnModuleUpgradePressed(int index) {
    _selectedSlot = index;
    Follow("Upgrade");
    if (AdvancedFtueController::IsIn(AdvancedFtueController::FtueState::EQUIP_ITEM)) {
        Report("FTUE2.0_5", {{"CardSelectOpen", true}});
    }
}

void Screen_Start::OnKuboId() {
    Log::Info("Login Request");
    Report("KuboLifePressed");
    if (_blindBagcontroller) _blindBagcontroller->DoReset();
    _hasRewardScreenBeenShown = true;
}

// Does nothing while the screen is hidden; OnShowScreen brings the slots up to date later. The
// slot must be a valid position, as at throws for others.
void Screen_Start::UpdateModulesButton(int slot) {
    if (Owner()->IsActiveInHierarchy()) _modulesButton.at(slot)->UpdateStatus();
}

void Screen_Start::UpdateAllModulesButton() {
    for (int i = 0; i < std::ssize(_modulesButton); i++) UpdateModulesButton(i);
}

void Screen_Start::SetBikeSelectArea(bool isActive) { Show(_bikeToStartButton, isActive); }

// The flag changes the portrait value alone; landscape gets the same value either way.
void Screen_Start::SetCanvasScalesToRewardConfiguration(bool rewardConfig) {
    _matchWidthOrHeightLandscape = 0.93f;
    _matchWidthOrHeightPortrait = rewardConfig ? 1 : 0.45f;
}

// Resets the named clip and hides the effect that goes with it. Called when a press on play ends
// the notification, and when there are no bags.
void Screen_Start::ResetAnimations(const std::string& animToReset) {
    Extensions_QXVPTM::Reset(_NotiAnim, animToReset);
    Show(_blindBagFX, false);
}
