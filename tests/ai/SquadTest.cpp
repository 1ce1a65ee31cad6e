/*
 * Places enemy bikes of several kinds on a straight road near the player's braked bike and checks
 * what their squad decides about slots, leave to attack, size and targets. Join adds bikes to the
 * squad and to _members, whose indices the tests then use. Plan installs a tactic and lets time
 * run, after which Slots and MayAttack read the outcome. Slots reads through _tactic, so a Plan
 * has to come first. The last two tests use the squad only to place bikes, and look at one bike's
 * avoidance and stun.
 */
#include "actors/moves/MovementSystemBike.h"
#include "actors/riding/StraightRoadTest.h"
#include "ai/behaviours/steering/BehaveMoveStun.h"
#include "ai/driving/BikeAvoidance.h"
#include "ai/knowledge/Knowledge.h"
#include "ai/squads/SquadBikers.h"
#include "ai/tactics/TacticFormation.h"
#include "engine/reflection/Type.h"
#include "ride/ControllerGameFeatures.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// The bikes stand still where they are put.
class SquadTest : public StraightRoadTest {
protected:
    void SetUp() override {
        StraightRoadTest::SetUp();
        Add<ControllerGameFeatures>();
        Ride();
        _bike->_pDoBrake(true);
        StepSeconds(1);
        _squad = Add<SquadBikers>();
    }

    Ref<ActorLogicBike> Join(const std::string& kind, float x, float z) {
        // The kind completes the name, so "Push" places "EnemyPush".
        const auto bike = Place("Enemy" + kind, {x, 0, z}).As<ActorLogicBike>();
        bike->_pDoBrake(true);
        _squad->AddMember(bike);
        return _members.emplace_back(bike);
    }

    /// Gives everybody time to notice the player, and the squad time to plan.
    void Plan(const std::string& tacticName) {
        // The raw pointer has to be taken before the move, because the squad owns the tactic
        // afterwards. The cast gives null for a tactic that is not a TacticFormation, so a test
        // that calls Slots must name one that is.
        auto tactic = CreateByName<TacticBase, Ref<SquadBase>>(tacticName, _squad);
        _tactic = dynamic_cast<TacticFormation*>(tactic.get());
        _squad->_pTactic(std::move(tactic));
        _squad->TriggerMemberPosReCalc();
        StepSeconds(3.2f);
    }

    /// Each member's slot as "x,z", in the order they joined.
    std::vector<std::string> Slots() const {
        std::vector<std::string> slots;
        for (const auto member : _members) {
            const auto& plan = _tactic->_pTacticalData();
            // Found by actor id, so the result keeps the joining order whatever the order of the
            // plan. A member without an entry reads "none".
            const auto data = std::ranges::find(plan, member->_pIdActor(), &TacticalData::_idActor);
            slots.push_back(data == plan.end() ? "none" : fmt::format("{},{}", data->_offset.x, data->_offset.z));
        }
        return slots;
    }

    bool MayAttack(int member) const {
        // The target's id goes first and the attacker's second.
        return _squad->CanBeAttacked(_bike->_pIdActor(), _members[member]->_pIdActor());
    }

    Ref<SquadBikers> _squad;
    // Borrowed from the squad and replaced by each Plan; null until the first.
    TacticFormation* _tactic = nullptr;
    std::vector<Ref<ActorLogicBike>> _members;
};

TEST_F(SquadTest, EachTacticFillsItsOwnSlots) {
    Join("Push", -6, 10);
    Join("Medium", -9, -20);
    Join("Small", 9, -20);
    Join("Vesperine", 12, 60);
    Join("Large", 14, 12);

    Plan("TacticTriangleWithRanged");
    EXPECT_THAT(Slots(), ElementsAre("-9,11", "-4.8,0", "9,11", "0,27.5", "4.8,0"));
    Plan("TacticTriangleMelee");
    EXPECT_THAT(Slots(), ElementsAre("-4.8,0", "-12,0", "12,0", "0,30", "4.8,0"));
    // Has to be read before TacticTriangleMRO runs, since that one does write regions, as the last
    // check shows.
    EXPECT_EQ(_members[4]->_pBrainBike()->_pCurrentRegion(), Region::NONE) << "the triangles write no region";
    Plan("TacticFtueStandOff");
    EXPECT_THAT(Slots(), ElementsAre("-10.5,17.5", "-13.5,15", "13.5,15", "3,40", "10.5,17.5"));
    Plan("TacticTriangleMRO");
    EXPECT_THAT(Slots(), ElementsAre("-10.5,17.5", "-3.9,0", "13.5,15", "3,40", "3.36,0"));
    EXPECT_EQ(_members[3]->_pBrainBike()->_pCurrentRegion(), Region::OBSTACLE);
}

// By joining order, 0 and 1 are Medium, 2 and 3 are Push. While 0 attacks, 1 must wait but 3 may
// go, so the two kinds are counted apart; once 2 attacks as well, 3 must wait too.
TEST_F(SquadTest, OneSwordAndOneThrowerAttackAtATime) {
    for (const float x : {-12, 12}) Join("Medium", x, -30);
    for (const float x : {-12, 12}) Join("Push", x, 80);
    Plan("TacticTriangleMRO");
    // Joins after Plan, and no time passes before the checks, so no new plan can include it.
    Join("Small", 0, -60);

    _squad->UpdateAttackStatus(_members[0]->_pIdActor(), true);
    EXPECT_FALSE(MayAttack(1));
    EXPECT_TRUE(MayAttack(3));
    _squad->UpdateAttackStatus(_members[2]->_pIdActor(), true);
    EXPECT_FALSE(MayAttack(3));
    EXPECT_FALSE(MayAttack(4)) << "it has no slot yet";
}

TEST_F(SquadTest, RidersJoiningOneAfterAnotherPutOffThePlanOnlySoLong) {
    Join("Medium", -12, -30);
    Plan("TacticTriangleMRO");
    const auto late = Join("Medium", 12, -30);
    // A busy wave: somebody else joins, far behind, every second.
    float seconds = 0;
    // Index 1 is the late rider. Each turn lets a second pass and then adds a rider, which could
    // put the plan off again; the limit of 10 ends the loop if no slot ever comes.
    for (float z = -100; !MayAttack(1) && seconds < 10; z -= 10, ++seconds) {
        StepSeconds(1);
        Join("Small", 0, z);
    }
    // The loop looks only once a second, hence the extra 1: a slot given after 4.2 seconds is
    // first seen at 5.
    EXPECT_LE(seconds, SquadBikers::TIME_TO_WAIT_FOR_RECALC_MAX + 1) << "when the late rider was given a slot";
    EXPECT_NE(late->_pBrainBike()->_pCurrentRegion(), Region::NONE);
}

TEST_F(SquadTest, AFullSquadSendsItsWeakestAwayOnlyForSomeoneStronger) {
    int timesFull = 0;
    SquadBikers::_OnSquadFull().Add(_squad.Get(), [&] { ++timesFull; });
    ControllerGameFeatures::_pMaxEngagingAi(2);
    Join("Medium", -10, 20);
    EXPECT_TRUE(_squad->CanSpawnBikeToSquad(0, 0));
    const auto weakest = Join("Small", 10, 20);
    EXPECT_EQ(timesFull, 1);

    // With both places taken, a newcomer that merely equals the weakest member's priority is
    // refused.
    EXPECT_FALSE(_squad->CanSpawnBikeToSquad(0, weakest->_pSpawnPriority()));
    // This call does more than answer: by accepting the stronger newcomer it sends the weakest
    // member off. The refusal therefore has to be tried before it.
    EXPECT_TRUE(_squad->CanSpawnBikeToSquad(0, 2));
    EXPECT_TRUE(weakest->_pIsRetreating());
    EXPECT_FALSE(weakest->_pIsMemberOfSquad());
}

TEST_F(SquadTest, OnlyAFarHigherScoreOnAFullTargetWouldPushATargeterOff) {
    const int first = Join("Medium", -10, 20)->_pIdActor();
    const int second = Join("Small", 10, 20)->_pIdActor();
    Plan("TacticTriangleMRO");
    const int player = _bike->_pIdActor();
    ASSERT_EQ(_squad->IsMemberTargeting(second), player);

    // With a limit of 2 the target counts as full, and the offered score decides; with 3, below,
    // even the highest score pushes nobody off.
    _squad->_pMaxTargetersPerTarget(2);
    EXPECT_TRUE(_squad->ShouldWeKickLowPriorityTargeter(first, player, 1e9f, false, true));
    EXPECT_FALSE(_squad->ShouldWeKickLowPriorityTargeter(first, player, -1e9f, false, true));
    EXPECT_FALSE(_squad->ShouldWeKickLowPriorityTargeter(-1, player, 1e9f, false, false)) << "not a member";
    _squad->_pMaxTargetersPerTarget(3);
    EXPECT_FALSE(_squad->ShouldWeKickLowPriorityTargeter(first, player, 1e9f, false, true)) << "there is room";

    // A member pushed off chooses afresh, and so holds its new choice for the minimum time; one that was not
    // pushed off keeps its old targeting, whose minimum time is over, and is lost on the next offer it cannot take.
    Knowledge seen(0, second), stranger(1, second);
    seen._idActorTarget = player;
    stranger._idActorTarget = first;
    const auto offer = [&](const Knowledge& record) {
        _squad->IssueBestTargetFromCollection({record}, second);
        return _squad->IsMemberTargeting(second);
    };
    // With these flags the answer is yes even though the limit is still 3, and the member really
    // is pushed off, as the next two offers show.
    EXPECT_TRUE(_squad->ShouldWeKickLowPriorityTargeter(first, player, 1e9f, true, false));
    offer(seen);
    EXPECT_EQ(offer(stranger), player);
    // Outlasts the minimum time. Offering the player again does not start that time afresh, so the
    // stranger's record now leaves the member with no target, -1.
    StepSeconds(2);
    offer(seen);
    EXPECT_EQ(offer(stranger), -1);
}

TEST_F(SquadTest, NeighboursAreTheNearestLivingBikesAlongside) {
    const auto wreck = Join("Small", 6, 100);
    const auto middle = Join("Small", 9, 100);
    Join("Small", 1, 111);
    Join("Small", 12, 113);
    const BikeAvoidance& avoidance = *middle->_pBrainBike()->_pBikeAvoidance();
    Step(2);
    EXPECT_TRUE(avoidance._pBikeOnLeftClose());
    // The bike at x = 12 is further right but 13 units ahead, so it does not count as alongside.
    EXPECT_FALSE(avoidance._pBikeOnRight());

    wreck->OnDeath(true, 0, -1);
    Step();
    // The bike at x = 1 is 11 units ahead and does not take the wreck's place, so no side has a
    // neighbour and the closest side is -1.
    EXPECT_FALSE(avoidance._pBikeOnLeftClose());
    EXPECT_EQ(avoidance._pSideWithClosestBike(), -1);
}

TEST_F(SquadTest, StunsAddUpAndWearOff) {
    BrainBike& brain = *Join("Large", 8, 50)->_pBrainBike();
    Step();
    brain.Stun(0);
    EXPECT_FALSE(brain._pIsStunned());
    brain.Stun(1);
    StepSeconds(0.4f);
    brain.Stun(1);
    // Two stuns of 1 second, the second given at 0.4, last until 2.0 in all: the bike is still
    // stunned at 1.9 and free at 2.1. Had the second only restarted the clock, the stun would have
    // ended at 1.4.
    StepSeconds(1.5f);
    EXPECT_TRUE(brain._pIsStunned());
    StepSeconds(0.2f);
    EXPECT_EQ(brain.GetCurrentBehaviourIdFromType(eBType::MOVE),
              eBehaviourProject::MOVE_TO_TARGET_OFFSET_WITH_FALLBACK);
}

}  // namespace
