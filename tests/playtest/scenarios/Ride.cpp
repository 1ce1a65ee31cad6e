#include "actors/framework/ActorEnums.h"
#include "engine/storage/KeyValueStore.h"
#include "playtest/Driver.h"
#include "playtest/Encounters.h"
#include "playtest/Pilot.h"
#include "playtest/Pupil.h"
#include "playtest/Scenarios.h"
#include "playtest/Screens.h"
#include "playtest/Tally.h"
#include "ride/GameController.h"
#include "ride/selection/ParkedVehiclesController.h"

using namespace engine;

namespace {

constexpr double SecondsBetweenShots = 4;
constexpr double MaxSecondsWithoutRiding = 40;

/// Those that lead on to a ride, from the start screen, the results, the leaderboard or a prompt over them.
constexpr const char* OnwardButtons[] = {"Ride", "Next", "Retry", "Back"};

void ChooseBike(int bay) {
    if (bay == 0) return;
    KeyValueStore::SetInt(ParkedVehiclesController::KEY_SELECTED_BIKE, bay);
    for (const auto type : EnumValues<GameDefines::ePlayerVehicleType>()) {
        ParkedVehiclesController::SetVehicleUnlockedByPlayer(type, true);
    }
    ParkedVehiclesController::SavePlayerUnlockedVehicles();
}

void PressOn(Driver& driver) {
    if (IsShowing("Screen_Splash")) driver.Tap(ScreenPoint(0.5f, 0.5f));
    for (const char* button : OnwardButtons) {
        if (!CanReach(button)) continue;
        driver.Shot(button);
        driver.Tap(PointOf(button));
        break;
    }
    for (int frame = 0; frame < 45 && !IsRiding() && driver.HasTimeLeft(); ++frame) driver.Step();
}

void Ride(Driver& driver) {
    Pilot pilot;
    const double start = driver.GameSeconds();
    for (double nextShot = driver.GameSeconds() + 1; IsRiding() && driver.HasTimeLeft(); driver.Step()) {
        if (!driver.Options().isIdle) pilot.Update();
        if (driver.GameSeconds() < nextShot) continue;
        driver.Shot("ride");
        nextShot += SecondsBetweenShots;
    }
    const auto ride = GameController::_pInstance();
    if (!ride) return;
    fmt::print("{} {} after {:.0f} s and {:.0f} m\n", EnumName(ride->_pCurrentBike()),
               IsRiding() ? "still riding" : "fell", driver.GameSeconds() - start, ride->Distance);
}

}  // namespace

void PlayRide(Driver& driver) {
    driver.Launch([&] {
        Pupil::PassTheTutorial();
        ChooseBike(driver.Options().bike);
    });
    TallyRides(driver);
    RequireEncounters(driver);
    driver.RequireProgress(
        "the distance ridden", [&] { return driver.Results().distance; }, MaxSecondsWithoutRiding);
    while (driver.HasTimeLeft()) IsRiding() ? Ride(driver) : PressOn(driver);
}
