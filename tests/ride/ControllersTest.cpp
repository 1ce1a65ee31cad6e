/*
 * Drives the ride's controllers with direct calls, stepped time and injected finger events, and
 * reads the outcome from their getters, their events and KeyValueStore. The store holds the studs,
 * the unlocked bikes and the selected one, so some tests write to it first and then open the
 * showroom or call the controller that depends on the value. Components are added to the scene or
 * spawned from JSON with small settings, so that the expected times and sequences can be worked
 * out by hand.
 */
#include <limits>

#include "actors/framework/ActorEnums.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "engine/storage/KeyValueStore.h"
#include "flow/FlowController.h"
#include "ride/ControllerGameFeatures.h"
#include "ride/RideFixture.h"
#include "ride/controllers/ControllerSpecialMove.h"
#include "ride/controllers/ControllerSwipe.h"
#include "ride/controllers/ControllerTime.h"
#include "ride/selection/ParkedVehiclesController.h"
#include "ride/studs/StudsManager.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using RideControllersTest = RideFixture;

// The balance goes 0, 500, 200: the first 7 are gameplay studs outside a ride and are dropped, and
// a negative reward takes studs away. So 201 is refused and 200 empties the wallet. TOTALSTUDS
// counts what came in, 500 + 7, and neither the -300 nor the purchase lowers it.
TEST_F(RideControllersTest, TheWalletTakesGameplayStudsOnlyDuringARideAndKeepsItsBalance) {
    OpenShowroom();
    const auto wallet = Add<StudsManager>();
    wallet->RewardStuds(7, true);
    wallet->RewardStuds(500, false);
    wallet->RewardStuds(-300, false);
    EXPECT_FALSE(wallet->SpendStuds(201));
    EXPECT_FALSE(wallet->SpendStuds(-60000));  // a price that would pay
    EXPECT_TRUE(wallet->SpendStuds(200));

    StartRide();
    Add<StudsManager>()->RewardStuds(7, true);
    EXPECT_EQ(Game()->_pStudsCollectedThisRun(), 7);
    EXPECT_EQ(KeyValueStore::GetInt("STUDS"), 7);
    EXPECT_EQ(KeyValueStore::GetInt("TOTALSTUDS"), 507);
}

TEST_F(RideControllersTest, TheSpecialMoveNeedsEnergyDrainsItAndCoolsDown) {
    Spawn(R"({"components": {"ControllerSpecialMove": {"_energyMax": 10, "_rateRunDown": 4, "_timeCooldown": 1}}})");
    std::vector<std::string> heard;
    ControllerSpecialMove::_OnSpecialMoveStart().Add([&](bool start) { heard.push_back(start ? "start" : "end"); });
    ControllerSpecialMove::_OnSpecialBarEmpty().Add([&] { heard.push_back("empty"); });
    // Longer than the cooldown of 1 s, so that the refusal below is due to the lack of energy.
    StepSeconds(1.1f);
    ControllerSpecialMove::_pBarValueChange(1.5f);
    EXPECT_FALSE(ControllerSpecialMove::StartSpecialMove());
    // Changes add up: 1.5 was too little, 1.5 + 0.5 = 2 is enough. At a drain of 4 a second it
    // lasts 0.5 s, within the 0.6 s stepped below.
    ControllerSpecialMove::_pBarValueChange(0.5f);
    EXPECT_TRUE(ControllerSpecialMove::StartSpecialMove());
    StepSeconds(0.6f);
    EXPECT_THAT(heard, ElementsAre("start", "empty", "end"));
    // The bar stops at _energyMax, so its share is exactly 1. As it is full, the next refusal
    // comes from the cooldown, of which only about 0.1 s has passed.
    ControllerSpecialMove::_pBarValueChange(99);
    EXPECT_EQ(ControllerSpecialMove::_pSpecialBarValueNormalised(), 1);
    EXPECT_FALSE(ControllerSpecialMove::StartSpecialMove());
}

TEST_F(RideControllersTest, SlowMotionEndsByItselfOrWithItsScene) {
    const auto time = Add<ControllerTime>();
    Step();
    // The scale applies to the fixed step too: 0.02 * 0.2 = 0.004. The duration of 0.5 s ends
    // between the checks at 0.4 s and 0.6 s.
    time->SlowTime(0.2f, 0.5f);
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(Time::FixedStep(), 0.004f);
    StepSeconds(0.2f);
    EXPECT_EQ(Time::Scale(), 1);
    time->SlowTime(0.2f, 0.5f);
    // Destroyed while time is still slow. Time's settings are global, so without a reset here they
    // would outlive the component.
    DestroyNow(time);
    EXPECT_FLOAT_EQ(Time::FixedStep(), 0.02f);
}

TEST_F(RideControllersTest, ATouchSwipesOnceWhenItHasMovedFarEnough) {
    std::vector<float> angles;
    ControllerSwipe::_pInstance()->_onSwipe().Add([&](float angle) { angles.push_back(angle); });
    const float threshold = 0.05f * Screen::Height();
    Input::Inject(FingerEvent{FingerEvent::Action::Down, {100, 100}});
    Step();
    // Distances count from where the finger went down, not from the last move. On a screen 1000
    // high the threshold is 50 and y goes to 145, 155 and 250: too short, a swipe, then nothing,
    // as this touch has already swiped.
    for (const float share : {0.9f, 1.1f, 3.0f}) {
        Input::Inject(FingerEvent{FingerEvent::Action::Move, {100, 100 + share * threshold}});
        Step();
        EXPECT_EQ(ControllerSwipe::_pInstance()->_pHasSwipedThiFrame(), share == 1.1f);
    }
    EXPECT_THAT(angles, ElementsAre(testing::FloatEq(Pi / 2)));
}

TEST_F(RideControllersTest, UnlockedBikesSurviveTheStoreAndDamageToIt) {
    using enum GameDefines::ePlayerVehicleType;
    KeyValueStore::SetString("9UNamXtG", "12ex!b3a");
    OpenShowroom();
    const auto row = Game()->_parkedVehiclesController;
    EXPECT_TRUE(row->IsVehicleUnlocked(ORRIN_BIKE) && row->IsVehicleUnlocked(MEDIUM_BIKE));
    const int pastTheRow = static_cast<int>(row->_bikes.size());
    EXPECT_FALSE(row->IsVehicleUnlocked(TURBO_BIKE) || row->IsVehicleUnlocked(-1) ||
                 row->IsVehicleUnlocked(pastTheRow));
    // Unlocks the same bike by its place in the row and then by its type. The pattern below must
    // match the whole stored text, so a second entry for the bike would fail.
    row->UnlockVehicle(row->GetVehicleIndexFromType(TURBO_BIKE), true);
    row->UnlockVehicle(TURBO_BIKE, false);
    EXPECT_THAT(KeyValueStore::GetString("9UNamXtG"), testing::MatchesRegex("12[a-f]3[a-f]6[a-f]"));
}

TEST_F(RideControllersTest, APlaceOutsideTheRowIsNoBikeAndAStoredOneChoosesTheFirst) {
    OpenShowroom();
    const auto row = Game()->_parkedVehiclesController;
    const int pastTheRow = static_cast<int>(row->_bikes.size());
    // The row's size is the first place past its end. The two limits of int also catch a range
    // check whose arithmetic would overflow.
    for (const int place : {-1, pastTheRow, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        EXPECT_FALSE(row->IsVehicleUnlocked(place)) << place;
        EXPECT_EQ(row->GetVehicleIdFromIndex(place), "None") << place;
        KeyValueStore::SetInt(ParkedVehiclesController::KEY_SELECTED_BIKE, place);
        EXPECT_EQ(row->StoredSelection(), 0) << place;
    }
}

TEST_F(RideControllersTest, FeaturesRotateTheTricksAndBandTheAges) {
    Spawn(R"({"components": {"ControllerGameFeatures": {"_trickIdsToIgnore": [2, 3]}, "FlowController": {}}})");
    // The ids go round from 0 to 6, starting at 1; 2 and 3 are skipped, and 6 is followed by 0.
    for (const int id : {1, 4, 5, 6, 0, 1}) EXPECT_EQ(ControllerGameFeatures::GetNextTrickId(), id);

    using enum FlowController::EFlowState;
    // Each pair of ages lies on either side of a boundary: Mid runs from 7 to 15.
    for (const auto& [age, band] : {std::pair(16, Adv), {15, Mid}, {7, Mid}, {6, Kid}}) {
        ControllerGameFeatures::SetAge(age);
        EXPECT_EQ(FlowController::_pInstance()->_pFlowState(), band) << age;
    }
    // The last age left the state at Kid, so Mid can only come from SetYoung finding this key.
    KeyValueStore::SetString(GameController::SAVE_KEY_MID, "True");
    ControllerGameFeatures::SetYoung();
    EXPECT_EQ(FlowController::_pInstance()->_pFlowState(), Mid);
}

}  // namespace
