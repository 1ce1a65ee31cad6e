#include <fmt/core.h>

#include <set>

#include "actors/bike/ActorLogicBike.h"
#include "actors/weapons/Weapon.h"
#include "engine/assets/Resources.h"
#include "playtest/Driver.h"
#include "playtest/Pilot.h"
#include "playtest/Pupil.h"
#include "playtest/Scenarios.h"
#include "playtest/Screens.h"
#include "playtest/Tally.h"
#include "progression/achievements/AchievementsFacade.h"
#include "progression/cards/ModuleManager.h"
#include "progression/experience/ExperienceManager.h"
#include "progression/missions/MissionManager.h"
#include "ride/GameController.h"
#include "ride/studs/StudsManager.h"

using namespace engine;

namespace {

constexpr double SecondsOfFighting = 300;
constexpr float StudsPerMetre = 0.05f;

/// What a ride showed of the player's strength.
struct Strength {
    float health = 0;
    int stars = 0;
    // The amounts that enemies were hurt by. Two in one frame also count as their sum: a star of 35 and a burn of 5
    // make the 40 of a plain sword.
    std::set<float> blows;
    std::set<float> wounds;  // the single blows that did not kill
};

int Wallet() { return StudsManager::_pInstance()->_studs; }
ExperienceManager& Experience() { return *ExperienceManager::_pInstance(); }
AchievementsData& Statistics() { return *AchievementsFacade::_pInstance()->_data; }
Ref<Module> Card(const std::string& name) { return Resources::Load<Module>("cards/" + name); }

bool IsRiding() {
    const auto ride = GameController::_pInstance();
    return ride && ride->Player && ride->Distance > 1 && IsShowing("Screen_HUD");
}

/// Fights for a while, and then lets the city win.
Strength Ride(Driver& driver) {
    driver.WaitUntil("the ride", IsRiding);
    const Ref<ActorLogicBike> player = GameController::FindPlayer();
    Strength strength{player->_pHealth(), player->GetAmmoForWeapon(GameDefines::eWeaponType::STAR), {}, {}};
    const Object listener;
    ActorLogicBase::_OnTakeDamageAnyActor().Add(&listener, [&](int, float amount, eAllegiance side) {
        if (side != eAllegiance::ENEMY) return;
        strength.blows.insert(amount);
        strength.wounds.insert(amount);
    });
    Pilot pilot;
    float dealt = Statistics()._totalDamage;
    const double end = driver.GameSeconds() + SecondsOfFighting;
    driver.WaitUntil(
        "the results",
        [&] {
            if (driver.GameSeconds() < end || !player || !player->_pIsAlive()) pilot.Update();
            // A killing blow raises no damage event, but it is counted.
            strength.blows.insert(Statistics()._totalDamage - std::exchange(dealt, Statistics()._totalDamage));
            return IsShowing("Screen_Results");
        },
        900);
    return strength;
}

/// Rides, checks that studs, experience and missions are settled exactly once, and goes on to the leaderboard.
Strength RideAndSettle(Driver& driver) {
    const int studs = Wallet(), experience = Experience()._pTotalXp(), missions = Statistics()._missonCompelted;
    const Strength strength = Ride(driver);
    const auto ride = GameController::_pInstance();
    int due = ride->_pStudsCollectedThisRun() + ToInt(ride->Distance * StudsPerMetre);
    int completed = 0;
    for (const Ref<AMission> mission : MissionManager::_pInstance()->_activeMissions) {
        completed += mission->_pIsCompleted();
        due += mission->_pIsCompleted() ? mission->_pStudReward() : 0;
    }
    fmt::print("{:.0f} m, {} missions, {} studs; level {}\n", ride->Distance, completed, due,
               Experience()._pCurrentLVL() + 1);
    TapWidget(driver, "Next");
    AwaitScreen(driver, "Screen_Leaderboard");
    Expect(Wallet() == studs + due, fmt::format("the ride pays {} studs, not {}", due, Wallet() - studs));
    Expect(Experience()._pTotalXp() == experience + due, "the ride gives as much experience as studs");
    Expect(Statistics()._missonCompelted == missions + completed, "each completed mission is counted once");
    for (const Ref<AMission> mission : MissionManager::_pInstance()->_activeMissions) {
        Expect(!mission->_pIsCompleted(), "completed missions are replaced");
    }
    return strength;
}

void ReturnToMenu(Driver& driver) {
    TapWidget(driver, "AfterRide/Menu");
    AwaitScreen(driver, "Screen_Start");
}

/// Missions that went on recording would log an error at the start of the next ride.
void QuitARide(Driver& driver) {
    TapWidget(driver, "Ride");
    driver.WaitUntil("the ride", IsRiding);
    TapWidget(driver, "Pause");
    TapWidget(driver, "Quit");
    AwaitScreen(driver, "Screen_Start");
}

void RideWithCards(Driver& driver, const Strength& plain) {
    int slot = 0;
    for (const char* name : {"SteelPlating", "Whetstone", "StarPouch", "EmberBlade"}) Card(name)->Equip(slot++);
    const float sword = 40, burn = 5;
    Expect(plain.blows.contains(sword) && !plain.blows.contains(sword + 10), "the plain sword does its plain damage");
    for (const char* button : {"Ride", "Retry"}) {
        TapWidget(driver, button);
        const Strength strength = RideAndSettle(driver);
        const std::string when = fmt::format(" after '{}'", button);
        Expect(strength.health == plain.health + 15, "more health" + when);
        Expect(strength.stars == plain.stars + 2, "more stars" + when);
        Expect(strength.blows.contains(sword + 10) && !strength.wounds.contains(sword), "a sharper sword" + when);
        Expect(strength.blows.contains(burn), "burning enemies" + when);
    }
    ReturnToMenu(driver);
}

void TearBag(Driver& driver) {
    const int bags = Experience()._pBlindBagsCount();
    driver.Shot("bag");
    SwipeAlongBag(driver);
    driver.Wait(2);
    driver.Shot("card");
    Expect(Experience()._pBlindBagsCount() == bags - 1, "tearing uses up one bag");
    driver.Tap(ScreenPoint(0.5f, 0.5f));
    driver.Wait(0.5);
}

void OpenBags(Driver& driver) {
    const auto cards = ModuleManager::_pInstance();
    TapWidget(driver, "Bags");
    AwaitScreen(driver, "Screen_BlindBag");
    const size_t owned = cards->GetUnlockedModules().size();
    const int studs = Wallet();
    for (const Ref<Module> card : cards->_allModules) {
        if (card->_pIsLocked()) cards->_modulesToUnlockFirst = {card};
    }
    TearBag(driver);
    Expect(cards->GetUnlockedModules().size() == owned + 1 && Wallet() == studs, "a new card, and no studs");
    cards->UnlockAllModulesSave();
    TearBag(driver);
    Expect(Wallet() >= studs + 250, "studs for a duplicate");
    driver.Wait(1);
}

/// Everything that must outlast the process.
std::string Standing() {
    std::string text =
        fmt::format("{} studs, {} xp, level {}, {} bags, {} kills, {} rewards waiting", Wallet(),
                    Experience()._pTotalXp(), Experience()._pCurrentLVL() + 1, Experience()._pBlindBagsCount(),
                    Statistics()._totalKills, AchievementsFacade::_pInstance()->_pRewardsToCollectCounter());
    for (const Ref<AMission> mission : MissionManager::_pInstance()->_activeMissions) {
        text += fmt::format(", {} {}", mission->Owner()->Name(), mission->GetCompletionStatus());
    }
    for (const Ref<Module> card : ModuleManager::_pInstance()->_equippedModules) text += ", " + card->Name();
    return text;
}

}  // namespace

void PlayCareer(Driver& driver) {
    Pupil pupil(driver, Pupil::Device::Desktop);
    pupil.Launch(Pupil::PassTheTutorial);
    TallyRides(driver);
    AwaitScreen(driver, "Screen_Start");
    TapWidget(driver, "Ride");
    const Strength plain = RideAndSettle(driver);
    ReturnToMenu(driver);
    QuitARide(driver);
    RideWithCards(driver, plain);

    Expect(Statistics()._missonCompelted > 0 && Statistics()._totalKills > 0, "missions and kills");
    Expect(std::abs(Statistics()._totalDistance / driver.Results().distance - 1) < 0.1, "the distance is counted");
    Expect(Experience()._pBlindBagsCount() == Experience()._pCurrentLVL(), "a bag for each level");
    Expect(Experience()._pBlindBagsCount() >= 2, "three rides give two levels");
    OpenBags(driver);

    const std::string standing = Standing();
    fmt::print("{}\n", standing);
    pupil.Launch();
    AwaitScreen(driver, "Screen_Start");
    Expect(Standing() == standing, "the same after a restart, not " + Standing());
}
