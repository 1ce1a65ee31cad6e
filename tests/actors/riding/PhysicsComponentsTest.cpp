/*
 * Pins down in exact numbers how smoothed following, the moving of jointed bodies and the overlap
 * and ray helpers behave. The first two tests spawn objects from JSON and advance them frame by
 * frame, while the helper test needs no scene.
 */
#include "actors/physics/FollowRigidbody.h"
#include "actors/physics/PhysicsHelper.h"
#include "actors/physics/SmoothedTransform.h"
#include "support/GameTest.h"

using namespace engine;
using TavrinEngine::Physics::PhysicsHelper;

namespace {

using PhysicsComponents = GameClassesTest;

// EXP 0.5 halves the gap at each step, so x goes 8, 4, 2. Y is not smoothed and lands on 0, and z
// has no setting and stays at 8. Yaw runs 350, 10, 20, which is 40 degrees up through 360.
TEST_F(PhysicsComponents, SmoothingClosesOnTheTargetTheShortWayRound) {
    const auto follower =
        Spawn(R"({"position": [8, 8, 8], "rotation": [0, 350, 0], "components": {"SmoothedTransform": {
        "_smoothingSpecPosX": ["EXP", 0.5], "_smoothingSpecPosY": ["NO_SMOOTH", 0], "_smoothingSpecRotY": ["EXP", 0.5]}}})");
    follower->GetComponent<SmoothedTransform>()->SetTarget(Spawn(R"({"rotation": [0, 30, 0]})"));
    Step(2);
    EXPECT_EQ(follower->Position(), Vector3(2, 0, 8));
    EXPECT_NEAR(follower->EulerAngles().y, 20, 0.01f);
}

TEST_F(PhysicsComponents, AFollowerTakesItsJointedBodiesAlongUnbroken) {
    const auto root = Spawn(R"({"children": [
        {"name": "Hand", "components": {"Rigidbody": {}, "FollowRigidbody": {"layerMask": 1}}},
        {"name": "Arm", "position": [0, 0, 1],
         "components": {"Rigidbody": {}, "Joint": {"connectedBody": "../Hand", "breakForce": 5000}}},
        {"name": "Chest", "position": [0, 0, 2], "components": {"Rigidbody": {}, "Joint": {"connectedBody": "../Arm"}}},
        {"name": "Masked", "layer": 14, "components": {"Rigidbody": {}, "Joint": {"connectedBody": "../Chest"}}}]})");
    const auto follower = root->GetComponentInChildren<FollowRigidbody>();
    const auto target = Spawn(R"({"position": [10, 0, 0], "rotation": [0, 90, 0]})");
    follower->Follow(target);
    // Following the same target again must not take the infinite break force of the first call for
    // the joint's own, or the 5000 below would be lost.
    follower->Follow(target);
    // Chest is tied to Hand only through Arm. The yaw of 90 turns its 2 along z into 2 along x,
    // from 10 to 12.
    EXPECT_NEAR(Distance(root->FindChild("Chest")->Position(), {12, 0, 0}), 0, 0.001f);
    EXPECT_EQ(root->FindChild("Masked")->Position(), Vector3::Zero());
    DestroyNow(root->FindChild("Masked"));

    const auto joint = root->GetComponentInChildren<Joint>();
    EXPECT_EQ(joint->BreakForce(), Infinity);
    Step(5);
    EXPECT_EQ(joint->BreakForce(), 5000);
    follower->Follow(nullptr);
    EXPECT_FALSE(follower->GetComponent<Rigidbody>()->IsKinematic());
}

TEST(PhysicsHelper, FindsOverlapsAndRayHits) {
    Vector3 normal;
    float depth = 0;
    // The second vector is a half size: 1 + 1 - 1.5 leaves a depth of 0.5.
    EXPECT_TRUE(PhysicsHelper::DoBoundsCollisionTest({{}, {1, 1, 1}}, {{1.5f, 0, 0}, {1, 1, 1}}, normal, depth));
    EXPECT_EQ(normal, Vector3::Left());
    EXPECT_EQ(depth, 0.5f);
    EXPECT_FALSE(PhysicsHelper::DoBoundsCollisionTest({{}, {1, 1, 1}}, {{0, 0, 3}, {1, 1, 1}}, normal, depth));

    // A ray along x, and a circle of radius 2 at the origin.
    for (const auto& [start, hits, expected] :
         {std::tuple{-5.0f, true, 3.0f}, {-1.0f, true, 0.0f}, {1.0f, false, -3.0f}}) {
        // From -5 the circle begins 3 away, at x = -2. A start at -1 is inside and counts as a hit
        // at 0. A start at 1 is past the centre: no hit, yet the distance is still written, -2 - 1
        // = -3.
        float distance = 0;
        EXPECT_EQ(PhysicsHelper::DoRayCircleTest({start, 0}, {1, 0}, {}, 2, distance), hits);
        EXPECT_FLOAT_EQ(distance, expected);
    }
}

}  // namespace
