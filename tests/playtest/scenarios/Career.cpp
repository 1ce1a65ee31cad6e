#include <fmt/core.h>

#include <filesystem>
#include <map>
#include <set>

#include "actors/bike/ActorLogicBike.h"
#include "actors/framework/ActorDataBase.h"
#include "actors/weapons/Weapon.h"
#include "playtest/Analytics.h"
#include "playtest/Driver.h"
#include "playtest/Garage.h"
#include "playtest/Pilot.h"
#include "playtest/Pupil.h"
#include "playtest/Referee.h"
#include "playtest/Scenarios.h"
#include "playtest/Screens.h"
#include "playtest/SetUp.h"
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
constexpr int MaxBagsForADuplicate = 60;
constexpr int StudsForBags = 200'000;
// Damage, in health points.
constexpr float PlainSword = 40, SharperSword = 10, Burn = 5;

/// What a ride showed of the player's strength.
struct Strength {
    float health = 0;
    int stars = 0;
    // What the enemies lost of their health, one frame and one enemy at a time: the damage applied, two blows in a
    // frame as their sum.
    std::set<float> blows;
    std::set<float> wounds;  // those that left the enemy alive
};

int Wallet() { return StudsManager::_pInstance()->_studs; }
ExperienceManager& Experience() { return *ExperienceManager::_pInstance(); }
AchievementsData& Statistics() { return *AchievementsFacade::_pInstance()->_data; }
ModuleManager& Cards() { return *ModuleManager::_pInstance(); }

bool IsRiding() {
    const auto ride = GameController::_pInstance();
    return ride && ride->Player && ride->Distance > 1 && IsShowing("Screen_HUD");
}

/// The health of each enemy on the road.
std::map<int, float> EnemyHealth() {
    std::map<int, float> health;
    for (const auto& [id, actor] : ActorDataBase::_pActorDict()) {
        if (actor.As<ActorLogicBike>() && !actor->_pIsPlayer() && actor->_pIsAlive()) health[id] = actor->_pHealth();
    }
    return health;
}

void AddLosses(const std::map<int, float>& before, const std::map<int, float>& after, Strength& strength) {
    for (const auto& [id, health] : before) {
        const auto found = after.find(id);
        const bool isAlive = found != after.end();
        const float lost = std::round((health - (isAlive ? found->second : 0)) * 100) / 100;
        if (lost <= 0) continue;
        strength.blows.insert(lost);
        if (isAlive) strength.wounds.insert(lost);
    }
}

/// Fights for a while, and then lets the city win.
Strength Ride(Driver& driver) {
    driver.WaitUntil("the ride", IsRiding);
    const Ref<ActorLogicBike> player = GameController::FindPlayer();
    Strength strength{player->_pHealth(), player->GetAmmoForWeapon(GameDefines::eWeaponType::STAR), {}, {}};
    Pilot pilot;
    std::map<int, float> health = EnemyHealth();
    const double end = driver.GameSeconds() + SecondsOfFighting;
    driver.WaitUntil(
        "the results",
        [&] {
            if (driver.GameSeconds() < end || !player || !player->_pIsAlive()) pilot.Update();
            AddLosses(health, EnemyHealth(), strength);
            health = EnemyHealth();
            return IsShowing("Screen_Results");
        },
        900);
    return strength;
}

/// Rides, checks that studs, experience and missions are settled exactly once, and goes on to the leaderboard.
Strength RideAndSettle(Driver& driver) {
    const int studs = Wallet(), experience = Experience()._pTotalXp(), missions = Statistics()._missonCompelted;
    // The results replace the completed missions as soon as they pay for them.
    const std::vector<Ref<AMission>> ridden = MissionManager::_pInstance()->_activeMissions;
    const Strength strength = Ride(driver);
    const auto ride = GameController::_pInstance();
    int due = ride->_pStudsCollectedThisRun() + ToInt(ride->Distance * StudsPerMetre);
    int completed = 0;
    for (const Ref<AMission> mission : ridden) {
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

void ExpectPlainSword(const Strength& plain) {
    Expect(plain.wounds.contains(PlainSword) && !plain.blows.contains(PlainSword + SharperSword),
           "the plain sword does its plain damage");
}

/// The slots that a player has at the third level: the one always open, and the first to open.
constexpr int OpenSlot = 3, FirstSlot = 0;

/// Health and a sharper sword, once from the start screen and once from a retry.
void RideWithArmourAndWhetstone(Driver& driver, const Strength& plain) {
    EquipCard(driver, "SteelPlating", OpenSlot);
    EquipCard(driver, "Whetstone", FirstSlot);
    for (const char* button : {"Ride", "Retry"}) {
        TapWidget(driver, button);
        const Strength strength = RideAndSettle(driver);
        const std::string when = fmt::format(" after '{}'", button);
        Expect(strength.health == plain.health + 15, "more health" + when);
        Expect(strength.wounds.contains(PlainSword + SharperSword) && !strength.wounds.contains(PlainSword),
               "a sharper sword" + when);
    }
    ReturnToMenu(driver);
}

/// More stars, and a sword that sets enemies burning.
void RideWithStarsAndEmbers(Driver& driver, const Strength& plain) {
    EquipCard(driver, "StarPouch", OpenSlot);
    EquipCard(driver, "EmberBlade", FirstSlot);
    TapWidget(driver, "Ride");
    const Strength strength = RideAndSettle(driver);
    Expect(strength.health == plain.health, "the plain health once the armour is taken off");
    Expect(strength.stars == plain.stars + 2, "more stars");
    Expect(strength.wounds.contains(Burn), "burning enemies");
    ReturnToMenu(driver);
}

/// The first bags give the cards that the catalogue puts first; later ones give duplicates too.
void WinTheFirstCards(Driver& driver) {
    TapWidget(driver, "Bags");
    for (const char* card : {"SteelPlating", "Whetstone", "StarPouch", "EmberBlade"}) WinCard(driver, card, 1);
    TapWidget(driver, "Header/Back");
    AwaitScreen(driver, "Screen_Start");
}

int TearUntilADuplicate(Driver& driver) {
    TapWidget(driver, "Bags");
    int bags = 1;
    for (; TearABag(driver); ++bags) {
        if (bags == MaxBagsForADuplicate) throw Stuck(fmt::format("{} bags without a duplicate", bags));
    }
    TapWidget(driver, "Header/Back");
    AwaitScreen(driver, "Screen_Start");
    return bags;
}

/// Cards, levels or studs from earlier play would change what the checks measure, and the set-up would overwrite the
/// wallet: so the profile must be new.
void RefuseAPlayedProfile(const Driver& driver) {
    const std::filesystem::path& profile = driver.Options().profile;
    if (std::filesystem::exists(profile) && !std::filesystem::is_empty(profile)) {
        throw Stuck("career plays a new profile, and " + profile.string() +
                    " is not empty: give an empty --profile, or none");
    }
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
    for (const Ref<Module> card : Cards()._equippedModules) text += ", " + (card ? card->Name() : "no card");
    return text;
}

}  // namespace

void PlayCareer(Driver& driver) {
    RefuseAPlayedProfile(driver);
    Pupil pupil(driver, Pupil::Device::Desktop);
    pupil.Launch([] {
        SetUp::PastTheTutorial();
        SetUp::FullWallet(StudsForBags);
    });
    AwaitScreen(driver, "Screen_Start");
    TapWidget(driver, "Ride");
    const Strength plain = RideAndSettle(driver);
    ExpectPlainSword(plain);
    ReturnToMenu(driver);
    QuitARide(driver);

    const int levels = Experience()._pCurrentLVL();
    Expect(Experience()._pBlindBagsCount() == levels, "a bag for each level");
    WinTheFirstCards(driver);
    RideWithArmourAndWhetstone(driver, plain);
    RideWithStarsAndEmbers(driver, plain);

    Expect(Statistics()._missonCompelted > 0 && Statistics()._totalKills > 0, "missions and kills");
    Expect(std::abs(Statistics()._totalDistance / driver.Results().distance - 1) < 0.1, "the distance is counted");
    Expect(Experience()._pCurrentLVL() >= levels + 2, "three more rides give two more levels");
    const int duplicateAfter = TearUntilADuplicate(driver);
    const Refereed& refereed = RefereedSoFar();
    fmt::print("a duplicate after {} bags; {} sword hits, {} health pickups while hurt and {} stars thrown checked\n",
               duplicateAfter, refereed.swordHits, refereed.healthPickups, refereed.starsThrown);
    Expect(refereed.swordHits > 0 && refereed.healthPickups > 0 && refereed.starsThrown > 0,
           "sword hits, health picked up and stars thrown, to check their effect");

    ExpectRideRecords(driver.Results().ridesSeen);

    const std::string standing = Standing();
    fmt::print("{}\n", standing);
    pupil.Launch();
    AwaitScreen(driver, "Screen_Start");
    Expect(Standing() == standing, "the same after a restart, not " + Standing());
}
