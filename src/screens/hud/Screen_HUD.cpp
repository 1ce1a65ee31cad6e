/*
 * Joins the ride to its on-screen controls and gauges. Button handlers leave flags behind, which
 * the ReadWant methods hand over and clear, while OnFrame polls health, stars, energy and
 * distance. Studs, missions, target locks, gyro changes and the end of the ride arrive as events,
 * subscribed in OnShowScreen and removed in OnExitScreen. OnPlayerInputSet brings the controls and
 * gauges to their starting state once a bike exists, and does nothing before that. The energy
 * bar's pulse and swipe hint hang on one switch, _pEnergyBarIndicating, which acts only when its
 * value changes.
 */
#include "screens/hud/Screen_HUD.h"

#include "actors/bike/ActorLogicBike.h"
#include "actors/input/GyroSteering.h"
#include "actors/input/InputUser.h"
#include "actors/weapons/Weapon.h"
#include "core/defines/GlobalDefines.h"
#include "core/extensions/AnimationExtensions.h"
#include "engine/base/Global.h"
#include "engine/base/Text.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Text.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/reflection/Type.h"
#include "engine/render/Camera.h"
#include "engine/storage/KeyValueStore.h"
#include "presentation/haptics/HapticManager.h"
#include "progression/missions/MissionManager.h"
#include "progression/widgets/MissionButton.h"
#include "ride/GameController.h"
#include "ride/cameras/ControllerCamera.h"
#include "ride/controllers/ControllerSpecialMove.h"
#include "ride/controllers/TargetMarker.h"
#include "screens/ScreenActions.h"
#include "screens/hud/Screen_Ftue.h"
#include "ui/screens/ScreenFacade.h"
#include "ui/widgets/AnimSwapSprite.h"
#include "ui/widgets/UIBarController.h"
#include "ui/widgets/UIBulletController.h"

using namespace engine;
using namespace ScreenActions;
using GameDefines::GlobalDefines;

namespace {

constexpr int LitIcon = 0;
constexpr int DimmedIcon = 2;
constexpr float ToastSeconds = 3;
constexpr float SwipeHintSeconds = 8;
// Must stay equal to the name under which Describe registers the method, since the delayed call is
// made by this string.
constexpr const char* SwipeHintCall = "DisableEnergyBarSwipeHint";

// Null when there is no player, and also when the player's input module is not an InputUser, so
// callers test the result.
InputUser* PlayerInput() {
    const auto player = GameController::FindPlayer();
    return player ? dynamic_cast<InputUser*>(player->_pUserInput().get()) : nullptr;
}

// The target must exist, be alive and have its marker in use; the button's look and its press both
// go by this one test.
bool CanThrowAtTarget() {
    const auto marker = TargetMarker::_pInstance();
    return marker && marker->_pTarget() && marker->_pTarget()->_pIsAlive() && marker->_pInUse();
}

}  // namespace

void Screen_HUD::Describe(Type<Screen_HUD>& type) {
    type.Base<ScreenBase>()
        .Field("_controlsRoot", &Screen_HUD::_controlsRoot)
        .Field("_distanceLabel", &Screen_HUD::_distanceLabel)
        .Field("_studDisplayLabel", &Screen_HUD::_studDisplayLabel)
        .Field("_studDisplayActivateAnim", &Screen_HUD::_studDisplayActivateAnim)
        .Field("_missionToastPrefab", &Screen_HUD::_missionToastPrefab)
        .Field("_missionToastContainer_Landscape", &Screen_HUD::_missionToastContainer_Landscape)
        .Field("_energyBarPulse", &Screen_HUD::_energyBarPulse)
        .Field("_canvasGrpTargetBtn", &Screen_HUD::_canvasGrpTargetBtn)
        .Field("_energyBar", &Screen_HUD::_energyBar)
        .Field("_healthBar", &Screen_HUD::_healthBar)
        .Field("_bulletController", &Screen_HUD::_bulletController)
        .Field("_animFireButton", &Screen_HUD::_animFireButton)
        .Field("_swapSprite", &Screen_HUD::_swapSprite);
    type.Method("OnLeftDown", &Screen_HUD::OnLeftDown)
        .Method("OnLeftUp", &Screen_HUD::OnLeftUp)
        .Method("OnRightDown", &Screen_HUD::OnRightDown)
        .Method("OnRightUp", &Screen_HUD::OnRightUp)
        .Method("OnKatana", &Screen_HUD::OnKatana)
        .Method("OnShuriken", &Screen_HUD::OnShuriken)
        .Method("OnSpecial", &Screen_HUD::OnSpecial)
        .Method("OnTargetPressed", &Screen_HUD::OnTargetPressed)
        .Method("OnPause", &Screen_HUD::OnPause)
        .Method("ToggleGyro", &Screen_HUD::ToggleGyro)
        .Method("DisableEnergyBarSwipeHint", &Screen_HUD::DisableEnergyBarSwipeHint);
}

// Refers to the HUD that woke last, as OnWake overwrites the shared reference.
Ref<Screen_HUD> Screen_HUD::_pInstance() { return Global<Ref<Screen_HUD>>(); }

void Screen_HUD::OnWake() {
    ScreenBase::OnWake();
    Global<Ref<Screen_HUD>>() = this;
    // Fetched before the indicator is switched off below, because hiding the swipe hint does
    // nothing without it.
    _ftueScreenController = GetComponent<Screen_Ftue>();
    // The setter ignores a value that is already set. Starting from true makes the call with false
    // run its hiding branch, so the pulse and the hint begin hidden.
    _energyBarIndicating = true;
    _pEnergyBarIndicating(false);
}

void Screen_HUD::OnShowScreen() {
    ScreenBase::OnShowScreen();
    GlobalDefines::_stopWatch().Reset();
    GlobalDefines::_stopWatch().Start();

    MissionManager::_onMissionComplete().Add(this, &Screen_HUD::OnMissionCompleted);
    MissionManager::_onMissionProgressMilestone().Add(this, &Screen_HUD::OnMissionProgressMilestone);
    // Without a game the three ride subscriptions are skipped and the rest of the screen still
    // works. Each Add in this method has its RemoveAll in OnExitScreen; a new one needs the same,
    // or the event would go on calling this screen after it has closed.
    if (const auto game = GameController::_pInstance()) {
        game->sm._onStateChanged.Add(this, [](const GameController::State*, const GameController::State* to) {
            if (to->_id != GameController::EState::Results) return;
            GlobalDefines::_stopWatch().Stop();
            Follow("Results");
        });
        game->onTimeAwarded.Add(this, &Screen_HUD::OnTimeAwarded);
        game->_onStudsCollected.Add(this, &Screen_HUD::OnStudCollected);
    }
    TargetMarker::_OnTargetLock().Add(this, &Screen_HUD::OnTargetAcquired);
    GyroSteering::_pOnGyroUpdated().Add(this, &Screen_HUD::GyroUpdated);
    Application::OnPauseChanged().Add(this, [this](bool isPaused) { OnWindowLeft(isPaused); });
    // Focus is inverted so that both events mean the same to OnWindowLeft: true for having left.
    // Once an overlay is showing, a further event is ignored there.
    Application::OnFocusChanged().Add(this, [this](bool hasFocus) { OnWindowLeft(!hasFocus); });

    // The bars are measured even before there is a bike, because the intro shows them too.
    SetupBars();
    OnPlayerInputSet();
    CreateMissionButton();
    if (_ftueScreenController) _ftueScreenController->OnShowScreen();
}

void Screen_HUD::OnExitScreen() {
    // Comes first to cancel a pending swipe hint call and hide the pulse.
    _pEnergyBarIndicating(false);
    ScreenBase::OnExitScreen();
    // The field is emptied as the toast goes, so that neither CreateMissionButton nor
    // OnStudCollected meets a destroyed toast later.
    if (_missionToast) Destroy(std::exchange(_missionToast, nullptr)->Owner());

    MissionManager::_onMissionComplete().RemoveAll(this);
    MissionManager::_onMissionProgressMilestone().RemoveAll(this);
    if (const auto game = GameController::_pInstance()) {
        game->sm._onStateChanged.RemoveAll(this);
        game->onTimeAwarded.RemoveAll(this);
        game->_onStudsCollected.RemoveAll(this);
    }
    TargetMarker::_OnTargetLock().RemoveAll(this);
    GyroSteering::_pOnGyroUpdated().RemoveAll(this);
    Application::OnPauseChanged().RemoveAll(this);
    Application::OnFocusChanged().RemoveAll(this);
    if (_ftueScreenController) _ftueScreenController->OnExitScreen();
}

void Screen_HUD::OnFrame() {
    ScreenBase::OnFrame();
    if (const auto player = GameController::FindPlayer()) {
        // The mask covers the part that is missing: health of 0.75 gives 0.25, and full health
        // gives 0. Without a player the health and star gauges keep their last values.
        _healthBar->SetMaskValue(1 - player->_pHealthNormalised());
        _bulletController->SetCurrentValue(player->GetAmmoForWeapon(GameDefines::eWeaponType::STAR));
    }
    const auto game = GameController::_pInstance();
    _distanceLabel->SetText(FormatText(Localised(DISTANCE_KEY), game ? ToInt(game->Distance) : 0));
    _energyBar->SetMaskValue(1 - ControllerSpecialMove::_pSpecialBarValueNormalised());
    UpdateTargetButton();
}

// Clears held directions as well as unread presses, so that nothing touched earlier steers or
// fires for a bike that has just received its input.
void Screen_HUD::ResetInputs() {
    _isHoldingDownLeft = _isHoldingDownRight = false;
    _hasPressedMelee = _hasPressedRanged = _hasPressedSpecial = false;
}

void Screen_HUD::OnTargetPressed() {
    if (!CanThrowAtTarget()) return;
    // The animation plays only for the press that raises the flag. Further taps before
    // ReadWantRanged clears it give the haptic tick alone.
    if (!std::exchange(_hasPressedRanged, true)) _animFireButton->Play();
    HapticManager::DoHaptic(eHapticType::SELECTION);
}

void Screen_HUD::OnPause() { ClickAndFollow("Pause"); }

void Screen_HUD::OnWindowLeft(bool isLeft) {
    // As a phone pauses the ride when the player leaves the game, so that nothing hits the bike meanwhile. The pause
    // and what it opens are overlays over this screen.
    if (isLeft && !_pIsOverlayShowing()) Follow("Pause");
}

// Flips the choice kept on the player's input, whereas GyroUpdated overwrites it from the
// gyroscope's state: gyro on hides the touch controls. Both then apply it through
// UpdateControlsOnScreen.
void Screen_HUD::ToggleGyro() {
    if (InputUser* input = PlayerInput()) input->_pControlsOnScreen(!input->_pControlsOnScreen());
    UpdateControlsOnScreen();
}

void Screen_HUD::GyroUpdated() {
    if (InputUser* input = PlayerInput()) input->_pControlsOnScreen(!Input::IsGyroscopeEnabled());
    UpdateControlsOnScreen();
}

void Screen_HUD::UpdateControlsOnScreen() {
    if (const InputUser* input = PlayerInput()) _controlsRoot->SetActive(input->_pControlsOnScreen());
}

void Screen_HUD::OnPlayerInputSet() {
    if (!GameController::FindPlayer()) return;
    GyroUpdated();
    ResetInputs();
    // A mask of 0 shows a full bar; OnFrame replaces both values with the real ones.
    _healthBar->SetMaskValue(0);
    _energyBar->SetMaskValue(0);
    _studDisplayLabel->SetText(ToText(GameController::_pInstance()->_pStudsCollectedThisRun()));
    if (_studDisplayActivateAnim) Extensions_QXVPTM::Reset(_studDisplayActivateAnim);
}

void Screen_HUD::SetupBars() {
    if (_healthBar) _healthBar->Setup();
    if (_energyBar) _energyBar->Setup();
}

// The counter belongs to the UI camera and the studs to the ride camera, so the point passes
// through viewport coordinates, which the two share: a counter at 0.9 of the width lands at 0.9 of
// the ride camera's view. The result holds for the current camera position only.
Vector3 Screen_HUD::GetWorldStudFloatDestination() const {
    const auto uiCamera = Facades<ScreenFacade>::Instance()->_pMainUICamera();
    const Vector3 point = uiCamera->WorldToViewportPoint(_studDisplayActivateAnim->Owner()->Position());
    return ControllerCamera::_pCamera()->ViewportToWorldPoint(point);
}

void Screen_HUD::UpdateTargetButton() {
    const auto marker = TargetMarker::_pInstance();
    if (!_canvasGrpTargetBtn || !marker || !marker->_pTarget()) return;
    // The alpha doubles as the button's state: exactly 1 is lit, 0.5 is dimmed. Comparing it with
    // CanThrowAtTarget limits the sprite and animation changes to the frames where the answer
    // differs.
    const bool isLit = _canvasGrpTargetBtn->Alpha() == 1;
    if (CanThrowAtTarget() == isLit) return;
    if (isLit) {
        _canvasGrpTargetBtn->SetAlpha(0.5f);
        _swapSprite->SwapeSprite(DimmedIcon);
    } else {
        Extensions_QXVPTM::Reset(_animFireButton);
        OnTargetAcquired();
    }
}

// Lights the button without testing the throw. If the new target cannot be thrown at,
// UpdateTargetButton dims it again on a following frame.
void Screen_HUD::OnTargetAcquired() {
    if (!_canvasGrpTargetBtn || !TargetMarker::_pInstance()) return;
    _canvasGrpTargetBtn->SetAlpha(1);
    _swapSprite->SwapeSprite(LitIcon);
}

void Screen_HUD::CreateMissionButton() {
    // At most one toast exists: a mission that reports while another's toast is still up replaces
    // it.
    if (_missionToast) Destroy(_missionToast->Owner());
    _missionToast = NewMissionButton(_missionToastPrefab, _missionToastContainer_Landscape);
    _missionToast->_pBackgroundPanelMode(MissionButton::EBackgroundPanelMode::HUD);
    _missionToast->ResetAnimateIn();
}

void Screen_HUD::MissionToastPopup(Ref<AMission> mission) {
    CreateMissionButton();
    if (_studDisplayActivateAnim) Extensions_QXVPTM::SetToEnd(_studDisplayActivateAnim);
    _missionToast->Init(mission, true, 0);
    _missionToast->AnimateOut(ToastSeconds);
}

void Screen_HUD::OnStudCollected(int) {
    const bool isCovered = Screen::Width() > Screen::Height() && _missionToast && _missionToast->_pIsShowing();
    // In landscape a showing toast holds back the counter. Nothing is lost, because the label is
    // set from the run's total and not by adding: with 10 shown and 3 studs collected meanwhile,
    // the next single stud shows 14.
    if (isCovered) return;
    _studDisplayLabel->SetText(ToText(GameController::_pInstance()->_pStudsCollectedThisRun()));
    if (_studDisplayActivateAnim) Extensions::RewindAndPlay(_studDisplayActivateAnim);
}

void Screen_HUD::_pEnergyBarIndicating(bool value) {
    // Repeated calls with the same value end here, so one spell of indicating counts once and
    // starts the pulse once.
    if (std::exchange(_energyBarIndicating, value) == value) return;
    if (!value) {
        SetEnergyBarSwipeHintVisible(false);
        _energyBarPulse->Owner()->SetActive(false);
        // A call left pending would cut the next hint short: switched off after 5 seconds and on
        // again at 6, the hint would vanish at 8 instead of 14.
        CancelInvoke(SwipeHintCall);
        return;
    }

    const int timesSeen = _pTimesEverSeenSpecialHint();
    // With a count of 0 the hint has no timer and stays until indicating is switched off. Later it
    // returns for 8 seconds, and only when the special move has gone unused for over 300 seconds.
    // After 120 seconds, for example, the bar just pulses.
    if (timesSeen == 0) {
        SetEnergyBarSwipeHintVisible(true);
    } else if (ControllerSpecialMove::_pTimeSinceSpecialLastUsed() > TIME_SINCE_LAST_SPECIAL_USE_TO_SHOW_HINT) {
        SetEnergyBarSwipeHintVisible(true);
        Invoke(SwipeHintCall, SwipeHintSeconds);
    }
    _energyBarPulse->Owner()->SetActive(true);
    Extensions_QXVPTM::Reset(_energyBarPulse);
    _energyBarPulse->Play();
    // Counts each time the bar starts indicating, whether or not the hint was shown with it.
    _pTimesEverSeenSpecialHint(timesSeen + 1);
}

int Screen_HUD::_pTimesEverSeenSpecialHint() const {
    return KeyValueStore::GetInt(PLAYER_PREFS_KEY__TIMES_SEEN_SPECIAL_HINT);
}

void Screen_HUD::_pTimesEverSeenSpecialHint(int value) {
    KeyValueStore::SetInt(PLAYER_PREFS_KEY__TIMES_SEEN_SPECIAL_HINT, value);
}

void Screen_HUD::SetEnergyBarSwipeHintVisible(bool isVisible) {
    // Without the Screen_Ftue component there is no arrow or swipe to show, and the bar only
    // pulses.
    if (!_ftueScreenController) return;
    Show(_ftueScreenController->_energyHighlightArrow, isVisible);
    Show(_ftueScreenController->_swipeTouch, isVisible);
}
