/*
 * Freezes a ride while the overlay is up and either resumes it or ends it. OnShowScreen saves the
 * mute setting and the time scale before pausing, and OnContinueClicked puts them back. The
 * mission buttons live from one show to the next exit. In the kid flow the advanced panel, with
 * its stud total and missions, is left out.
 */
#include "screens/hud/Screen_Pause.h"

#include "core/defines/GlobalDefines.h"
#include "engine/base/Text.h"
#include "engine/gui/Text.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"
#include "progression/missions/MissionManager.h"
#include "progression/widgets/MissionButton.h"
#include "ride/GameController.h"
#include "ride/controllers/ControllerTime.h"
#include "ride/tutorial/ControllerFtue.h"
#include "screens/ScreenActions.h"
#include "screens/settings/UIGyroController.h"

using namespace engine;
using namespace ScreenActions;
using GameDefines::GlobalDefines;

void Screen_Pause::Describe(Type<Screen_Pause>& type) {
    type.Base<ScreenBase>()
        .Field("_goSettingsMenu", &Screen_Pause::_goSettingsMenu)
        .Field("_exitButton", &Screen_Pause::_exitButton)
        .Field("_layoutAdv", &Screen_Pause::_layoutAdv)
        .Field("_missionButtonPrefab", &Screen_Pause::_missionButtonPrefab)
        .Field("_missionContainers", &Screen_Pause::_missionContainers)
        .Field("_globalStudsLabel", &Screen_Pause::_globalStudsLabel);
    type.Method("OnContinueClicked", &Screen_Pause::OnContinueClicked)
        .Method("OnQuitClicked", &Screen_Pause::OnQuitClicked)
        .Method("OnCredits", &Screen_Pause::OnCredits)
        .Method("OnTerms", &Screen_Pause::OnTerms)
        .Method("OnSettingsButtonPressed", &Screen_Pause::OnSettingsButtonPressed)
        .Method("SetActiveContainer", &Screen_Pause::SetActiveContainer);
}

void Screen_Pause::OnShowScreen() {
    const auto game = GameController::_pInstance();
    // Saves the state only on the step from running to paused. When the screen is shown again
    // during the same pause, the values of the paused game must not replace those of the ride.
    if (game && !game->_pIsPaused()) {
        GlobalDefines::_stopWatch().Stop();
        // A lesson's freeze outlasts the pause; slow motion does not, and its end must not set time running.
        _timeScaleWas = Time::Scale() == 0 ? 0 : 1;
        // Follows the reading of the time scale above, since ending slow motion may change it. A
        // scale of 0.5 is remembered as 1, and a scale of 0 as 0.
        if (const auto time = ControllerTime::_pInstance()) time->StopSlowingTime();
        _prevMute = GlobalDefines::_pIsMute();
        game->_pIsPaused(true);
    }
    Show(_exitButton, !ControllerFtue::_pFtueActive());

    const bool isKid = IsFlowState(FlowController::EFlowState::Kid);
    _matchWidthOrHeightLandscape = 1;
    _matchWidthOrHeightPortrait = isKid ? 0 : 0.5f;
    _layoutAdv->SetActive(!isKid);
    if (!isKid) {
        _globalStudsLabel->SetText(StudsText(Wallet()));
        if (_missionButtons.empty()) CreateMissionButtons();
    }
    // The base comes last here, so that the match values and the panel are already set when it
    // runs.
    ScreenBase::OnShowScreen();
}

void Screen_Pause::CreateMissionButtons() {
    const auto missions = ActiveMissions();
    // The shorter list decides: three missions and two containers give two buttons, and no
    // missions give none.
    for (size_t i = 0; i < std::min(missions.size(), _missionContainers.size()); i++) {
        _missionButtons.push_back(NewMissionButton(_missionButtonPrefab, _missionContainers[i]));
        _missionButtons.back()->Init(missions[i]);
    }
}

void Screen_Pause::OnExitScreen() {
    ScreenBase::OnExitScreen();
    // Leaves the list empty, which is what makes the next OnShowScreen build buttons for the
    // missions active by then.
    for (const auto button : std::exchange(_missionButtons, {})) Destroy(button->Owner());
}

void Screen_Pause::OnContinueClicked() {
    PlayClick();
    GlobalDefines::_pIsMute(_prevMute);
    if (const auto game = GameController::_pInstance()) game->_pIsPaused(false);
    // Set after the pause is lifted, so this scale is the one that stands. Only an active tutorial
    // can get its freeze of 0 back; otherwise time runs at 1.
    Time::SetScale(ControllerFtue::_pFtueActive() ? _timeScaleWas : 1);
    // Starts without a Reset, unlike the HUD's OnShowScreen, which begins the measurement anew.
    GlobalDefines::_stopWatch().Start();
    Follow("Back");
}

void Screen_Pause::OnQuitClicked() {
    PlayClick();
    // The order matters: the missions are cleaned up while the game has not yet quit, and saved
    // after both steps so that the stored state includes what they changed.
    if (const auto missions = MissionManager::_pInstance()) missions->CleanUpPostMission();
    if (const auto game = GameController::_pInstance()) game->QuitGame();
    // A mission completed in this ride pays at the next results, even when the game is closed before them.
    if (const auto missions = MissionManager::_pInstance()) missions->Save();
    StopLoopingSounds();
    Follow("Quit");
}

void Screen_Pause::OnCredits() { Follow("Credits"); }

void Screen_Pause::OnSettingsButtonPressed() {
    PlayClick();
    _goSettingsMenu->SetupAndShow();
}

// 0 hides the advanced panel and any other number shows it, until the next OnShowScreen sets it
// again by the flow.
void Screen_Pause::SetActiveContainer(int mode) { _layoutAdv->SetActive(mode != 0); }
