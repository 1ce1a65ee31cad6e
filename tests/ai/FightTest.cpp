/*
 * Sends enemy riders against a cruising player and checks that the squad's tactic brings them to
 * their slots, shares out sword attacks and steers them round walls and traffic. Join takes a bike
 * from its pool, gives it an input and adds it to the squad, after which the brain drives it.
 * Tests then step time and compare the bike's place with an offset from the player, who keeps
 * moving. They therefore check relative positions and mostly allow a margin of 2.
 */
#include "actors/framework/ActorDataProject.h"
#include "actors/moves/MovementSystemBike.h"
#include "ai/behaviours/steering/BehaveMoveToTargetOffset.h"
#include "ai/driving/InputEnemy.h"
#include "ai/squads/SquadBikers.h"
#include "ai/tactics/TacticTriangleMRO.h"
#include "core/blueprints/BlueprintManager.h"
#include "core/defines/GlobalDefines.h"
#include "ride/RideFixture.h"

using namespace engine;
using namespace eBehaviourProject;

namespace {

/// The player cruises down the middle of the shipped road.
class FightTest : public RideFixture {
protected:
    // The ride has to be running before the squad is added, and the squad has to exist before its
    // tactic, which is built with it. Riders join later, in the tests.
    void SetUp() override {
        RideFixture::SetUp();
        StartRide();
        StepSeconds(1);
        _squad = Add<SquadBikers>();
        _squad->_pTactic(std::make_unique<TacticTriangleMRO>(_squad));
    }

    /// At that x, and that far ahead of the player.
    static Ref<ActorLogicVehicle> Place(const std::string& name, float x, float ahead) {
        const DataBlueprint* blueprint = DataBlueprints::BlueprintManager::GetBlueprint(name);
        const auto pool = GameDefines::GlobalDefines::ParseEnum<ePooledObjects>(blueprint->GetString("PoolObjectName"));
        // Only z is relative to the player. The x is measured from the road's middle, so it does
        // not follow a player who has been shifted sideways.
        const Vector3 position(x, 0, Player()->_pPosition().z + ahead);
        const auto vehicle = ActorDataProject::CreateActor(pool, position, blueprint).As<ActorLogicVehicle>();
        vehicle->Reset(true);
        return vehicle;
    }

    Ref<ActorLogicBike> Join(const std::string& kind, float x, float ahead) {
        const auto bike = Place("Enemy" + kind, x, ahead).As<ActorLogicBike>();
        // The input is set and told which bike it belongs to before the bike joins the squad, so
        // the rider can already be steered when the squad begins to direct it.
        bike->_pUserInput(std::make_shared<InputEnemy>());
        bike->_pUserInput()->_pOwnerBike(bike);
        _squad->AddMember(bike);
        return bike;
    }

    // Without an attack behaviour a rider keeps to its slot, so its position can be checked
    // without sword moves getting in the way.
    static void Disarm(Ref<ActorLogicBike> bike) { bike->_pBrain()->RemoveBehaviour(eBType::ATTACK); }
    // The slot is added along the world's axes and does not turn with the player, which suits a
    // straight road.
    static float DistanceFromSlot(Ref<ActorLogicBike> bike, Vector3 slot) {
        return Distance(bike->_pPosition(), Player()->_pPosition() + slot);
    }
    static int MoveOf(Ref<ActorLogicBike> bike) { return bike->_pBrain()->GetCurrentBehaviourIdFromType(eBType::MOVE); }

    Ref<SquadBikers> _squad;
};

TEST_F(FightTest, RidersFromAheadAndBehindSettleInTheirSlots) {
    const auto left = Join("Medium", -13, -60), right = Join("Large", 13, 150);
    const auto thrower = Join("Push", 10, 40), leader = Join("Vesperine", -3, 100);
    Step();
    Disarm(left);
    Disarm(right);
    EXPECT_TRUE(StepUntil([&] { return MoveOf(left) == MOVE_FLANK_AND_STOP; }, 4));
    StepSeconds(10);

    EXPECT_LT(DistanceFromSlot(left, {-3.9f, 0, 0}), 2);
    EXPECT_LT(DistanceFromSlot(right, {3.36f, 0, 0}), 2);
    EXPECT_LT(DistanceFromSlot(thrower, {6, 0, 20}), 2);
    EXPECT_LT(DistanceFromSlot(leader, {-3, 0, 40}), 2);
    // These two kept their attacks, and must use them from a distance once they are in place.
    for (const auto armed : {thrower, leader}) {
        EXPECT_TRUE(StepUntil([&] { return armed->_pMoveSysBike()->_pIsPlayingRangedAttackMove(); }));
    }
}

TEST_F(FightTest, ARiderLeftBehindCatchesUpInAStraightLineAndStopsJustAhead) {
    const auto bike = Join("Medium", -8, -60);
    Disarm(bike);
    ASSERT_TRUE(StepUntil([&] { return MoveOf(bike) == MOVE_FLANK_AND_STOP; }, 4));
    const float startX = bike->_pPosition().x;
    float widest = 0;
    EXPECT_TRUE(StepUntil([&] {
        // The condition doubles as a probe: while it waits for the flanking to end, it records the
        // greatest sideways distance from the start.
        widest = std::max(widest, std::abs(bike->_pPosition().x - startX));
        return MoveOf(bike) != MOVE_FLANK_AND_STOP;
    }));
    EXPECT_LT(widest, 0.5f);
    const float lead = bike->_pPosition().z - Player()->_pPosition().z;
    // The rider aims 5 ahead of the player and may stop short by its arrival range, so with a
    // range of 2, for instance, any lead above 3 would do.
    EXPECT_GT(lead, 5 - bike->_pBrain()->_pArrivalRange());
    EXPECT_LT(lead, 15);
}

TEST_F(FightTest, SwordsWarnTakeTurnsAndHurtFromBothSides) {
    const Ref<ActorLogicBike> bikes[] = {Join("Medium", -8, 5), Join("Medium", 8, 5)};
    float windUp[2] = {};
    int blows[2] = {};
    Player()->_OnTakeDamageSpecificActor.Add(_squad.Get(), [&](auto, float) {
        // The flag serves as an index: 1 if the second bike is attacking, otherwise 0. That names
        // the right bike only because the two never attack together, which the frame loop checks.
        const int side = bikes[1]->_pMoveSysBike()->_pIsAttacking();
        // Taking the wind-up time and setting it to 0 makes each blow need a warning of its own,
        // of more than 0.8 seconds or about 48 frames.
        EXPECT_GT(std::exchange(windUp[side], 0), 0.8f);
        ++blows[side];
    });
    // Stepping happens in the loop's last clause, after the checks of each frame. The 600 frames
    // make 10 seconds, long enough for both bikes to land a blow.
    for (int frame = 0; frame < 10 * 60; ++frame, Step()) {
        EXPECT_FALSE(bikes[0]->_pIsPlayingMoveFromAttackBehaviour() && bikes[1]->_pIsPlayingMoveFromAttackBehaviour());
        for (const int side : {0, 1}) windUp[side] += bikes[side]->_pMoveSysBike()->_pIsWindingUpAttack() / 60.0f;
    }
    EXPECT_THAT(blows, testing::Each(testing::Gt(0)));
}

TEST_F(FightTest, ARiderThatCannotSwingDoesNotHoldUpTheOthers) {
    const auto broken = Join("Small", -5, 0);
    Step(2);
    // Without an animator owner this rider cannot carry out its swing. If it kept the right to
    // attack while trying, the one that joins later would wait for ever.
    broken->_pMovementSystem()->_pAnimatorOwner(nullptr);
    StepSeconds(6);
    const auto other = Join("Medium", 5, 0);
    EXPECT_TRUE(StepUntil([&] { return other->_pMoveSysBike()->_pIsAttacking(); }));
}

TEST_F(FightTest, ASlotBeyondTheWallIsGivenUpUntilThereIsRoomAgain) {
    const auto bike = Join("Push", 6, 35);
    const auto shiftPlayer = [](float x) { Player()->_pPosition(Player()->_pPosition() + Vector3(x, 0, 0)); };
    StepSeconds(4);
    // The slot lies 6 to the right, so moving the player by 13 puts it at x = 19, beyond the wall.
    // The rider falls back to a place 55 ahead and takes its own slot again once the player has
    // moved back.
    shiftPlayer(13);
    StepSeconds(7);
    EXPECT_LT(DistanceFromSlot(bike, {0, 0, 55}), 2);
    shiftPlayer(-13);
    StepSeconds(7);
    EXPECT_LT(DistanceFromSlot(bike, {6, 0, 20}), 2);
}

TEST_F(FightTest, RidersSwerveRoundTrafficAndReusedObstacles) {
    const auto bike = Join("Push", 6, 35);
    EXPECT_EQ(bike->_pBrainBike()->_pDistLookAhead(), 15) << "the least look ahead that its blueprint gives";
    StepSeconds(4);
    // The skip comes up four times so that copies which have been used before are met as well.
    // Each is placed 120 ahead of the player, about 100 ahead of the rider in its slot at 20.
    for (const char* name : {"TrafficCar", "ObstacleSkip", "ObstacleSkip", "ObstacleSkip", "ObstacleSkip"}) {
        Place(name, 4.5f, 120);
        EXPECT_TRUE(StepUntil([&] { return MoveOf(bike) == MOVE_OBSTACLE_MANEUVER; }, 3)) << name;
        StepSeconds(3);
    }
    // Full health at the end shows that the rider went round everything and did not push through.
    EXPECT_EQ(bike->_pHealth(), bike->_pHealthMax());
}

TEST_F(FightTest, TheFreeRidingBehavioursHoldTheirOffsets) {
    const auto bike = Join("Medium", 9, 0);
    Step();
    BrainActorBase& brain = *bike->_pBrain();
    // Clears what the bike was doing, so that the behaviours pushed below decide its movement.
    brain.RemoveBehaviour(eBType::NUM_BTYPE);
    brain.PushBehaviour(MOVE_FREE_DRIVE_HOVER_TARGET, eBType::MOVE, false);
    StepSeconds(4);
    EXPECT_LT(DistanceFromSlot(bike, {5, 0, 1}), 2);

    static_cast<BehaveMoveToTargetOffset*>(brain.PushBehaviour(MOVE_TO_TARGET_OFFSET, eBType::MOVE, true))
        ->_pOffset({-6, 0, 0});
    // The straight line from the right side to the left would run through the player. Coming
    // within 3.5 of a point 10 ahead shows that the rider goes round instead.
    EXPECT_TRUE(StepUntil([&] { return DistanceFromSlot(bike, {0, 0, 10}) < 3.5f; }, 3)) << "round the front";
    StepSeconds(3);
    EXPECT_LT(DistanceFromSlot(bike, {-6, 0, 0}), 2);
}

TEST_F(FightTest, ARetreatingRiderLeavesAndAStrayOneDies) {
    const auto retreating = Join("Small", 10, 0), stray = Join("Small", -10, 0);
    StepSeconds(0.5f);
    retreating->Retreat();
    // Lifts the rider 110 above the road, and it has to be dead within three steps. The retreating
    // one is not killed but goes back to its pool.
    stray->_pPosition(stray->_pPosition() + Vector3(0, 110, 0));
    Step(3);
    EXPECT_TRUE(stray->_pIsDead());
    EXPECT_TRUE(StepUntil([&] { return !retreating->_pIsInUse(); }, 3));
}

}  // namespace
