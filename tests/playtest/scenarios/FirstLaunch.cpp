#include "engine/scene/Time.h"
#include "playtest/Driver.h"
#include "playtest/Pupil.h"
#include "playtest/Scenarios.h"
#include "playtest/Screens.h"
#include "ride/ControllerGameFeatures.h"
#include "ride/GameController.h"

using namespace engine;

namespace {

float Distance() { return GameController::_pInstance()->Distance; }

void PauseAndContinue(Driver& driver) {
    TapWidget(driver, "Pause");
    const float distance = Distance();
    LookAt(driver, "Screen_Pause");
    Expect(Distance() - distance < 2, "the ride stands still while paused");
    TapWidget(driver, "Buttons/Steering");
    driver.Shot("pause-steering");
    TapWidget(driver, "Close");
    TapWidget(driver, "Continue");
    driver.Wait(1);
    Expect(Distance() - distance > 10, "the ride goes on after the pause");
}

/// Rides straight on without fighting, which the city does not forgive.
void RideToTheEnd(Driver& driver) {
    driver.WaitUntil(
        "the end of the ride", [] { return IsShowing("Screen_Results"); }, 600);
    driver.Results().rides++;
    driver.Results().distance += Distance();
    AwaitScreen(driver, "Screen_Results");
}

}  // namespace

void PlayFirstLaunch(Driver& driver) {
    Pupil pupil(driver, Pupil::Device::Phone);
    pupil.Launch();
    pupil.Enrol();
    AwaitScreen(driver, "Screen_HUD");
    pupil.LearnUntil(eStateFtue::DONE);
    driver.Wait(12);
    driver.Shot("ride");
    PauseAndContinue(driver);
    RideToTheEnd(driver);
    driver.Wait(8);
    driver.Shot("results");
    TapWidget(driver, "Next");
    LookAt(driver, "Screen_Leaderboard");

    TapWidget(driver, "Retry");
    LookAt(driver, "Screen_LoadingToGame");
    AwaitScreen(driver, "Screen_HUD");
    RideToTheEnd(driver);
    driver.Tap(ScreenPoint(0.5f, 0.5f));
    TapWidget(driver, "Next");
    TapWidget(driver, "AfterRide/Menu");
    LookAt(driver, "Screen_Start");
    TapWidget(driver, "Leaderboard");
    LookAt(driver, "Screen_Leaderboard");
    TapWidget(driver, "Done");
    TapWidget(driver, "Next");
    driver.Wait(2);
    driver.Shot("locked");
    TapWidget(driver, "Previous");
    driver.Wait(2);
    TapWidget(driver, "Ride");
    driver.Wait(1.2);
    driver.Shot("intro");
}

void PlayTutorialResume(Driver& driver) {
    Pupil pupil(driver, Pupil::Device::Desktop);
    pupil.Launch();
    pupil.Enrol();
    AwaitScreen(driver, "Screen_HUD");
    const int attackers = ControllerGameFeatures::_pMaxEngagingAi();

    for (const eStateFtue state : EnumValues<eStateFtue>()) {
        if (state == eStateFtue::DONE) break;
        pupil.LearnUntil(state);
        driver.Wait(1);
        pupil.Launch();
        AwaitScreen(driver, "Screen_HUD");
        Expect(ControllerFtue::_pFtueActive(), "the tutorial resumes after quitting in " + EnumName(state));
    }
    pupil.LearnUntil(eStateFtue::DONE);
    Expect(ControllerGameFeatures::_pMaxEngagingAi() == attackers, "the game proper has its usual number of attackers");
    driver.Wait(3);
    driver.Shot("ride");

    pupil.Launch();
    AwaitScreen(driver, "Screen_Start");
}
