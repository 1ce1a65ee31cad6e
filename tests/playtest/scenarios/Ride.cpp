#include "actors/framework/ActorEnums.h"
#include "core/blueprints/BlueprintManager.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "playtest/Driver.h"
#include "playtest/Encounters.h"
#include "playtest/Garage.h"
#include "playtest/Pilot.h"
#include "playtest/Referee.h"
#include "playtest/Scenarios.h"
#include "playtest/Screens.h"
#include "playtest/SetUp.h"
#include "playtest/Tally.h"
#include "ride/GameController.h"

using namespace engine;

namespace {

constexpr double SecondsBetweenShots = 4;
constexpr double MaxSecondsWithoutRiding = 40;
// In the first minute the encounters are mild, and a good line may keep clear of every blow.
constexpr double MinSecondsToBeHurt = 120;
// Enough for any bike, and for the bags that win a card.
constexpr int StudsToAim = 5'000'000;
constexpr int MaxBagsForACard = 2000;

/// Those that lead on to a ride, from the start screen, the results, the leaderboard or a prompt over them.
constexpr const char* OnwardButtons[] = {"Ride", "Next", "Retry", "Back"};

bool IsAiming(const PlaytestOptions& options) {
    return !options.bike.empty() || !options.card.empty() || !options.area.empty() || !options.wave.empty();
}

void ExpectBlueprint(const std::string& kind, const std::string& name) {
    if (!name.empty() && !DataBlueprints::BlueprintManager::GetBlueprint(name)) {
        throw Stuck(fmt::format("There is no {} '{}' in the data", kind, name));
    }
}

/// What the log tells of the aim in play: with an area or a wave, where the ride is, what each wave sends and what
/// each rider holds; with a card, its effects at work.
bool TellsOfTheAim(const PlaytestOptions& options, std::string_view message) {
    const bool isEncounter = message.starts_with("Area ") || message.starts_with("Stage ") ||
                             Contains(message, " wave ") || message.ends_with(" hand");
    const bool isEffect = Contains(message, " damage over time") || Contains(message, " is stunned for ");
    return (isEncounter && (!options.area.empty() || !options.wave.empty())) || (isEffect && !options.card.empty());
}

/// Through the garage, as a player with a full wallet would: the bike, then the card.
void Aim(Driver& driver) {
    const PlaytestOptions& options = driver.Options();
    ExpectBlueprint("area", options.area);
    ExpectBlueprint("wave", options.wave);
    Log::OnMessage().Add([&options](const LogEntry& entry) {
        if (entry.type == LogType::Info && TellsOfTheAim(options, entry.message)) fmt::print("{}\n", entry.message);
    });
    AwaitScreen(driver, "Screen_Splash");
    driver.Tap(ScreenPoint(0.5f, 0.5f));
    AwaitScreen(driver, "Screen_Start");
    if (!options.card.empty()) {
        TapWidget(driver, "Bags");
        WinCard(driver, options.card, MaxBagsForACard);
        TapWidget(driver, "Header/Back");
        AwaitScreen(driver, "Screen_Start");
        EquipCard(driver, options.card, 3);
        fmt::print("{} is equipped\n", options.card);
    }
    if (!options.bike.empty()) {
        TakeBike(driver, options.bike);
        fmt::print("{} is chosen in the showroom\n", options.bike);
    }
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
    const PlaytestOptions& options = driver.Options();
    driver.Launch([&] {
        SetUp::PastTheTutorial();
        if (IsAiming(options)) SetUp::FullWallet(StudsToAim);
        SetUp::RidesBeginWith(options.area, options.wave);
    });
    if (IsAiming(options)) Aim(driver);
    driver.RestartTheClock();
    const double start = driver.GameSeconds();
    RequireEncounters(driver);
    driver.RequireProgress(
        "the distance ridden", [&] { return driver.Results().distance; }, MaxSecondsWithoutRiding);
    while (driver.HasTimeLeft()) IsRiding() ? Ride(driver) : PressOn(driver);
    // Enemies that wind up their attacks, as the encounters require, land some of them.
    Expect(driver.GameSeconds() - start < MinSecondsToBeHurt || driver.Results().hitsTaken > 0, "the player is hurt");
    // A blow may land on an enemy still off the screen, who takes no harm; but not every blow.
    const Refereed& refereed = RefereedSoFar();
    Expect(refereed.swordHits < 2 || refereed.harmfulBlows > 0,
           fmt::format("the player's sword to hurt: {} hits, and nobody hurt", refereed.swordHits));
}
