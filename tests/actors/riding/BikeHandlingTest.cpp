/*
 * Rides bikes on a test road and checks how they steer, scrape, jump, fall and die, and how keys,
 * stick and tilt become steering or actions. Most tests start with Ride, inject input, step time
 * and read the bike's state. One group runs once per bike model, and the rest use the default
 * ride. An injected key stays down until its release is injected, while Hold takes a length of
 * time.
 */
#include "actors/bike/BikeDataDefinitions.h"
#include "actors/input/GyroSteering.h"
#include "actors/input/InputSwitch.h"
#include "actors/input/InputUser.h"
#include "actors/riding/StraightRoadTest.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;
using namespace GameDefines;

namespace {

using BikeHandling = StraightRoadTest;

class EachBike : public StraightRoadTest, public testing::WithParamInterface<const char*> {};

TEST_P(EachBike, IsInTheCatalogueAndHoldsItsSpeed) {
    Ride(GetParam());
    const auto choice = _bike->GetComponent<SelectableBike>();
    BikeData entry;
    ASSERT_TRUE(BikeDataDefinitions::_pInstance()->GetBikeData(choice->_pId(), entry));
    EXPECT_EQ(entry._pType, choice->_pVehicleType());

    // 300 frames are five seconds at 60 a second, and the speed must stay between 57.5 and 62.5 in
    // each of them.
    for (int frame = 0; frame < 300; ++frame, Step()) {
        ASSERT_TRUE(_bike->_pIsGrounded());
        ASSERT_NEAR(_bike->_pSpeed(), 60, 2.5f);
    }
    EXPECT_NEAR(_bike->_pPosition().x, 0, 0.05f);
}

TEST_P(EachBike, SteersPromptlyLeansAndSettlesWithoutWobble) {
    Ride(GetParam());
    Hold(Key::RightArrow, 0.25f);
    EXPECT_GT(_bike->_pPosition().x, 1.5f);
    EXPECT_LT(_bike->_pRoll(), -10);

    float overshoot = 0;
    // The turn was to the right, so a negated yaw above zero means that the bike swung past
    // straight to the other side. The largest such swing in 75 frames is kept.
    for (int frame = 0; frame < 75; ++frame, Step()) overshoot = std::max(overshoot, -Yaw());
    EXPECT_LT(overshoot, 0.3f);
    EXPECT_NEAR(_bike->_pVelocity().x, 0, 0.5f);
    EXPECT_NEAR(_bike->_pPosition().x, 8, 3) << "a quarter of a second is about one lane";
}

INSTANTIATE_TEST_SUITE_P(, EachBike, testing::Values("Orrin", "Small", "Medium", "Large", "Push", "Turbo"));

TEST_F(BikeHandling, TheIntroCarriesItOntoTheRoadAndLaunchesIt) {
    const auto choice = Park();
    StepSeconds(1);
    // Before the intro the bike stands 25 to the left of the road's middle and does not yet count
    // as the player's.
    EXPECT_EQ(_bike->_pPosition(), Vector3(-25, 0, 0));
    EXPECT_FALSE(ActorDataBike::GetPlayerBike());

    choice->PlayIntro();
    ASSERT_TRUE(StepUntil([&] { return _bike->_pIsPlayer(); }, 3.8f));
    _bike->Reset(true);
    Step(3);
    EXPECT_GT(_bike->_pSpeed(), 150);
    StepSeconds(1);
    EXPECT_NEAR(_bike->_pSpeed(), 60, 1);
    EXPECT_NEAR(_bike->_pPosition().x, 0, 0.1f);
    EXPECT_EQ(_bike->_pHealth(), 100);
}

TEST_F(BikeHandling, WithoutATiltSensorThePadSteersEvenWhereThereIsASwitch) {
    Add<InputSwitch>();
    Ride();
    Input::Inject(StickEvent{false, -0.55f});
    Step(2);
    EXPECT_NEAR(_bike->_pUserInput()->Steer(), -0.5f, 0.15f);
    // The stick is still held at -0.55, so a result of exactly 1 shows that the key overrides it.
    Hold(Key::D, 0.05f);
    EXPECT_EQ(_bike->_pUserInput()->Steer(), 1);
}

TEST_F(BikeHandling, WithASensorTiltSteersUntilItIsSwitchedOff) {
    Add<InputSwitch>();
    // A tilt reading arrives before Init, so that there is a sensor to find when Init runs.
    Input::Inject(TiltEvent{{0, -1, 0}});
    Step();
    int told = 0;  // the HUD and the analytics, of whether tilt steers
    GyroSteering::_pOnGyroUpdated().Add([&] { ++told; });
    GyroSteering::Init(60);
    EXPECT_EQ(told, 1);
    Ride();
    Input::Inject(TiltEvent{{0.5f, -0.866f, 0.3f}});
    Step(3);
    EXPECT_NEAR(_bike->_pUserInput()->Steer(), 0.63f, 0.01f);

    GyroSteering::ToggleGyro(false);
    // A second Init must not switch tilt back on. The two calls after the first Init bring the
    // count from 1 to 3.
    GyroSteering::Init(60);
    EXPECT_EQ(_bike->_pUserInput()->Steer(), 0);
    EXPECT_EQ(told, 3);
}

TEST_F(BikeHandling, OfKeysPressedTogetherTheLastOfSwordStarAndSpecialCounts) {
    InputUserEditor keys;
    const auto press = [&](std::initializer_list<Key> pressed) {
        // All keys go down before a single step, so they count as pressed together; they are
        // released before the next call.
        for (const Key key : pressed) Input::Inject(KeyEvent{key, true});
        Step();
        const InputBase::EAction action = keys.GetAction();
        for (const Key key : pressed) Input::Inject(KeyEvent{key, false});
        Step();
        return action;
    };
    EXPECT_EQ(press({Key::Space}), InputBase::EAction::MELEE);
    EXPECT_EQ(press({Key::LeftAlt, Key::Space}), InputBase::EAction::RANGED);
    // F comes before LeftAlt here and still wins, so the order of pressing does not matter:
    // special outranks star, and star outranks sword.
    EXPECT_EQ(press({Key::Space, Key::F, Key::LeftAlt}), InputBase::EAction::SPECIAL);
    EXPECT_EQ(keys.GetAction(), InputBase::EAction::NONE);
}

TEST_F(BikeHandling, ScrapesAlongAWallAndComesAwayStraight) {
    Ride();
    Hold(Key::A, 3);
    EXPECT_GT(_bike->_pPosition().x, -18);
    EXPECT_GT(_bike->_pVelocity().z, 45);
    EXPECT_TRUE(_bike->_pIsGrounded());
    Hold(Key::D, 0.3f);
    StepSeconds(1.5f);
    EXPECT_GT(_bike->_pPosition().x, -14);
    EXPECT_NEAR(Yaw(), 0, 0.3f);
    EXPECT_EQ(_bike->_pHealth(), 100);
}

TEST_F(BikeHandling, RubbingAnEnemyThrowsSparksOnThatSideOnlyWhileTheyTouch) {
    Ride();
    // Sparks fly on the side where the other's middle lies.
    Spawn(R"({"tag": "Enemy", "position": [19, 15, 9000], "components": {"BoxCollider": {"size": [2, 30, 20000]}}})");
    const auto sparks = [&](eBikeFlags side) { return _bike->_pActorData()->CheckFlag(side); };
    Input::Inject(KeyEvent{Key::D, true});
    ASSERT_TRUE(StepUntil([&] { return sparks(eBikeFlags::SPARKS_RIGHT); }, 3));
    EXPECT_FALSE(sparks(eBikeFlags::SPARKS_LEFT));
    Input::Inject(KeyEvent{Key::D, false});
    Hold(Key::A, 0.3f);
    StepSeconds(0.5f);
    EXPECT_LT(_bike->_pPosition().x, 16);
    EXPECT_FALSE(sparks(eBikeFlags::SPARKS_RIGHT)) << "the sparks die out once the bikes part";
}

TEST_F(BikeHandling, FallsOffAnOpenSideAndDiesQuietly) {
    Ride();
    int announced = 0;
    ActorLogicBase::_OnDeathAnyActor().Add([&](auto, int) { ++announced; });
    Input::Inject(KeyEvent{Key::D, true});
    ASSERT_TRUE(StepUntil([&] { return _bike->_pIsDead(); }, 4));
    // Death comes from the depth of the fall, about 20 below the road, and unlike a fatal hit it
    // is not announced.
    EXPECT_NEAR(_bike->_pPosition().y, -20.5f, 0.6f);
    EXPECT_EQ(announced, 0);
}

TEST_F(BikeHandling, TakesARampAndLands) {
    Ride();
    int jumps = 0;
    ActorLogicBike::_pOnRampJumped().Add([&] { ++jumps; });
    Place("ObstacleRamp", {0, 0, 40});
    ASSERT_TRUE(StepUntil([&] { return _bike->_pJumpedRamp(); }, 1));
    int frames = 0;
    float height = 0;
    // The limit of 300 frames ends the loop if the bike does not land. The flight should last 1.1
    // to 1.9 seconds, or 66 to 114 frames.
    for (; _bike->_pJumpedRamp() && frames < 300; ++frames, Step()) height = std::max(height, _bike->_pPosition().y);
    EXPECT_EQ(jumps, 1);
    EXPECT_NEAR(frames / 60.0f, 1.5f, 0.4f);
    EXPECT_NEAR(height, 6, 2.5f);

    StepSeconds(1);
    EXPECT_TRUE(_bike->_pIsGrounded());
    EXPECT_NEAR(_bike->_pVelocity().z, 60, 1);
    EXPECT_NEAR(_bike->_pUp().y, 1, 0.001f);
    EXPECT_EQ(_bike->_pHealth(), 100);
}

TEST_F(BikeHandling, AFatalHitFlipsItAndIsAnnouncedOnce) {
    Ride();
    std::vector<int> killers;
    ActorLogicBase::_OnDeathAnyActor().Add([&](auto, int killer) { killers.push_back(killer); });
    // From 100 health the first hit leaves 40 and the second kills, so 901 is the killer. The
    // third strikes a dead bike and must not announce it again.
    for (const int damager : {900, 901, 902}) {
        _bike->TakeDamage(60, {}, Vector3::Up(), damager, false, eDamageTypeProject::BLADE_MELEE);
    }
    EXPECT_THAT(killers, testing::ElementsAre(901));
    EXPECT_TRUE(StepUntil([&] { return _bike->_pUp().y < 0 && _bike->_pPosition().y > 3; }, 1));
}

}  // namespace
