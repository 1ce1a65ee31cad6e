/*
 * Checks how experience turns into levels and blind bags, how bags are bought, and what is read
 * back from the store. The manager takes its level needs from its component data, the price from
 * the flow state and the studs from the wallet.
 */
#include "flow/FlowController.h"
#include "progression/ProgressionTest.h"
#include "progression/experience/ExperienceManager.h"
#include "support/StoreFaults.h"

using namespace engine;

namespace {

class ExperienceTest : public ProgressionTest {
protected:
    static ExperienceManager& Experience() { return *ExperienceManager::_pInstance(); }
};

TEST_F(ExperienceTest, ALevelIsLeftOnlyWithMoreThanItNeedsAndEachGivesABag) {
    Spawn(R"({"components": {"ExperienceManager": {"_startingLvls": [100, 0], "_standardLvl": 50}}})");
    // Exactly 100 fills the first level without leaving it. The next 61 make 161: the first level
    // takes 100, the one written as 0 takes 1, the standard one takes 50, and 10 are left in level
    // 3.
    Experience().GainXp(100);
    EXPECT_EQ(Experience()._pCurrentLVL(), 0);
    Experience().GainXp(61);
    EXPECT_EQ(Stored("ExpSave"), R"({"_totalXp":161,"_currentLvl":3,"_expInThisLvl":10,"_blindBags":3})");
}

TEST_F(ExperienceTest, ABagIsBoughtOnlyWhenTheWalletCoversThePriceOfTheAgeBand) {
    const auto flow = Add<FlowController>();
    Wallet().RewardStuds(1200, false);
    flow->ChangeFlowState(FlowController::EFlowState::Adv);
    EXPECT_FALSE(Experience().BuyABlindBag());
    flow->ChangeFlowState(FlowController::EFlowState::Mid);
    EXPECT_TRUE(Experience().BuyABlindBag());
    RestartGame();
    // The price in this band is 1000, so 200 remain. The refused purchase before it took nothing.
    EXPECT_EQ(Wallet()._studs, 200);
    EXPECT_EQ(Experience()._pBlindBagsCount(), 1);
}

TEST_F(ExperienceTest, ABagAndItsPriceAreSavedInOneTransaction) {
    Add<FlowController>()->ChangeFlowState(FlowController::EFlowState::Mid);
    Wallet().RewardStuds(1200, false);
    // Counted after the reward, so that its own commit is left out.
    const int before = CommittedTransactions(DataFolder() / "store.db");
    ASSERT_TRUE(Experience().BuyABlindBag());
    EXPECT_EQ(CommittedTransactions(DataFolder() / "store.db") - before, 1);
}

TEST_F(ExperienceTest, DamagedMembersAreDefaultedOneByOne) {
    RestartWith("ExpSave", R"({"_totalXp":"x","_currentLvl":1,"_expInThisLvl":2000000000,"_blindBags":-2})");
    // Gains nothing, but makes the manager write its record. The huge amount is cut to the 600
    // that level 1 needs, which is not more than it needs, so the level stays.
    Experience().GainXp(0);
    EXPECT_EQ(Stored("ExpSave"), R"({"_totalXp":0,"_currentLvl":1,"_expInThisLvl":600,"_blindBags":0})");
}

}  // namespace
