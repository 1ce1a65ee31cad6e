/*
 * Opens the game's screens and reads the numbers written on them, to check that a figure looks the
 * same wherever it stands. One test compares the goals of missions and achievements with the text
 * of their full bars. The other follows the wallet and the prices from the garage to the pause of
 * a ride, closing a screen with Escape before it taps the button for the next.
 */
#include <regex>

#include "engine/base/Text.h"
#include "progression/achievements/AchievementsChain.h"
#include "progression/achievements/AchievementsFacade.h"
#include "progression/cards/ModuleManager.h"
#include "progression/missions/MissionManager.h"
#include "progression/widgets/AchievementButton.h"
#include "screens/ScreensFixture.h"

using namespace engine;
using testing::MatchesRegex;

/// A figure of one kind is written one way wherever the player meets it.
using NumbersTest = ScreensFixture;

TEST_F(NumbersTest, EachGoalIsWrittenInItsDescriptionAsItsBarCountsIt) {
    OpenGarage();
    std::vector<std::pair<std::string, std::string>> goals;  // the description, and the bar once full
    for (const Ref<AMission> mission : MissionManager::_pInstance()->_allMissions)
        goals.emplace_back(mission->_pDescription(), mission->GetCompletionStatus(1));
    for (const Ref<AchievementsChain> chain : AchievementsFacade::_pInstance()->_chains) {
        for (const Ref<AAchievement> achievement : chain->_achievements)
            goals.emplace_back(achievement->_pDescription(), achievement->GetCompletionStatus(1));
    }
    ASSERT_GT(goals.size(), 20u);
    for (const auto& [description, full] : goals) {
        // A full bar such as "50/50" leaves "50". Without a slash, find gives npos and npos + 1
        // wraps to 0, so the whole text becomes the goal.
        const std::string goal = full.substr(full.find('/') + 1);
        // The goal may touch no digit, comma or point, so 100 is not found inside 1,100 or 100.5.
        EXPECT_TRUE(std::regex_search(description, std::regex("(^|[^0-9,.])" + goal + "([^0-9,.]|$)")))
            << '"' << description << "\" over a bar of " << full;
    }
}

TEST_F(NumbersTest, TheWalletAndEveryPriceAreGroupedByThousandsOnEveryScreen) {
    // At least one comma is demanded: 12,345 matches and 950 does not, so an amount checked with
    // this must reach 1,000.
    const auto grouped = MatchesRegex("[1-9][0-9]?[0-9]?(,[0-9][0-9][0-9])+");
    OpenGarage(12345);
    EXPECT_EQ(TextOf("Wallet/Amount"), "12,345") << "garage";
    Tap("Next");
    StepSeconds(2);
    EXPECT_THAT(TextOf("Purchase/Price"), grouped) << "a bike";
    Tap("Previous");
    StepSeconds(2);

    Tap("Bags");
    EXPECT_EQ(TextOf("Wallet/Amount"), "12,345") << "bags";
    EXPECT_THAT(TextOf("Buy/Price"), grouped) << "a bag";
    Press(Key::Escape);

    Tap("Achievements");
    EXPECT_EQ(TextOf("Wallet/Amount"), "12,345") << "achievements";
    const auto rows = Widget("Content")->GetComponentsInChildren<AchievementButton>();
    // A reward below 1,000 has no comma to look for.
    const auto rich = std::ranges::find_if(rows, [](auto row) { return row->_pAchievement()->_reward >= 1000; });
    ASSERT_NE(rich, rows.end());
    EXPECT_THAT((*rich)->Owner()->FindDescendant("Amount")->GetComponent<Text>()->GetText(), grouped) << "a reward";
    Press(Key::Escape);

    const Ref<Module> card = ModuleManager::_pInstance()->_allModules.back();
    card->Unlock();
    Tap("Slot4");
    EXPECT_EQ(TextOf("Wallet/Amount"), "12,345") << "upgrade";
    Tap("Equip");
    while (card->_pCostToLVLUp() < 1000) Tap("Card");
    EXPECT_THAT(TextOf("LevelUp/Price"), grouped) << "a level";
    // The level-ups have spent part of the 12,345, so the text is compared with the balance of
    // this moment.
    EXPECT_EQ(TextOf("Wallet/Amount"), ToText(Wallet(), "n0")) << "upgrade, once paid";
    Press(Key::Escape);

    Tap("Ride");
    ASSERT_TRUE(Reaches("Game"));
    StepSeconds(0.5f);
    Press(Key::Escape);
    EXPECT_EQ(TextOf("Wallet/Amount"), ToText(Wallet(), "n0")) << "pause";
}
