/*
 * Checks the three kinds of route: Bezier curves, splines and networks of linked nodes. Curves and
 * splines are tested by sampling points, while networks are also walked by a hunter whose brain
 * enters the group and then moves from node to node. A spline can plot a network as well, which
 * joins the two halves. Expected times follow from a walking pace of about 10 units a second.
 */
#include "ai/WalkerTest.h"
#include "ai/curves/BezierCurveManager.h"
#include "ai/curves/PathSpline.h"
#include "ai/paths/PathNodeGroup.h"

using namespace engine;

namespace {

class PathsTest : public WalkerTest {
protected:
    /// Straight along z from 0 to 60, at an even pace, tilting to 30 degrees.
    Ref<BezierCurveManager> AddCurve(const std::string& settings) {
        // Both waypoints share these handles, which puts the control points at z = 0, 20, 40 and
        // 60. Even spacing makes z equal to 60 times t, so a quarter of the time is a quarter of
        // the way.
        const std::string handles = R"("children": [
            {"position": [0, 0, -20], "components": {"BezierControlPoint": {"side": "Left"}}},
            {"position": [0, 0, 20], "components": {"BezierControlPoint": {"side": "Right"}}}]})";
        return Spawn(R"({"components": {"BezierCurveManager": )" + settings + R"(}, "children": [
            {"components": {"BezierWaypoint": {}}, )" +
                     handles + R"(,
            {"position": [0, 0, 60], "components": {"BezierWaypoint": {"_tiltAngle": 30}}, )" +
                     handles + "]}")
            ->GetComponent<BezierCurveManager>();
    }

    /// A head node at (100, 0, 0), then 10 ahead without a stop, then 10 to the right with a stop of a second.
    Ref<PathNodeGroup> AddNetwork(int firstLink = eBehaviourCore::VCS_TRAVERS_LINK_DEFAULT) {
        // Positions are relative to the group at x = 100. The head is second in the list, so it
        // has to be found by its flag and not by its index. The links run from node 1 to 2, and
        // from 2 to either 1 or 0. Node 0 links only back to 2, which makes it the dead end.
        return Spawn(R"({"position": [100, 0, 0], "components": {"PathNodeGroup": {"_pathNodes": [
            {"_position": [10, 0, 10], "_stopTimeMin": 1, "_stopTimeMax": 1, "_nodeLinkData": [[2]]},
            {"_isHeadNode": true, "_nodeLinkData": [[2, )" +
                     std::to_string(firstLink) + R"(]]},
            {"_position": [0, 0, 10], "_nodeLinkData": [[1], [0]]}]}}})")
            ->GetComponent<PathNodeGroup>();
    }
};

TEST_F(PathsTest, ACurveIsFollowedByTimeAndByDistance) {
    const auto curve = AddCurve(R"({"EnableDistanceCalculations": true})");
    // The measured length stops at 511 of 512 parts, about 59.88, because time 1 already wraps
    // round to the start.
    EXPECT_NEAR(curve->length(), 60 * 511.0 / 512, 0.01);
    EXPECT_NEAR(curve->GetPositionAtDistance(45).z, 45, 0.01);
    EXPECT_NEAR(curve->GetPointAtTime(1).z, 0, 0.01) << "the end wraps to the start";
    // Halfway along the tilt is 15 degrees, and it is applied as a negative roll: 360 - 15 = 345.
    EXPECT_NEAR(curve->GetAnglesAtTime(0.5f).z, 345, 0.01);
    EXPECT_NEAR(DeltaAngle(0, curve->GetAngleAtDistance(5)), 0, 0.01);

    const MyBezier bezier = *curve->CreateGizmoBezier(true);
    for (const float t : {0.0f, 0.5f, 0.999f}) EXPECT_GT(bezier.GetTangentAtTime(t, false).z, 0.99f) << t;
    Vector3 tangent;
    float distance = 0;
    EXPECT_NEAR(bezier.FindClosestPointOnCurve({9, 0, 20}, 0, tangent, distance).z, 20, 0.1);
    EXPECT_NEAR(bezier.LookupDistanceOfExistingTime(0.25f), 15, 0.01);
}

TEST_F(PathsTest, CurvesWithoutTablesOrPointsFailSafely) {
    // Asking by distance without the tables is an error and throws, while having the tables but no
    // points gives zero.
    EXPECT_THROW(AddCurve("{}")->GetPositionAtDistance(1), std::logic_error);
    const auto empty = Spawn(R"({"components": {"BezierCurveManager": {"EnableDistanceCalculations": true}}})");
    EXPECT_EQ(empty->GetComponent<BezierCurveManager>()->GetPositionAtDistance(5), Vector3::Zero());
    const auto stub = Spawn(R"({"components": {"PathSpline": {"_points": [[1, 2, 3]]}, "PathNodeGroup": {}}})");
    EXPECT_EQ(stub->GetComponent<PathSpline>()->GetPoint(1), Vector3::Zero());
    // A group without nodes offers nowhere to start, so entering it is refused.
    EXPECT_FALSE(AddHunter({})->_pBrain()->VogonConstructorScriptEnter(stub->GetComponent<PathNodeGroup>()));
}

TEST_F(PathsTest, ASplinesHandlesFollowTheModeOfTheirJoint) {
    const auto spline = Add<PathSpline>();
    spline->AddCurve();
    // With one curve added the spline ends at x = 7, and a time above 1 is held at that end.
    EXPECT_EQ(spline->GetPoint(1.5f), Vector3(7, 0, 0));

    spline->SetControlPointMode(3, PathSpline::ePointControlMode::ALIGNED);
    // The joint is point 3, at (4, 0, 0), with handles 2 and 4. When aligned, the far handle turns
    // to the opposite side but keeps its own length of 1. When mirrored, it takes the length of 3
    // as well.
    spline->SetControlPoint(2, {4, 0, -3});
    EXPECT_EQ(spline->GetControlPoint(4), Vector3(4, 0, 1));
    spline->SetControlPointMode(3, PathSpline::ePointControlMode::MIRRORED);
    EXPECT_EQ(spline->GetControlPoint(4), Vector3(4, 0, 3));
    // Moving the joint carries its handles along, so handle 2 rises by the same 5.
    spline->SetControlPoint(3, {4, 5, 0});
    EXPECT_EQ(spline->GetControlPoint(2), Vector3(4, 5, -3));
    spline->_pLoop(true);
    EXPECT_EQ(spline->GetPoint(1), spline->GetPoint(0));
}

TEST_F(PathsTest, ASplinePlotsANetworkThatCanBeEditedAndWalked) {
    const auto root = SceneObject::NewTemplate("Route");
    const auto spline = SceneObject::Create("Spline", root.get())->AddComponent<PathSpline>();
    spline->Owner()->SetLocalScale({10, 1, 1});
    spline->_pNodeSpacing(5.9f);
    spline->PlotNodes();
    const auto group = spline->_pNodeGroup();
    ASSERT_TRUE(group->GetNode(4) && !group->GetNode(5));

    // Removing a node shifts the later ones down by one. Node 1 loses its link, and the old node 3
    // becomes 2 and must now lead to the new 3. The gap is then closed by hand, or the walker
    // would stop at node 1.
    group->EditorRemoveNode(2);
    EXPECT_EQ(group->GetNode(1)->GetLinkCount(), 0);
    EXPECT_EQ(group->GetNode(2)->GetNextNode(), group->GetNode(3));
    group->EditorMakeLink(1, 2);

    const auto walker = AddHunter({});
    // The hunter walks an instance of the edited template, so this also checks that the links lead
    // to the copied nodes.
    ASSERT_TRUE(walker->_pBrain()->VogonConstructorScriptEnter(
        Instantiate(root.get())->GetComponentInChildren<PathNodeGroup>()));
    StepSeconds(4);
    EXPECT_NEAR(walker->_pPosition().x, 34, 0.6);
}

TEST_F(PathsTest, AWalkStopsOnlyWhereItShouldAndEndsAtADeadEnd) {
    const auto walker = AddHunter({});
    BrainActorBase& brain = *walker->_pBrain();
    ASSERT_TRUE(brain.VogonConstructorScriptEnter(AddNetwork()));
    // Entering the network puts the walker straight onto the head node.
    EXPECT_EQ(walker->_pPosition(), Vector3(100, 0, 0));
    // The two legs of 10 take about two seconds, so after 2.5 the walker is halfway through its
    // stop of a second. A stop at the middle node would have left it short of here.
    StepSeconds(2.5f);
    EXPECT_LT(Distance(walker->_pPosition(), {110, 0, 10}), 0.6f);
    EXPECT_EQ(brain.GetCurrentBehaviourIdFromType(eBType::MOVE), eBehaviourCore::VCS_AT_NODE_DEFAULT);
    StepSeconds(1);
    EXPECT_FALSE(brain._pMoveBehaviour());
    // When the walk ends, its last node has become the walker's home.
    EXPECT_EQ(brain._pHomePosition(), Vector3(110, 0, 10));
}

TEST_F(PathsTest, AWaryLinkWaitsUntilTheThreatHasGone) {
    const auto threat = AddWalker({}, eAllegiance::PLAYER);
    const auto walker = AddHunter({});
    // The hunter has to know of the threat before it enters, or the link would have nothing to
    // wait for.
    StepSeconds(1.6f);
    walker->_pBrain()->VogonConstructorScriptEnter(AddNetwork(eBehaviourCore::VCS_TRAVERS_LINK_WAIT_ON_THREAT));
    StepSeconds(2);
    // Two seconds would have been enough for both legs, yet the walker is still at the head node.
    // Once the threat is dead, a single second takes it along the first leg.
    EXPECT_LT(walker->_pPosition().z, 0.5f);
    threat->OnDeath(true, 0, -1);
    StepSeconds(1);
    EXPECT_GT(walker->_pPosition().z, 9);
}

TEST_F(PathsTest, DirectionsAreJudgedInTheWorldWhereverTheGroupStands) {
    const auto group = AddNetwork();
    Ref<NodeLink> link;
    const auto fork = group->GetNearestNode({100, 0, 11});
    // Seen from the fork, node 0 lies to the right and the head lies behind. The direction leans
    // more to the right, 0.5 against 0.4, so node 0 wins. Mixing world and group positions would
    // shift the nodes by 100 and spoil the choice.
    EXPECT_EQ(fork->GetNodeAndLinkNearestToDirection({0.5f, 0, -0.4f}, true, nullptr, link), group->GetNode(0));
    EXPECT_EQ(fork->GetNodeAndLinkNearestToDirection(Vector3::Back(), true, nullptr, link), group->GetHeadNode());
    // Where going back is not allowed, the node it came from is passed over, and only that one.
    const auto previous = group->GetHeadNode();
    EXPECT_EQ(fork->GetNodeAndLinkNearestToDirection(Vector3::Back(), true, previous, link), previous);
    const auto onward = fork->GetNodeAndLinkNearestToDirection(Vector3::Back(), false, previous, link);
    EXPECT_TRUE(onward && onward != previous);
}

}  // namespace
