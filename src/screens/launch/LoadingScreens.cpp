/*
 * Carries the player from launch to play. The splash waits for a press and the flow check decides
 * as soon as it is shown; both then leave through Follow. Screen_LoadingToGame stops time when
 * shown and restarts it on exit, so those two calls must pair. Its instance and show time sit in
 * one global record, which its static accessors read.
 */
#include "screens/launch/LoadingScreens.h"

#include "core/defines/GlobalDefines.h"
#include "engine/assets/Resources.h"
#include "engine/base/Global.h"
#include "engine/gui/layout/Layout.h"
#include "engine/platform/Input.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"
#include "progression/missions/MissionManager.h"
#include "progression/widgets/MissionButton.h"
#include "ride/ControllerGameFeatures.h"
#include "ride/tutorial/ControllerFtue.h"
#include "screens/ScreenActions.h"
#include "ui/lists/GridPopulator.h"

using namespace engine;
using namespace ScreenActions;

namespace {

struct LoadingToGameStatics {
    Ref<Screen_LoadingToGame> instance;
    float time = 0;
};

}  // namespace

void Screen_Splash::OnFrame() {
    ScreenBase::OnFrame();
    if (Input::GetMouseButtonDown(0) || Input::GetButtonDown("Submit") || Input::GetKeyDown(Key::Space)) Follow("Play");
}

void SpinnerScreen::Describe(Type<SpinnerScreen>& type) {
    type.Base<ScreenBase>().Field("_spinner", &SpinnerScreen::_spinner).Field("_spinSpeed", &SpinnerScreen::_spinSpeed);
}

void SpinnerScreen::OnFrame() {
    if (!_spinner) return;
    // Unscaled time keeps the spinner turning while the time scale is 0. At a speed of 90, a frame
    // of 0.02 s turns it by -1.8 degrees about z.
    _spinner->SetLocalRotation(_spinner->LocalRotation() *
                               Quaternion::Euler(0, 0, -_spinSpeed * Time::UnscaledDelta()));
}

void Screen_Loading::OnExitScreen() {
    SpinnerScreen::OnExitScreen();
    Destroy(Owner());
    Resources::ReleaseUnused();
}

void Screen_LoadingFlowCheck::OnShowScreen() {
    Screen_Loading::OnShowScreen();
    OpenSlotsOfOlderVersion();
    // Set before the branch, so the age is in place whichever flow follows.
    ControllerGameFeatures::SetAge(GameDefines::GlobalDefines::AGE_MAX);
    ControllerFtue::_pFtueActive() ? LoadFtue() : LoadGame();
}

void Screen_LoadingFlowCheck::LoadFtue() { Follow("Ftue"); }
void Screen_LoadingFlowCheck::LoadGame() { Follow("Play"); }

void Screen_LoadingToGame::Describe(Type<Screen_LoadingToGame>& type) {
    type.Base<ScreenBase>()
        .Field("_missionButtonPrefab", &Screen_LoadingToGame::_missionButtonPrefab)
        .Field("_grid", &Screen_LoadingToGame::_grid)
        .Field("_gridPopulator", &Screen_LoadingToGame::_gridPopulator);
}

Ref<Screen_LoadingToGame> Screen_LoadingToGame::_pInstance() { return Global<LoadingToGameStatics>().instance; }
float Screen_LoadingToGame::_time() { return Global<LoadingToGameStatics>().time; }

void Screen_LoadingToGame::OnWake() {
    ScreenBase::OnWake();
    Global<LoadingToGameStatics>().instance = this;
}

void Screen_LoadingToGame::OnShowScreen() {
    ScreenBase::OnShowScreen();
    Time::SetScale(0);
    // Missions advance before the grid is filled, because both the row count and InitMission read
    // ActiveMissions(); advancing later could leave rows showing outdated missions.
    MissionManager::_pInstance()->AdvanceMissions();
    GridPopulator::populateGridVertically(_grid, _missionButtonPrefab->GetComponent<MissionButton>(),
                                          static_cast<int>(ActiveMissions().size()), 0.5f,
                                          [this](Ref<MissionButton> button, int index) { InitMission(button, index); });
    // Taken from the unscaled clock, since the scale has just been set to 0.
    Global<LoadingToGameStatics>().time = Time::UnscaledNow();
}

// Goes to 1 whatever the scale was before the screen was shown.
void Screen_LoadingToGame::OnExitScreen() { Time::SetScale(1); }

void Screen_LoadingToGame::InitMission(Ref<MissionButton> button, int index) {
    button->Init(ActiveMissions().at(index), true, 0);
}
