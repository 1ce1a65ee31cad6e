/*
 * Plays a new player's first session through the game's own screens and checks that what it earned
 * outlasts a restart. PlayFirstLaunch chains the helpers, and each starts on the screen where the
 * one before it stopped, so their order matters. The helpers read studs, cards and bikes from the
 * game's managers before and after a tap and compare the two. PlayTutorialResume is a separate
 * scenario, which relaunches in the middle of each tutorial state.
 */
#include "actors/bike/BikeDataDefinitions.h"
#include "engine/platform/Input.h"
#include "playtest/Analytics.h"
#include "playtest/Driver.h"
#include "playtest/Pupil.h"
#include "playtest/Scenarios.h"
#include "playtest/Screens.h"
#include "presentation/sound/SoundFacade.h"
#include "progression/achievements/AchievementsFacade.h"
#include "progression/cards/ModuleManager.h"
#include "ride/ControllerGameFeatures.h"
#include "ride/GameController.h"
#include "ride/selection/ParkedVehiclesController.h"
#include "ride/studs/StudsManager.h"
#include "screens/SpendHold.h"

using namespace engine;

namespace {

float Distance() { return GameController::_pInstance()->Distance; }
int Wallet() { return StudsManager::_pInstance()->_pStuds(); }
// The entry of the last slot, which can be null, so the checks test it before they ask for its
// level or cost.
Ref<Module> EquippedCard() { return ModuleManager::_pInstance()->_equippedModules.back(); }
Ref<ParkedVehiclesController> Garage() { return GameController::_pInstance()->_parkedVehiclesController; }

void PauseAndContinue(Driver& driver) {
    TapWidget(driver, "Pause");
    // Both checks measure from this one reading. If it is 500, the ride must still be below 502
    // after the pause screen has been looked at, and beyond 510 a second after Continue.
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
    AwaitScreen(driver, "Screen_Results");
}

// Starts and ends after the results' Next, where Retry and AfterRide/Menu are offered. The wallet
// is tested after a ride, so there is at least one retry even for a player who is already rich:
// 1999 studs mean another ride, 2000 end the loop.
void RetryUntilRich(Driver& driver) {
    constexpr int StudsForABikeAndACard = 2000;
    do {
        TapWidget(driver, "Retry");
        AwaitScreen(driver, "Screen_HUD");
        RideToTheEnd(driver);
        driver.Tap(ScreenPoint(0.5f, 0.5f));
        TapWidget(driver, "Next");
    } while (Wallet() < StudsForABikeAndACard);
}

void WinEquipAndLevelACard(Driver& driver) {
    TapWidget(driver, "Bags");
    LookAt(driver, "Screen_BlindBag");
    SwipeAlongBag(driver);
    TapWidget(driver, "Slot4");
    AwaitScreen(driver, "Screen_Upgrade");
    TapWidget(driver, "Equip");
    Expect(EquippedCard() && EquippedCard()->_pCostToLVLUp() > 0, "a card equipped, that costs studs to level up");
    // Read before the tap on LevelUp, because afterwards the wallet has paid and the cost would be
    // that of a card already levelled.
    const int studs = Wallet(), cost = EquippedCard()->_pCostToLVLUp();
    driver.Wait(SpendHold::HOLD_TIME);  // LEVEL UP has just taken EQUIP's place
    TapWidget(driver, "LevelUp");
    LookAt(driver, "Screen_Upgrade");
    // Card levels count from zero, so a card levelled once reads 1.
    Expect(EquippedCard()->_pCurrentLVL() == 1, "the card is levelled");
    Expect(Wallet() == studs - cost, fmt::format("the level costs {} studs, not {}", cost, studs - Wallet()));
    // Back twice, from the upgrade screen to the bags and from there to the start screen that
    // BuyTheNextBike awaits.
    TapWidget(driver, "Header/Back");
    TapWidget(driver, "Header/Back");
}

void BuyTheNextBike(Driver& driver) {
    AwaitScreen(driver, "Screen_Start");
    driver.Swipe(ScreenPoint(0.65f, 0.5f), ScreenPoint(0.35f, 0.5f), 0.1);
    driver.Wait(2);
    driver.Shot("locked-bike");
    BikeData bike;
    // Index 1 is the second bike, as indexes count from zero. Its price comes from the game's own
    // data, so the check follows a change of price.
    BikeDataDefinitions::_pInstance()->GetBikeData(Garage()->GetVehicleIdFromIndex(1), bike);
    const int studs = Wallet();
    // On a locked bike this button buys it instead of starting a ride, which is why the start
    // screen is still expected below.
    TapWidget(driver, "Ride");
    Expect(Garage()->IsVehicleUnlocked(1), "the second bike is bought");
    // A price of zero would let the wallet check pass without anything having been paid.
    Expect(bike._pCost > 0 && Wallet() == studs - bike._pCost,
           fmt::format("the bike costs {} studs, not {}", bike._pCost, studs - Wallet()));
    LookAt(driver, "Screen_Start");  // at what is left in the wallet
}

void CollectAnAchievement(Driver& driver) {
    const int studs = Wallet();
    TapWidget(driver, "Achievements");
    TapWidget(driver, "NextReward");
    driver.Wait(5);
    LookAt(driver, "Screen_Achievements");
    TapWidget(driver, "Collect");
    // The size of the reward isn't looked up, so any gain passes.
    Expect(Wallet() > studs, "the achievement pays");
    TapWidget(driver, "Header/Back");
}

// These taps flip the switches, so they leave music and sound off only if both were on before.
// PlayFirstLaunch checks the muted music and the tilt steering after its restart, and
// HearTheSwitches starts from this state.
void ChangeTheSettings(Driver& driver) {
    TapWidget(driver, "Settings");
    TapWidget(driver, "Music");
    TapWidget(driver, "Sound");
    TapWidget(driver, "Choice/Tilt");
    LookAt(driver, "ScreenNeonSettings");
    TapWidget(driver, "Header/Back");
}

/// From the settings left switched off: a button clicks only once the sound is on, and the music plays only once it
/// is on.
void HearTheSwitches(Driver& driver) {
    // Sounds must exceed ten times this, 0.01, so a peak between the two limits fails either kind
    // of check.
    constexpr float Silence = 0.001f;
    const auto wait = [&] { driver.Wait(1.5); };
    // The tap that opens the settings is itself the button press that must make no sound.
    const float off = driver.Loudness([&] { TapWidget(driver, "Settings"); });
    TapWidget(driver, "Sound");
    const float click = driver.Loudness([&] { TapWidget(driver, "Credits"); });
    const float quiet = driver.Loudness(wait);
    // Leaves the credits for the settings, where the Music switch is.
    TapWidget(driver, "Header/Back");
    TapWidget(driver, "Music");
    const float music = driver.Loudness(wait);
    fmt::print("the loudest sample with the sound and music off: {}; a click: {}; between clicks: {}; music: {}\n", off,
               click, quiet, music);
    Expect(off < Silence, fmt::format("silence with the sound and the music switched off, not a peak of {}", off));
    Expect(click > 10 * Silence, fmt::format("a click once the sound is switched on, not a peak of {}", click));
    Expect(quiet < Silence, fmt::format("silence between clicks while the music is off, not a peak of {}", quiet));
    Expect(music > 10 * Silence, fmt::format("music once it is switched on, not a peak of {}", music));
}

/// The first ride is the one that holds the tutorial.
std::vector<std::string> EventsOfTheSession(int rides) {
    std::vector<std::string> events = {"Game_start",         "FTUE_movement", "FTUE_dodge", "FTUE_combat",
                                       "FTUE_ranged_combat", "FTUE_boost",    "Game_end"};
    // Counts from 1 because the list already holds the first ride. Three rides give 7 + 2 × 2 + 2
    // = 13 events.
    for (int ride = 1; ride < rides; ++ride) events.insert(events.end(), {"Game_start", "Game_end"});
    events.insert(events.end(), {"Bike_unlocked", "Achievement_completed"});
    return events;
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
    RetryUntilRich(driver);

    TapWidget(driver, "AfterRide/Menu");
    LookAt(driver, "Screen_Start");
    WinEquipAndLevelACard(driver);
    BuyTheNextBike(driver);
    CollectAnAchievement(driver);
    ChangeTheSettings(driver);
    ExpectAnalytics(EventsOfTheSession(driver.Results().rides));
    ExpectRideRecords(driver.Results().ridesSeen);

    // Taken before the relaunch, to compare with what the new launch loads.
    const int studs = Wallet();
    const int rewards = AchievementsFacade::_pInstance()->_pRewardsToCollectCounter();
    const float best = GameController::_pInstance()->_pHighScore();
    driver.Listen();
    pupil.Launch();
    LookAt(driver, "Screen_Start");
    // The best distance is compared exactly, so saving it must not round it.
    Expect(Wallet() == studs && GameController::_pInstance()->_pHighScore() == best,
           "studs and best distance are kept");
    Expect(EquippedCard() && EquippedCard()->_pCurrentLVL() == 1, "the card is kept");
    Expect(Garage()->IsVehicleUnlocked(1), "the bike is kept");
    // A collected reward that came back would raise this count.
    Expect(AchievementsFacade::_pInstance()->_pRewardsToCollectCounter() == rewards, "the achievement stays collected");
    Expect(SoundFacade::_pInstance()->_pMusicMuted() && Input::IsGyroscopeEnabled(), "the settings are kept");
    // Comes last because it switches on the sound and music whose saved state has just been
    // checked.
    HearTheSwitches(driver);
}

void PlayTutorialResume(Driver& driver) {
    Pupil pupil(driver, Pupil::Device::Desktop);
    pupil.Launch();
    pupil.Enrol();
    AwaitScreen(driver, "Screen_HUD");
    // Read before any lesson is learnt, as the number that must be back once the tutorial is done.
    const int attackers = ControllerGameFeatures::_pMaxEngagingAi();

    for (const eStateFtue state : EnumValues<eStateFtue>()) {
        // A finished tutorial is no longer active, so the check for resuming can't apply to DONE.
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

    // With the tutorial done, a launch leads to the start screen and no longer straight into a
    // ride.
    pupil.Launch();
    AwaitScreen(driver, "Screen_Start");
}
