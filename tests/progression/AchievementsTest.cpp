/*
 * Drives the achievements facade through its recorded play data and checks what the damage chain
 * then shows, pays and stores. Damage goes into the data object and frames are stepped before
 * results are read. Restarts in between show what survives in the key-value store.
 */
#include "flow/FlowController.h"
#include "progression/ProgressionTest.h"
#include "progression/achievements/AchievementsFacade.h"

using namespace engine;
using testing::HasSubstr;

namespace {

class AchievementsTest : public ProgressionTest {
protected:
    static AchievementsFacade& Facade() { return *AchievementsFacade::_pInstance(); }
    static AchievementsChain& Damage() { return *Resources::Load<AchievementsChain>("achievements/Damage"); }

    void Deal(float damage) {
        Facade()._data->RegisterPlayerDamage(damage);
        StepSeconds(0.4f);
    }
};

TEST_F(AchievementsTest, StepsCompleteTogetherAndTheChainShowsAWaitingRewardFirst) {
    const auto flow = Add<FlowController>();
    Deal(12000.5f);
    EXPECT_EQ(Facade()._pRewardsToCollectCounter(), 0) << "nothing completes for a kid";
    flow->ChangeFlowState(FlowController::EFlowState::Adv);
    // Adds no damage, but registers once more after the age band has changed. The 12000.5 already
    // recorded then passes the goals of 1000 and 10000 together, and two rewards wait.
    Deal(0);
    EXPECT_EQ(Facade()._pRewardsToCollectCounter(), 2);
    EXPECT_EQ(Damage()._pAchievementToDisplay()->_pDescription(), "Deal 1000 damage");
    EXPECT_EQ(Facade().SortedListClaimableFirst()[1]->Name(), "Damage2");

    // One reward of two is taken, so after the restart the chain shows Damage2, still waiting,
    // while its current step is the third, at index 2. The status drops the half point: 12000 of
    // 60000.
    Damage()._achievements[0]->GetReward();
    RestartGame();
    EXPECT_EQ(Wallet()._studs, 100);
    EXPECT_EQ(Damage()._pAchievementToDisplay()->Name(), "Damage2");
    EXPECT_EQ(Damage()._pcurrentAchievement()->GetCompletionStatus(), "12000/60000");
    EXPECT_THAT(Stored("AchievementsFacade"),
                HasSubstr(R"("Damage":{"_currentPointer":2,"_achievements":{"Damage1":{"_isComplete":true,)"
                          R"("_hasColletedReward":true},"Damage2":{"_isComplete":true,"_hasColletedReward":false})"));
}

TEST_F(AchievementsTest, AChainDoneToItsLastStepHasNoCurrentOneAndShowsItsLast) {
    Add<FlowController>()->ChangeFlowState(FlowController::EFlowState::Adv);
    Deal(250000);
    EXPECT_FALSE(Damage()._pcurrentAchievement());
    // While a reward waits, it is what the chain shows. Taking them all leaves none waiting and no
    // current step, which is the case that falls back to the last step.
    for (const auto& step : Damage()._achievements) step->GetReward();
    EXPECT_EQ(Damage()._pAchievementToDisplay()->Name(), "Damage4");
}

TEST_F(AchievementsTest, EachMetreCountsOnceAcrossKnockBacksAndNewRides) {
    AchievementsData& data = *Facade()._data;
    // The difference is compared, so the test does not depend on the total starting at zero.
    const float before = data._totalDistance;
    // Two rides; the first is knocked back by 0.4 m near 150 m.
    for (const float distance : {0.f, 100.f, 150.f, 149.6f, 150.f, 200.f, 0.f, 30.f, 60.f})
        data.SampleDistance(distance);
    EXPECT_FLOAT_EQ(data._totalDistance - before, 130);
}

TEST_F(AchievementsTest, DamagedRecordsKeepTheirSoundMembers) {
    // Holds a number where a chain belongs, a pointer below zero, a number for a flag and a step
    // that does not exist. The collected flag of Damage1 is sound and is kept, so no reward waits
    // and Damage2 is shown.
    KeyValueStore::SetString("AchievementsFacade", R"({"Kills":5,"Damage":{"_currentPointer":-7,"_achievements":
        {"Damage1":{"_isComplete":1,"_hasColletedReward":true},"Gone":{"_isComplete":true}}}})");
    RestartWith("AchievementsData", R"({"_totalDistance":-4.0,"_totalKills":"many","_totalDamage":1500,
        "_totalStuds":2147483640,"_missonCompelted":2})");
    // 2147483640 plus 50 does not fit an int, so the total must stop at 2147483647 instead of
    // wrapping to a negative number.
    Wallet().RewardStuds(50, false);
    Deal(0.5f);
    EXPECT_EQ(Stored("AchievementsData"),
              R"({"_totalDistance":0.0,"_totalKills":0,"_maxHealth":0.0,"_totalStuds":2147483647,"_maxEnergy":0.0,)"
              R"("_totalShurikenThrown":0,"_maxShurikenAmmo":0,"_totalDamage":1500.5,"_missonCompelted":2,)"
              R"("_modulesUnlocked":0,"_modulesMaxedOut":0,"_obstaclesHit":0})");
    EXPECT_EQ(Damage()._pAchievementToDisplay()->Name(), "Damage2");
    EXPECT_EQ(Facade()._pRewardsToCollectCounter(), 0);
}

}  // namespace
