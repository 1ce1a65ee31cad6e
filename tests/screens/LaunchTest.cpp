#include "flow/FlowController.h"
#include "screens/ScreensFixture.h"
#include "screens/launch/AgeGate.h"
#include "screens/launch/LoadingScreens.h"

using namespace engine;
using enum FlowController::EFlowState;
using LaunchTest = ScreensFixture;

TEST_F(LaunchTest, AStoredAgePassesTheGate) {
    const struct {
        Profile profile;
        const char* location;
        FlowController::EFlowState band;
        bool wasKid;
        bool hasOldSlots;
    } cases[] = {
        {{{"UserAge", 16}, {"NEWV", 1}, {"FTUE", 12}, {"UPGRADE_WAS_KID", 1}}, "StartScreen", Adv, false, false},
        {{{"UserAge", 15}, {"FTUE", 8}}, "StartScreen", Mid, false, true},
        {{{"UserAge", 5}, {"NEWV", 1}, {"FTUE", 8}}, "FtueStart", Mid, true, false},
        {{{"UserAge", 21}, {"NEWV", 1}, {"FTUE", -3}}, "FtueStart", Adv, false, false},
    };
    for (const auto& launch : cases) {
        SCOPED_TRACE(launch.profile.front().second);
        Launch(launch.profile);
        ASSERT_TRUE(Reaches(launch.location));
        EXPECT_EQ(FlowController::_pInstance()->_pFlowState(), launch.band);
        EXPECT_EQ(KeyValueStore::HasKey("UPGRADE_WAS_KID"), launch.wasKid);
        EXPECT_EQ(KeyValueStore::GetInt("cf0e70b3"), launch.hasOldSlots);
    }
}

TEST_F(LaunchTest, AYoungAgeIsStoredAsFifteen) {
    Launch({});
    ASSERT_TRUE(Reaches("AgeGate"));
    for (int i = 0; i < 5; i++) Tap("Older");
    StepSeconds(1);
    const auto entries = Widget("Entries")->GetComponentsInChildren<AgeButton>();
    EXPECT_EQ((*std::ranges::find_if(entries, [](auto entry) { return entry->_pIsActive(); }))->Age(), 5);
    Tap("Submit");
    EXPECT_TRUE(Reaches("FtueStart"));
    EXPECT_EQ(KeyValueStore::GetInt("UserAge"), 15);
}

TEST_F(LaunchTest, TheFlowCheckCanStandInForTheGate) {
    Launch({});
    ASSERT_TRUE(Reaches("AgeGate"));
    Facades<ScreenFacade>::Instance()->ManualShowScreen(ScreenOf<Screen_LoadingFlowCheck>());
    EXPECT_TRUE(Reaches("FtueStart"));
    EXPECT_EQ(FlowController::_pInstance()->_pFlowState(), Adv);
    EXPECT_EQ(KeyValueStore::GetInt("cf0e70b3"), 1);
}
