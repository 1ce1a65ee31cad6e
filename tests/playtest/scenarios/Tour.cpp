#include "core/defines/GlobalDefines.h"
#include "engine/storage/KeyValueStore.h"
#include "flow/FlowFacade.h"
#include "playtest/Driver.h"
#include "playtest/Pupil.h"
#include "playtest/Scenarios.h"
#include "playtest/Screens.h"
#include "ui/screens/ScreenFacade.h"

using namespace engine;

namespace {

Ref<ScreenFacade> Manager() { return Facades<ScreenFacade>::Instance(); }

/// Presses a button of the garage, and looks at where it leads.
void Enter(Driver& driver, const std::string& button, const std::string& screen) {
    TapWidget(driver, button);
    LookAt(driver, screen);
}

void Leave(Driver& driver, const std::string& button = "Header/Back") {
    TapWidget(driver, button);
    AwaitScreen(driver, "Screen_Start");
}

void VisitTheGarage(Driver& driver) {
    LookAt(driver, "Screen_Start");
    Enter(driver, "Slot3", "Screen_SlotLocked");
    Leave(driver, "Close");

    Enter(driver, "Bags", "Screen_BlindBag");
    TapWidget(driver, "Buy");
    LookAt(driver, "Screen_BlindBag");
    TapWidget(driver, "Open");
    driver.Wait(1.5);
    LookAt(driver, "Screen_BlindBag");
    Enter(driver, "Slot4", "Screen_Upgrade");
    TapWidget(driver, "Equip");
    LookAt(driver, "Screen_Upgrade");
    TapWidget(driver, "Header/Back");
    Leave(driver);

    Enter(driver, "Missions", "Screen_Missions");
    Enter(driver, "Swap", "Screen_Missions");
    Leave(driver);
    Enter(driver, "Achievements", "Screen_Achievements");
    Leave(driver);
    Enter(driver, "Leaderboard", "Screen_Leaderboard");
    Leave(driver);
    Enter(driver, "Settings", "ScreenNeonSettings");
    Enter(driver, "Credits", "Screen_Credits");
    TapWidget(driver, "Header/Back");
    Leave(driver);
}

void VisitARide(Driver& driver) {
    Enter(driver, "Ride", "Screen_HUD");
    Enter(driver, "Pause", "Screen_Pause");
    TapWidget(driver, "Continue");
    driver.WaitUntil(
        "the end of the ride", [] { return IsShowing("Screen_Results"); }, 600);
    driver.Wait(8);
    LookAt(driver, "Screen_Results");
    TapWidget(driver, "Next");
    Enter(driver, "Retry", "Screen_LoadingToGame");
    TapWidget(driver, "Pause");
    Leave(driver, "Quit");
}

/// No link of the chart leads to these in a new player's game.
void VisitTheRest(Driver& driver) {
    GameDefines::GlobalDefines::_pPromptPanel(GameDefines::ePromptPlayer::STARS);
    for (const auto screen : Manager()->RegisteredScreens()) {
        if (!screen || driver.Results().screens.contains(screen->_pScreenName()) || screen->Owner()->IsActive())
            continue;
        const std::string name = screen->_pScreenName();
        Manager()->ManualShowScreen(screen);
        driver.Wait(0.4);
        driver.Shot(name);
        if (screen && screen->_pIsShowing()) Manager()->ManualExitScreen(screen);
        Facades<FlowFacade>::Instance()->CurrentLocation("StartScreen");  // some lead on by themselves
    }
}

}  // namespace

void PlayTour(Driver& driver) {
    Pupil pupil(driver, Pupil::Device::Phone);
    pupil.Launch();
    pupil.Enrol();
    AwaitScreen(driver, "Screen_HUD");

    Pupil regular(driver, Pupil::Device::Desktop);
    regular.Launch([] {
        Pupil::PassTheTutorial();
        KeyValueStore::SetInt("STUDS", 5000);
    });
    VisitTheGarage(driver);
    VisitARide(driver);
    VisitTheRest(driver);
}
