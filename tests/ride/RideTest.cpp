/*
 * Plays the ride scene with injected input and stepped time, then checks what the game controller,
 * the road, the cameras and the key-value store hold. Tests begin in the showroom through
 * OpenShowroom or on the road through StartRide; both load the scene and wait for their state.
 * Checks made straight after a call, with no step between, see its immediate effect. A second
 * StartRide in a test stands for a retry, and stored values carry over to it.
 */
#include "actors/bike/BikeDataDefinitions.h"
#include "actors/bike/SelectableBike.h"
#include "actors/framework/ActorDataProject.h"
#include "core/defines/GlobalDefines.h"
#include "engine/base/Clock.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/storage/KeyValueStore.h"
#include "ride/RideFixture.h"
#include "ride/cameras/ControllerCamera.h"
#include "ride/cameras/VehicleSelectionCamera.h"
#include "ride/controllers/ControllerSpecialMove.h"
#include "ride/controllers/ControllerStuckReset.h"
#include "ride/death/ControllerDeath.h"
#include "ride/encounters/ControllerArea.h"
#include "ride/road/EnvironmentController.h"
#include "ride/road/EnvironmentSection.h"
#include "ride/road/RoadPoint.h"
#include "ride/selection/ParkedVehiclesController.h"

using namespace engine;

namespace {

using RideTest = RideFixture;

TEST_F(RideTest, TheCarouselPicksTheBikeThatPlaysItsIntroAndIsRiddenAgainOnARetry) {
    OpenShowroom();
    const auto carousel = OrrinValet::_pInstance()->_camera;
    Input::InjectKeyPress(Key::Y);
    carousel->OnSwipe(0.1f);  // there is no bike before the first
    carousel->OnSwipe(1.6f);
    carousel->OnSwipe(3.1f);
    carousel->OnSwipe(3.1f);  // ignored while it slides
    StepSeconds(1.2f);
    // The four swipes have to add up to one step: the first has nowhere to go and the last comes
    // during the slide.
    EXPECT_EQ(carousel->_pCurrentPos(), 1);
    EXPECT_FALSE(OrrinValet::_pInstance()->_pIsRunning());
    // The valet has stopped walking and stands level with the camera, so it has followed the slide
    // along z.
    EXPECT_NEAR(OrrinValet::_pInstance()->Owner()->Position().z, carousel->Owner()->Position().z, 0.01);
    ASSERT_EQ(Game()->CurrentState(), EState::BikeSelect);

    OrrinValet::_pInstance()->MountBike();
    EXPECT_EQ(Game()->CurrentState(), EState::Intro);
    // Copied as text because StartRide loads the scene again below, and the two rides' bikes can
    // then be compared by name.
    const std::string bike = Player()->Owner()->Name();
    ASSERT_TRUE(Reaches(EState::Running));
    StepSeconds(2);
    EXPECT_GT(Game()->Distance, 80);
    // The list must hold the ride camera alone, so a showroom camera still listed fails here.
    EXPECT_THAT(Camera::All(), testing::ElementsAre(ControllerCamera::_pCamera()));

    StartRide();
    EXPECT_EQ(Player()->Owner()->Name(), bike);
    EXPECT_EQ(Game()->_currentBike, GameDefines::ePlayerVehicleType::SMALL_BIKE);
}

TEST_F(RideTest, TheRoadStaysLaidBeyondTheFogAndTheCameraKeepsPace) {
    KeyValueStore::SetInt("CurrentSelectedBike", 17);
    StartRide();
    StepSeconds(2);
    const auto road = Game()->_environmentController;
    const auto camera = ControllerCamera::_pCamera()->Owner();
    for (int frame = 0; frame < 60 * 40; ++frame) {
        const float before = camera->Position().z;
        Step();
        // Checked on each of the 2400 frames, since an average over the 40 seconds would hide a
        // single jolt. At a speed of 60 the camera has to advance 1 unit per frame, give or take
        // 0.1.
        ASSERT_NEAR(camera->Position().z - before, Player()->_pSpeedBase() / 60, 0.1) << frame;
        for (const float ahead : {-67.0f, 480.0f}) {
            ASSERT_TRUE(road->GetRoadPointForPosition(Player()->_pPosition() + Vector3(0, 0, ahead), true));
        }
    }
    // Sections left behind must be taken up again, or the chain would grow for as long as the ride
    // lasts.
    EXPECT_LE(road->chain.size(), 5u);
}

TEST_F(RideTest, SteeringIsPromptLeansTheBikeAndSettlesWithoutWobble) {
    StartRide();
    StepSeconds(1);
    Hold(Key::RightArrow);
    StepSeconds(0.4f);
    EXPECT_GT(Player()->_pPosition().x, 1.5);
    EXPECT_LT(Player()->_pRoll(), -8);
    Hold(Key::RightArrow, false);
    // The check runs before each step, so it starts with the velocity at release. For 90 frames,
    // or 1.5 seconds, the bike may swing back to the left by no more than 1 unit per second.
    for (int frame = 0; frame < 90; ++frame, Step()) ASSERT_GT(Player()->_pVelocity().x, -1) << frame;
    EXPECT_NEAR(Player()->_pVelocity().x, 0, 0.5);
}

// Enemies attack only while they are wholly in view.
TEST_F(RideTest, TheCameraSeesEveryAttackingPosition) {
    StartRide();
    for (const auto orientation : {ScreenOrientation::LandscapeLeft, ScreenOrientation::Portrait}) {
        Screen::SetOrientation(orientation);
        StepSeconds(1);
        for (const Vector3 corner : {Vector3(5.7f, 0, -2.5f), Vector3(-5.7f, 3, -2.5f), Vector3(14.3f, 3, 12.5f)}) {
            // Viewport coordinates run from 0 to 1 across the screen, so a point inside the unit
            // square is on screen in either orientation.
            const Vector3 seen = ControllerCamera::_pCamera()->WorldToViewportPoint(Player()->_pPosition() + corner);
            EXPECT_TRUE((Rect{0, 0, 1, 1}).Contains(seen.XY())) << seen.x << ", " << seen.y;
        }
    }
}

TEST_F(RideTest, FallingOffTheViaductEndsTheRideAndKeepsTheBestDistance) {
    int finishes = 0;
    GameController::_pOnGameRunFinish().Add([&] { ++finishes; });
    StartRide();
    const auto road = Game()->_environmentController;
    const auto viaduct = road->Owner()->FindChild("Viaduct")->GetComponent<EnvironmentSection>();
    // An active section counts as already laid and is not added a second time.
    if (!viaduct->IsActive) road->AddSections({viaduct});
    Hold(Key::RightArrow);
    ASSERT_TRUE(Reaches(EState::Results, 40));
    EXPECT_LT(Player()->_pPosition().y, -10);
    EXPECT_EQ(finishes, 1);
    const float best = Game()->Distance;
    // Makes the first ride clearly longer than the one-second ride that follows, which must not
    // replace its record.
    EXPECT_GT(best, 250);

    StartRide();
    StepSeconds(1);
    // Ends the run directly, without a death having to play out first.
    Game()->OnDeathSqauenceFinished();
    // The record is kept in whole units: a ride of 312.7 is stored as 312.
    EXPECT_EQ(Game()->_pHighScore(), std::trunc(best));
}

TEST_F(RideTest, ABikeThrownBackKeepsTheDistanceItRode) {
    // Less than the stuck reset forgives, and never twice in its window: it would put the bike on the road's centre
    // wherever the road has it, ahead or behind.
    constexpr float throwBack = 40;
    StartRide();
    StepSeconds(2);
    const float reached = Game()->Distance;
    ASSERT_GT(reached, 80);
    Player()->_pPosition(Player()->_pPosition() - Vector3(0, 0, throwBack));
    StepSeconds(0.5f);
    // Distance is the furthest point reached, not the current place. Thrown back from 100 to 60,
    // the bike still shows 100, and half a second is too short to make up the 40 units.
    EXPECT_EQ(Game()->Distance, reached);
    ASSERT_TRUE(StepUntil([&] { return Game()->Distance > reached + 10; }, 5));
    // Lets the first throw drop out of the stuck reset's averaging window before the second one.
    StepSeconds(ControllerStuckReset::TIME_TO_AVERAGE_SPEED_FOR);

    const float furthest = Game()->Distance;
    Player()->_pPosition(Player()->_pPosition() - Vector3(0, 0, throwBack));
    // One step lets the game see the bike behind its furthest point before the run ends, so a
    // score taken from the current position would come out too low.
    Step();
    Game()->OnDeathSqauenceFinished();
    EXPECT_EQ(Game()->Distance, furthest);
    EXPECT_EQ(Game()->_pHighScore(), std::trunc(furthest));
}

TEST_F(RideTest, AStoredBestDistanceThatIsNoNumberGivesWayToTheNextRide) {
    const std::string key = GameDefines::GlobalDefines::SAVE_KEY_DISTANCE;
    // Any comparison with NaN is false and nothing exceeds infinity, so a plain "is it further"
    // test would keep either record for good. The third holds digits, but as text where a number
    // is expected.
    const std::vector<std::function<void()>> badRecords = {
        [&] { KeyValueStore::SetFloat(key, NAN); },  // which the file keeps as NULL
        [&] { KeyValueStore::SetFloat(key, INFINITY); },
        [&] { KeyValueStore::SetString(key, "19362"); },
    };
    for (size_t index = 0; index < badRecords.size(); ++index) {
        SCOPED_TRACE(index);
        badRecords[index]();
        // The bad value has to go through storage and a restart, so that the game meets it as a
        // player's saved record.
        ASSERT_TRUE(KeyValueStore::Save());
        Restart();
        StartRide();
        StepSeconds(1);
        Game()->OnDeathSqauenceFinished();
        ASSERT_TRUE(Reaches(EState::Results));
        EXPECT_GT(Game()->Distance, 1);
        EXPECT_EQ(KeyValueStore::GetFloat(key, -1), std::trunc(Game()->Distance));
        EXPECT_EQ(Game()->_pHighScore(), std::trunc(Game()->Distance));
    }
}

TEST_F(RideTest, AFallDuringTheSpecialMoveKillsAtOnceAndStopsTheSpawning) {
    StartRide();
    ControllerArea::CreateAreaController("A_Underworld");
    StepSeconds(4);
    ControllerSpecialMove::_pBarValueChange(100);
    ASSERT_TRUE(ControllerSpecialMove::StartSpecialMove());
    StepSeconds(1);
    // Off the side and far below the road, whether the bike was on it or in the air: past any fatal depth.
    const Vector3 at = Player()->_pPosition();
    // The drop is measured from the road's height and not from the bike's, which may be in mid-air
    // during the move.
    const float road = Game()->_environmentController->GetRoadPointForPosition(at, false)->_pCentre().y;
    Player()->_pPosition(Vector3(at.x + 40, road - 100, at.z));
    StepSeconds(0.2f);
    EXPECT_TRUE(Player()->_pIsDead());
    // Carries the dead bike 600 units on, where spawning that had not stopped could still be set
    // off.
    Player()->_pPosition(Player()->_pPosition() + Vector3(0, 0, 600));
    EXPECT_TRUE(Reaches(EState::Results));
    EXPECT_EQ(TakeWarnings("cant spawn"), 0);
}

TEST_F(RideTest, ADeathIsStagedAheadAndReachesTheResultsAfterFiveSecondsOfGameTime) {
    StartRide();
    StepSeconds(1.5f);
    const Vector3 placeOfDeath = Player()->_pPosition();
    Player()->TakeDamage(1e6f, Player()->_pPosition(), Vector3::Up(), -1, false, 0);
    EXPECT_TRUE(Player()->_pDeathData()->_pHasChosenLocation());
    EXPECT_FALSE(Game()->_pCanCollectStuds());
    Game()->_pIsPaused(true);
    // Six seconds is longer than the whole death sequence, so reaching the results here would mean
    // that it runs on while paused.
    EXPECT_FALSE(Reaches(EState::Results, 6));
    Game()->_pIsPaused(false);
    // Together with the next wait this brackets the five seconds: the results must come between
    // 4.8 and 5.2 seconds of unpaused time.
    EXPECT_FALSE(Reaches(EState::Results, 4.8f));
    EXPECT_TRUE(Reaches(EState::Results, 0.4f));
    EXPECT_TRUE(Game()->_environmentController->FindSectionForPosition(placeOfDeath));
}

TEST_F(RideTest, TheResultsParkEveryShowroomBikeInItsPoolInsteadOfDestroyingIt) {
    StartRide();
    StepSeconds(1);
    std::vector<Ref<SceneObject>> bikes;
    for (const auto bike : Game()->_parkedVehiclesController->_bikes) bikes.push_back(bike->Owner());
    ASSERT_EQ(bikes.size(), BikeDataDefinitions::_pInstance()->_bikes.size());
    // Returned twice, because bikes that are already parked must survive another return.
    for (int results = 0; results < 2; ++results) {
        ActorDataProject::ReturnAllActors();
        Step(2);
    }
    for (const auto& bike : bikes) {
        ASSERT_TRUE(bike);
        EXPECT_FALSE(bike->IsActive()) << bike->Name();
    }
    EXPECT_EQ(TakeLog(LogType::Info, "pool requested not found"), 0);
}

TEST_F(RideTest, AStuckBikeIsPutBackOnTheRoadsCentre) {
    StartRide();
    Hold(Key::LeftArrow);
    StepSeconds(1);
    Hold(Key::LeftArrow, false);
    // Braking keeps the bike slow while it stands off centre, which is what the stuck reset looks
    // for.
    Player()->_pDoBrake(true);
    StepSeconds(0.5f);
    ASSERT_LT(Player()->_pPosition().x, -3);
    EXPECT_TRUE(StepUntil([] { return std::abs(Player()->_pPosition().x) < 0.1f; }, 2.5f));
}

TEST_F(RideTest, ACountdownRunsOutAndAnUnreadableOneCountsAsOver) {
    OpenShowroom();
    Game()->StartCoundownTimer("adTimerStartDate");
    KeyValueStore::SetString("doubleStudStartDate", "soon");
    Clock::Advance(60.5);
    Step();
    // The countdown lasts 15 minutes: after 60.5 seconds 13:59.5 is left, shown with the fraction
    // dropped.
    EXPECT_EQ(GameController::_pAdTimer(), "13:59");
    EXPECT_EQ(GameController::_pDoubleStudAdTimer(), "00:00");
    Clock::Advance(15 * 60);
    Step();
    EXPECT_EQ(GameController::_pAdTimer(), "00:00");
    // Joining the two strings checks both at once: the result is empty only if both start dates
    // have been cleared.
    EXPECT_EQ(KeyValueStore::GetString("adTimerStartDate") + KeyValueStore::GetString("doubleStudStartDate"), "");
}

}  // namespace
