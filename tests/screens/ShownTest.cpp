/*
 * Puts the game in a known state, opens a screen and compares the figures read from it with those
 * worked out from that state. ReadScreen turns what ShownFigures() lists for a screen into a map
 * from meaning to text. Row and Merged build the expected map for missions with the same keys, so
 * most screens are matched whole and a surplus figure fails as a missing one does. A Read is a
 * snapshot, so the tests read again after a change, once the screen has had steps or a reopening
 * to take it up.
 */
#include "actors/weapons/Weapon.h"
#include "core/defines/GlobalDefines.h"
#include "engine/base/Text.h"
#include "engine/scene/Time.h"
#include "playtest/Shown.h"
#include "progression/cards/ModuleManager.h"
#include "progression/experience/ExperienceManager.h"
#include "progression/missions/AMission.h"
#include "progression/missions/MissionManager.h"
#include "ride/controllers/ControllerSpecialMove.h"
#include "screens/ScreensFixture.h"
#include "screens/SpendHold.h"
#include "screens/results/Leaderboard.h"

using namespace engine;
using testing::Pair;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

// Each screen with a known state: every figure that it shows read out as a player sees it, and held against the game
// by the bots' referee as well.
class ShownTest : public ScreensFixture {
protected:
    using Read = std::map<std::string, std::string>;

    /// By what each stands for: the plain text of each label, the filled share of each bar.
    static Read ReadScreen(const std::string& screen) {
        Read read;
        for (const Figure& figure : ShownFigures()) {
            if (figure.screen != screen) continue;
            // A disagreement is noted without ending the read, so one run names the wrong figures
            // together.
            EXPECT_TRUE(Agrees(figure)) << figure.what << " shows '" << figure.shown << "' for '" << figure.meant
                                        << "'";
            // A share keeps its text, such as "0.400", where labels go through Plain first. Two
            // figures with the same meaning on one screen would leave just the later one.
            read[figure.what] = figure.isShare ? figure.shown : Plain(figure.shown);
        }
        return read;
    }
    static Ref<ModuleManager> Cards() { return ModuleManager::_pInstance(); }
    static Ref<Module> Card(std::string_view name) {
        // The name must be that of a known module: for any other, find gives the end of the list,
        // which may not be dereferenced.
        return *std::ranges::find(Cards()->_allModules, name, &Module::_id);
    }
    static std::vector<Ref<AMission>> Missions() { return MissionManager::_pInstance()->_activeMissions; }
    static std::string Name(Ref<AMission> mission) { return "mission '" + mission->Owner()->Name() + "'"; }
    /// A mission's row as it reads once its bar has come to that share, which shows in the completed look when full.
    static Read Row(Ref<AMission> mission, float share) {
        const std::string name = Name(mission);
        Read row{{name + "'s description", Plain(mission->_pDescription())},
                 {name + "'s reward", ToText(mission->_pStudReward())},
                 {name + "'s look", share < 1 ? "inprogress" : "complete"}};
        // A full mission has no count and no bar in its row. Half of a target of 5 is 2.5, which
        // the cast cuts to "2/5", while the bar still reads "0.500".
        if (share < 1) {
            row[name + "'s count"] =
                ToText(static_cast<int>(mission->_targetValue * share)) + "/" + ToText(mission->_targetValue);
            row[name + "'s bar, by its count"] = row[name + "'s bar"] = fmt::format("{:.3f}", share);
        }
        return row;
    }
    /// Leaves the wallet holding that much.
    static void FillWallet(int studs) { StudsManager::_pInstance()->RewardStuds(studs - Wallet(), false); }
    static Read Merged(std::initializer_list<Read> parts) {
        Read all;
        for (const Read& part : parts) all.insert(part.begin(), part.end());
        return all;
    }
};

TEST_F(ShownTest, TheHudShowsTheRideAsItStands) {
    // The wallet starts at 3500 so that the ride's own count can be told from it: the HUD must
    // read 12, not 3512.
    StartRide(3500);
    KeyValueStore::SetFloat(GameDefines::GlobalDefines::SAVE_KEY_DISTANCE, 5000);  // the best is not this ride's
    // With a card that widens the special bar, whose share is then of the wider bar.
    Card("FusionCore")->Unlock();
    Card("FusionCore")->Equip(0);
    Cards()->BakeModifiers();
    Time::SetScale(0);  // so that nothing moves while the figures are set
    Step();
    const auto player = GameController::FindPlayer();
    player->_pHealth(player->_pHealthMax() * 0.4f);
    player->DeltaAmmoForWeapon(GameDefines::eWeaponType::STAR,
                               3 - player->GetAmmoForWeapon(GameDefines::eWeaponType::STAR));
    // The bar takes a change, not a value: with a maximum of 200 and 80 in it, 50 - 80 gives -30
    // and leaves a quarter. The maximum is read after the card's modifiers are baked in.
    ControllerSpecialMove::_pBarValueChange(ControllerSpecialMove::_pBarValueMax() / 4 -
                                            ControllerSpecialMove::_pBarValue());
    StudsManager::_pInstance()->RewardStuds(12, true);
    // Shown as "1234m": the fraction is cut off, not rounded.
    Game()->Distance = 1234.9f;
    Step();
    EXPECT_THAT(
        ReadScreen("Screen_HUD"),
        UnorderedElementsAre(Pair("the distance ridden", "1234m"), Pair("studs collected in the ride", "12"),
                             Pair("the player's health", "0.400"), Pair("the energy for the special attack", "0.250"),
                             Pair("stars in the pouch", "3")));
    Time::SetScale(1);
}

TEST_F(ShownTest, TheHudsToastShowsTheMissionAsItStoodWhenItMoved) {
    StartRide();
    Time::SetScale(0);
    const auto mission = Missions()[1];
    mission->_pProgress(0.5f);
    Step(2);
    Read read = ReadScreen("Screen_HUD");
    // The toast shares the HUD with the ride's own figures, so those are dropped before the map is
    // matched whole.
    std::erase_if(read, [](const auto& figure) { return !figure.first.starts_with("mission"); });
    // Its bar is as its count has it; it has no look of its own.
    Read row = Row(mission, 0.5f);
    row.erase(Name(mission) + "'s bar");
    row.erase(Name(mission) + "'s look");
    EXPECT_THAT(read, UnorderedElementsAreArray(row));
    Time::SetScale(1);
}

TEST_F(ShownTest, TheResultsCountUpToTheRideAndItsMissions) {
    StartRide(1000);
    StudsManager::_pInstance()->RewardStuds(10, true);
    const auto missions = Missions();
    missions[0]->_pProgress(0.5f);
    missions[2]->_pProgress(1);
    // missions[0] stands at half and adds nothing; of the three missions only the finished one
    // pays.
    const int award = 10 + 6 + missions[2]->_pStudReward();
    Game()->Distance = 130.7f;
    Game()->OnDeathSqauenceFinished();
    ASSERT_EQ(Location(), "Results");

    // While it counts, the wallet counts up with the award.
    for (int second = 0; second < 3; ++second) {
        StepSeconds(1);
        const Read read = ReadScreen("Screen_Results");
        // No step lies between the two readings, so they belong to the same moment of the count.
        const int earned = std::stoi(TextOf("Earned/Value"));
        // at() throws once the wallet has stopped counting, so the count also has to last through
        // the third reading.
        EXPECT_EQ(read.at("the wallet, counting up with the award"), ToText(1000 + earned));
    }
    // The tap ends the counting: two steps later the totals are expected, and the wallet has gone
    // from its counting name to "the wallet".
    Input::InjectTap({5, 300});
    Step(2);
    EXPECT_THAT(ReadScreen("Screen_Results"),
                UnorderedElementsAreArray(Merged({{{"the studs that the ride paid", ToText(award)},
                                                   {"the distance ridden", "130m"},
                                                   {"the wallet", ToText(1000 + award)}},
                                                  Row(missions[0], 0.5f),
                                                  Row(missions[1], 0),
                                                  Row(missions[2], 1)})));
}

TEST_F(ShownTest, TheGarageShowsTheWalletTheLevelTheBagsTheCardsAndThePrice) {
    OpenGarage(100000);
    const auto experience = ExperienceManager::_pInstance();
    // The half below is an integer division, so the expected bar needs an even size: 200 gives 100
    // and "0.500", but 5 would give 2 and "0.400".
    const int levelSize = experience->GetTotalExpInLevel(1);
    const Ref<Module> card = Card("SteelPlating");
    card->Unlock();
    card->LevelUp();
    card->LevelUp();
    // Slots count from 0 here and from 1 on the screen, so this is the card in slot 4.
    card->Equip(3);
    // Set after the work on the card, so that 1234 is left whatever that cost.
    FillWallet(1234);
    // A bar with little in it is drawn at a fifth, and an empty one not at all.
    for (const auto& [xp, bar] : {std::pair(levelSize / 2, fmt::format("{:.3f}", 0.5f)), {1, "0.200"}, {0, "hidden"}}) {
        SCOPED_TRACE(xp);
        // Levels count from 0 here and from 1 on the screen, which therefore shows 2.
        experience->_pCurrentLVL(1);
        // GainXp takes a difference, which may be negative: with 100 in the level and 1 wanted it
        // is -99.
        experience->GainXp(xp - experience->_pOurXpInCurrentLevel());
        experience->_pBlindBagsCount(2);
        Tap("Missions");  // the garage reads its figures as it comes up
        Press(Key::Escape);
        ASSERT_TRUE(Reaches("StartScreen"));
        Step(2);
        EXPECT_THAT(ReadScreen("Screen_Start"),
                    UnorderedElementsAre(
                        Pair("the wallet", "1234"), Pair("the bags to open", "2"), Pair("the player's level", "2"),
                        Pair("the experience in the level", fmt::format("xp{}/{}", xp, levelSize)),
                        Pair("the experience bar", bar), Pair("the level of the card in slot 1", ""),
                        Pair("the level of the card in slot 2", ""), Pair("the level of the card in slot 3", ""),
                        Pair("the level of the card in slot 4", "2")));
    }

    // A locked bike shows its price, and the wallet what is left once it is bought.
    Tap("Next");
    ASSERT_TRUE(StepUntil([] { return IsVisible("Purchase"); }, 3));
    StepSeconds(SpendHold::HOLD_TIME);  // a press as the offer comes spends nothing
    Read read = ReadScreen("Screen_Start");
    ASSERT_TRUE(read.contains("the price of the bike"));
    const int price = std::stoi(read.at("the price of the bike"));
    EXPECT_EQ(price, 1500);
    FillWallet(price + 7);
    Tap("Ride");
    read = ReadScreen("Screen_Start");
    EXPECT_EQ(read.at("the wallet"), "7");
    EXPECT_FALSE(read.contains("the price of the bike"));
}

TEST_F(ShownTest, TheMissionsShowTheirProgressAndTheTimeUntilASwap) {
    OpenGarage();
    const auto missions = Missions();
    missions[0]->_pProgress(0.5f);
    missions[1]->_pProgress(0.25f);
    Tap("Missions");
    StepSeconds(1);
    EXPECT_THAT(
        ReadScreen("Screen_Missions"),
        UnorderedElementsAreArray(Merged({Row(missions[0], 0.5f), Row(missions[1], 0.25f), Row(missions[2], 0)})));

    Tap("Swap");
    Tap("SwapQuestion/Panel/Body/Answers/Yes");  // the mission's progress goes with it
    // Shown as "02:00"; cutting off the fraction would give "01:59".
    MissionManager::_pInstance()->_adTimer = 119.6f;
    Step(2);
    const auto swapped = Missions();
    Read read = ReadScreen("Screen_Missions");
    // operator[] adds an empty text when the figure is missing, so that case fails the comparison
    // and does not throw.
    EXPECT_EQ(read["the time until a mission may be swapped"], "02:00");
    read.erase("the time until a mission may be swapped");
    // The rows are worked out from the new list and its own progress, since the mission that came
    // in was not known beforehand.
    EXPECT_THAT(read, UnorderedElementsAreArray(
                          Merged({Row(swapped[0], swapped[0]->_pProgress()), Row(swapped[1], swapped[1]->_pProgress()),
                                  Row(swapped[2], swapped[2]->_pProgress())})));
    // The mission at a quarter has to outlast the swap, in whichever place it now stands.
    EXPECT_THAT(swapped, testing::Contains(missions[1]));
}

TEST_F(ShownTest, TheUpgradeShowsEachCardAtItsLevelAndThePriceOfTheNext) {
    OpenGarage(100000);
    const Ref<Module> card = Card("SteelPlating");
    card->Unlock();
    card->LevelUp();
    card->LevelUp();
    card->Equip(3);
    FillWallet(5000);
    Tap("Slot4");
    StepSeconds(1);
    // Read before the card is levelled up: afterwards the same call gives the price of the level
    // after.
    const int price = card->_pCostToLVLUp();
    Read read = ReadScreen("Screen_Upgrade");
    EXPECT_EQ(read.at("the wallet"), "5000");
    EXPECT_EQ(read.at("card 'SteelPlating''s level"), "2");
    EXPECT_EQ(read.at("card 'SteelPlating''s name"), "steelplating");
    // Matched as Plain gives it, without spaces. At level 2 the card adds 25, and the next level
    // brings 5 more.
    EXPECT_EQ(read.at("card 'SteelPlating''s description"), "+25→+30maximumhealth.");
    EXPECT_EQ(read.at("the price of the next level of card 'SteelPlating'"), ToText(price));
    EXPECT_EQ(read.at("the level of the card in slot 4"), "2");

    // Levelled up here, the card and the wallet show the next level at once.
    Tap("Card");
    read = ReadScreen("Screen_Upgrade");
    EXPECT_EQ(read.at("the wallet"), ToText(5000 - price));
    EXPECT_EQ(read.at("card 'SteelPlating''s level"), "3");
    EXPECT_EQ(read.at("card 'SteelPlating''s description"), "+30→+35maximumhealth.");
    EXPECT_EQ(read.at("the level of the card in slot 4"), "3");
    // Every card of the carousel, at its own level.
    for (const Ref<Module> each : Cards()->_allModules) {
        // Cards that the test did not touch are checked too, so a label stuck on another card's
        // level shows up.
        EXPECT_EQ(read.at("card '" + each->_id + "''s level"), ToText(each->_pCurrentLVL())) << each->_id;
        EXPECT_TRUE(read.contains("card '" + each->_id + "''s description")) << each->_id;
    }
}

TEST_F(ShownTest, TheLeaderboardRanksThePlayerAmongRoundedDistances) {
    OpenGarage();
    KeyValueStore::SetFloat(GameDefines::GlobalDefines::SAVE_KEY_DISTANCE, 6000);
    // The board that came with the game makes way for one spawned with known entries.
    DestroyNow(LeaderboardFacade::_pInstance());
    // Ten entries and the player make eleven for ten rows, so Jo drops off. 9999.5 rounds up to
    // 10000 and 12345.4 down to 12345; 6000 falls between Bo and Cy, hence rank 3.
    Spawn(R"({"components": {"LeaderboardFacade": {"_leaderboardEntries": [["Ace", 12345.4], ["Bo", 9999.5],
        ["Cy", 5000], ["Di", 800], ["Ed", 700], ["Flo", 600], ["Gus", 500], ["Hal", 400], ["Ivy", 300], ["Jo", 200]]}}})");
    Tap("Leaderboard");
    StepSeconds(1);
    Read expected{
        {"the player's row's rank", "3."}, {"the player's row's name", "you"}, {"the player's row's distance", "6000"}};
    const std::vector<std::pair<std::string, std::string>> rows{
        {"ace", "12345"}, {"bo", "10000"}, {"you", "6000"}, {"cy", "5000"}, {"di", "800"},
        {"ed", "700"},    {"flo", "600"},  {"gus", "500"},  {"hal", "400"}, {"ivy", "300"}};
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string row = fmt::format("row {}", i + 1);
        expected[row + "'s rank"] = fmt::format("{}.", i + 1);
        expected[row + "'s name"] = rows[i].first;
        expected[row + "'s distance"] = rows[i].second;
    }
    EXPECT_THAT(ReadScreen("Screen_Leaderboard"), UnorderedElementsAreArray(expected));
}
