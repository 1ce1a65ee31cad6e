/*
 * Drives brains on simple walkers to check behaviour stacks, target choice, movement ranges,
 * attacks and squads. A test places walkers of several allegiances, pushes behaviours or lets
 * blueprint settings choose them, steps time and reads positions or the brain's state. Walkers
 * cover about 10 units a second, which is where most expected positions come from. Waits of 1.6
 * seconds give a hunter time to notice and choose a target before the test relies on it.
 */
#include "ai/WalkerTest.h"
#include "ai/behaviours/attacks/BehaveAttackCore.h"
#include "ai/behaviours/points/BehaveMoveToPosition.h"
#include "ai/brains/BrainBike.h"
#include "ai/knowledge/Knowledge.h"
#include "ai/squads/SquadBase.h"

using namespace engine;
using namespace eBehaviourCore;

namespace {

using BrainTest = WalkerTest;

/// Counts the attacks asked of it.
struct CountingBrain : BrainActorBase {
    using BrainActorBase::BrainActorBase;
    // Only counts, so a test can see that a behaviour asked for an attack without any attack
    // having to be carried out.
    void RequestAttack(int) override { ++requests; }
    int requests = 0;
};

/// Takes anybody, and attacks anybody.
class OpenSquad : public SquadBase {
    // With these three answers fixed, the squad test depends only on how SquadBase shares out
    // targets and attack permits.
    bool CanMemberBeAddedToThisSquad(const ActorLogicBase&) const override { return true; }
    bool CanTargetBeAddedToThisSquad(const ActorLogicBase&) const override { return true; }
    bool IsValidTarget(int) const override { return true; }
};

TEST_F(BrainTest, OnlyTheTopOfAStackRunsAndPoppingResumesTheNext) {
    const auto walker = AddWalker({1, 0, 0}, eAllegiance::ENEMY, R"("string Behave_Move": "MOVE_TO_POSIITON")");
    BrainActorBase& brain = *walker->_pBrain();
    // The cast is unchecked and holds because the blueprint text above makes this behaviour the
    // default move.
    static_cast<BehaveMoveToPosition*>(brain._pMoveBehaviour())->_pMoveToPos({1, 0, 30});
    StepSeconds(1);

    ASSERT_TRUE(brain.PushBehaviour(RETURN_HOME, eBType::MOVE, false));
    EXPECT_FALSE(brain.PushBehaviour(RETURN_HOME, eBType::MISC, false)) << "it runs on another stack";
    StepSeconds(1);
    // The first second took the walker to z = 10. While another behaviour covers the walk, it
    // makes no headway towards 30.
    EXPECT_NEAR(walker->_pPosition().z, 10, 0.5);

    // The pop is given NUM_BTYPE instead of the move stack, and must still take the behaviour off
    // that stack. The walk then has 20 left, about two seconds of the three allowed.
    brain.PopBehaviour(RETURN_HOME, eBType::NUM_BTYPE);
    StepSeconds(3);
    EXPECT_NEAR(walker->_pPosition().z, 30, 0.6);
    EXPECT_EQ(brain.GetCurrentBehaviourIdFromType(eBType::MOVE), NONE) << "it ends itself on arrival";
    // The walk has ended and its stack is empty, so USE_DEFAULT has to bring back the move named
    // in the blueprint.
    brain.PushBehaviour(USE_DEFAULT, eBType::MOVE, false);
    EXPECT_EQ(brain.GetCurrentBehaviourIdFromType(eBType::MOVE), MOVE_TO_POSIITON);
}

TEST_F(BrainTest, NewLivesReuseBehavioursInsteadOfGrowingThePool) {
    const auto first = AddHunter({}, "MOVE_TO_TARGET");
    const auto second = AddHunter({}, "MOVE_TO_TARGET");
    EXPECT_NE(first->_pBrain()->_pMoveBehaviour(), second->_pBrain()->_pMoveBehaviour());
    // Initialising five more times stands in for five new lives. The pool must still hold two
    // behaviours, one for each hunter.
    for (int life = 0; life < 5; ++life) first->InitialiseActor();
    EXPECT_EQ(BehaveBase::_pListBehaves().size(), 2);
}

TEST_F(BrainTest, MistakesAreReportedAndLeaveTheBrainWorking) {
    BrainActorBase& brain = *AddWalker({}, eAllegiance::ENEMY, R"("string Behave_Move": "RETURN_HOME",
        "string Behave_Root": "USE_DEFAULT", "string KnowledgeSystem": "Psychic")")
                                 ->_pBrain();
    // The blueprint names an unknown root behaviour and an unknown knowledge system. Each must be
    // reported once, while its valid move is still set up, as the check on updating further down
    // shows.
    EXPECT_EQ(TakeWarnings("enum entry not found: USE_DEFAULT"), 1);
    EXPECT_EQ(TakeWarnings("knowledge sys class type can not be found: Psychic"), 1);

    EXPECT_FALSE(brain.PushBehaviour(MOVE_TO_TARGET, eBType::NUM_BTYPE, false));
    EXPECT_EQ(TakeWarnings("not type was specified"), 1);
    EXPECT_FALSE(brain.PushBehaviour(eBehaviourProject::MOVE_STUN, eBType::MOVE, false));
    EXPECT_EQ(TakeErrors("unknown Behaviour type: 24"), 1);
    EXPECT_TRUE(brain._pMoveBehaviour()->_pShouldUpdate());

    // A bike's brain refuses a walker as its owner, so the owner stays null and one error is
    // reported.
    EXPECT_FALSE(AddWalker<BrainBike>({}, eAllegiance::ENEMY)->_pBrain()->_pOwnerActor());
    EXPECT_EQ(TakeErrors("incompatable typeclass actor!! Class:Walker"), 1);
}

TEST_F(BrainTest, TargetsTheNearestHostileAndMovesOnWhenItDies) {
    const auto hunter = AddHunter({});
    // Two nearer walkers act as decoys, at 1 and 2 away. Neither an ally nor a neutral may be
    // chosen before the player's side at 20.
    AddWalker({0, 0, 1}, eAllegiance::ENEMY);
    AddWalker({0, 0, 2}, eAllegiance::NEUTRAL);
    const auto far = AddWalker({0, 0, 40}, eAllegiance::PLAYER);
    const auto near = AddWalker({0, 0, -20}, eAllegiance::PLAYER);
    StepSeconds(1.6f);
    EXPECT_EQ(hunter->_pBrain()->_pIdActorBestTarget(), near->_pIdActor());

    near->OnDeath(true, 0, -1);
    StepSeconds(0.1f);
    // The hunter has no move of its own and stays at the origin, so the distance to the remaining
    // target is exactly 40.
    EXPECT_FLOAT_EQ(hunter->_pBrain()->_pTargetInfo()._distToTarget, 40);
    far->OnDeath(true, 0, -1);
    Step();
    EXPECT_FALSE(hunter->_pHasTarget());
}

TEST_F(BrainTest, KnowledgeSortsByThreatThenSenseThenDistanceThenId) {
    std::vector<Knowledge> records;
    for (int id = 0; id < 5; ++id) records.emplace_back(id, 0);
    // The weightier the sort key, the higher the id that gets it, so sorting by id alone would
    // give a quite different order. Records 0 and 1 are equal in all else and fall back on their
    // ids.
    records[4]._threatValue = 1;
    records[3]._senseType = KnowledgeSystem::SENSE::TOUCH;
    records[2]._distanceSqrd = 1;
    std::ranges::sort(records);
    std::vector<int> ids;
    for (const Knowledge& record : records) ids.push_back(record._idKnowledge);
    EXPECT_THAT(ids, testing::ElementsAre(4, 3, 2, 0, 1));
}

TEST_F(BrainTest, RangeKeepersStopAtTheirDistances) {
    const struct {
        const char* move;
        float from, to;
    } cases[] = {{"MOVE_TO_TARGET", 30, 6.67f},
                 {"MOVE_TO_TARGET", 8, 8},
                 {"MOVE_WITHIN_RANGE", 35, 20},
                 {"MOVE_WITHIN_RANGE", 5, 20},
                 {"MOVE_WITHIN_RANGE", 12, 12}};
    // The target stands at the origin, so a hunter's z is also its distance. A chaser that starts
    // at 30 closes to 6.67, yet one that starts at 8 stays there. The range keeper comes in from
    // 35, backs off from 5, and leaves 12 alone.
    AddWalker({}, eAllegiance::PLAYER);
    for (const auto& [move, from, to] : cases) {
        const auto hunter = AddHunter({0, 0, from}, move);
        StepSeconds(5);
        EXPECT_NEAR(hunter->_pPosition().z, to, 0.5) << move << " from " << from;
    }
}

TEST_F(BrainTest, AWalkIsResumedAfterAStallAndGivenUpWhenHurt) {
    const auto walker = AddWalker({}, eAllegiance::ENEMY);
    auto* walk =
        static_cast<BehaveMoveToPosition*>(walker->_pBrain()->PushBehaviour(MOVE_TO_POSIITON, eBType::MOVE, false));
    walk->_pMoveToPos({0, 0, 100});
    walk->_pFiniahOnDamage(true);
    StepSeconds(1);
    // The stall must cost almost nothing: 10 before it and 10 after it make 20. Lowering the
    // health then ends the walk, or the last second would carry it on to 30.
    walker->StopAllMovement();
    StepSeconds(1);
    walker->_pHealth(50);
    StepSeconds(1);
    EXPECT_NEAR(walker->_pPosition().z, 20, 1);
}

TEST_F(BrainTest, AChaserStoppedSoonAfterBeingSentOnIsSentOnAtOnce) {
    // At 200 the target is too far to be reached during the test, so a hunter that stands still
    // has been stalled and has not arrived.
    AddWalker({0, 0, 200}, eAllegiance::PLAYER);
    for (const char* move : {"MOVE_TO_TARGET", "MOVE_WITHIN_RANGE"}) {
        const auto hunter = AddHunter({}, move);
        StepSeconds(3);
        // The second stop comes only 0.2 seconds after the first, so any waiting time between two
        // orders to move would show in the distance covered below.
        for (int stall = 0; stall < 2; ++stall) {
            hunter->StopAllMovement();
            StepSeconds(0.2f);
        }
        const float z = hunter->_pPosition().z;
        StepSeconds(1);
        EXPECT_GT(hunter->_pPosition().z - z, 5) << move;
    }
}

TEST_F(BrainTest, AtHomeAnActorRevertsToItsDefaultOrLeaves) {
    for (const bool leaves : {false, true}) {
        const auto walker = AddHunter({}, "MOVE_TO_TARGET");
        BrainActorBase& brain = *walker->_pBrain();
        brain._pHomePosition({5, 0, 0});
        static_cast<BehaveReturnHome*>(brain.PushBehaviour(RETURN_HOME, eBType::MOVE, true))
            ->_pDestroyOnArrival(leaves);
        StepSeconds(1);
        ASSERT_EQ(!walker, leaves);
        // The walker has been destroyed in this case, so neither it nor the brain reference may be
        // used any further.
        if (leaves) continue;
        EXPECT_NEAR(walker->_pPosition().x, 5, 0.6);
        EXPECT_EQ(brain.GetCurrentBehaviourIdFromType(eBType::MOVE), MOVE_TO_TARGET);
    }
}

TEST_F(BrainTest, ThePlainAttacksTurnToTheTargetAndAskForAttacks) {
    AddWalker({4, 0, 0}, eAllegiance::PLAYER);
    for (const int attack : {ATTACK_RANGED_CORE, ATTACK_MELEE_CORE}) {
        const auto hunter = AddHunter<CountingBrain>({});
        auto& brain = static_cast<CountingBrain&>(*hunter->_pBrain());
        BehaveBase* behaviour = brain.PushBehaviour(attack, eBType::ATTACK, false);
        // The cast gives null for the ranged behaviour, which is then left as it is.
        if (auto* melee = dynamic_cast<BehaveAttackMeleeCore*>(behaviour)) melee->_numMeleeAttacks = 1;
        StepSeconds(2);
        // The target lies along x, and a forward x above 0.99 means facing it to within about 8
        // degrees.
        EXPECT_GT(hunter->_pForward().x, 0.99f);
        EXPECT_GT(brain.requests, 0);
    }
}

TEST_F(BrainTest, ASquadSpreadsOverTargetsAndLetsOneAttackEach) {
    const auto squad = Add<OpenSquad>();
    const int near = AddWalker({0, 0, 10}, eAllegiance::PLAYER)->_pIdActor();
    const int far = AddWalker({0, 0, 50}, eAllegiance::PLAYER)->_pIdActor();
    std::vector<Ref<Walker>> members;
    for (int i = 0; i < 3; ++i) {
        squad->AddMember(members.emplace_back(AddHunter({})));
        // Members join one at a time, so each chooses with the earlier choices already made. The
        // first takes the near target, the second the far one, and the third the near one again,
        // as both then have one attacker.
        StepSeconds(1.6f);
    }
    const int first = members[0]->_pIdActor(), third = members[2]->_pIdActor();
    EXPECT_EQ(squad->IsMemberTargeting(members[1]->_pIdActor()), far);
    ASSERT_EQ(squad->IsMemberTargeting(first), near);
    ASSERT_EQ(squad->IsMemberTargeting(third), near);

    squad->UpdateAttackStatus(first, true);
    EXPECT_FALSE(squad->CanBeAttacked(near, third));
    squad->RemoveMember(first, false);
    // The same member comes back at once, and must not bring along the permit it held when it
    // left.
    squad->AddMember(members[0]);
    Step();
    EXPECT_TRUE(squad->CanBeAttacked(near, third)) << "leaving in mid-attack gives the permit back";

    squad->DamageAllMembers(100, 0);
    EXPECT_FALSE(squad->_pHasMembers());
    EXPECT_EQ(squad->_pNumTargets(), 0);
}

}  // namespace
