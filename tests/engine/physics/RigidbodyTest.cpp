/*
 * Checks how bodies move: forces, spin, friction, sleep, joints, and how poses are shown between
 * steps. Most tests set up a body without gravity, run a known number of steps of 0.02 s and
 * compare the result with one worked out by hand. Pushes are gathered until the next step, while a
 * pose or velocity that is set can be read at once. FixedSteps() leaves objects at their true
 * poses, but Step() runs ordinary frames, whose poses may lie between two steps.
 */
#include "PhysicsTest.h"
#include "engine/physics/Joint.h"

namespace engine {
namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, ForcesWaitForTheStepAndOutliveAVelocityReset) {
    // With 100 on a mass of 4: a force gives 100 / 4 * 0.02 = 0.5, an acceleration 100 * 0.02 = 2,
    // an impulse 100 / 4 = 25, and a velocity change the full 100.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.5f},
                                                 {ForceMode::Acceleration, 2},
                                                 {ForceMode::Impulse, 25},
                                                 {ForceMode::VelocityChange, 100}};
    for (const auto& [mode, speed] : cases) {
        const auto body = Floating("Body");
        body->SetMass(4);
        body->AddForce({0, 0, 100}, mode);
        // Resets the velocity but must leave the waiting push alone.
        body->SetVelocity({});
        // More than one step, to show that the push is applied once and not again.
        FixedSteps(3);
        EXPECT_THAT(body->Velocity(), IsNear(Vector3(0, 0, speed), 1e-4f)) << EnumName(mode);
        DestroyNow(body->Owner());
    }
}

TEST_F(Bodies, APushOrTwistThatIsNotFiniteIsRefusedAndTheBodyStaysPut) {
    const float endless = std::numeric_limits<float>::infinity();
    for (const bool isTwist : {false, true}) {
        const auto body = Floating("Body", {0, 5, 0});
        if (isTwist) body->AddTorque({endless, 0, 0});
        if (!isTwist) body->AddForce({0, 0, endless});
        FixedSteps(3);
        // One error for the one bad call, not one for each step.
        EXPECT_EQ(TakeErrors("not finite"), 1) << "twist " << isTwist;
        EXPECT_EQ(body->Owner()->Position(), Vector3(0, 5, 0));
        EXPECT_EQ(body->Owner()->Rotation(), Quaternion::Identity());
        DestroyNow(body->Owner());
    }
}

TEST_F(Bodies, SpinIsCappedFrozenAndAboutTheCenterOfMass) {
    const auto body = Floating("Body");
    // A push of 0.5 upwards at 1 behind the center is a torque of 0.5, and divided by 1/6 that is
    // a spin of 3.
    body->AddForceAtPosition({0, 0.5f, 0}, {0, 0, -1}, ForceMode::Impulse);
    FixedSteps();
    EXPECT_THAT(body->AngularVelocity(), IsNear(Vector3(3, 0, 0), 1e-3f));  // a unit cube's inertia is 1/6

    body->SetVelocity({});
    body->SetConstraints(BodyConstraints::FreezeRotationZ);
    body->SetCenterOfMass({1, 1, 0});
    // The twist about x is far over the cap, and the one about the body's own forward axis must be
    // lost to the constraint.
    body->AddTorque(Vector3(175, 0, 0) + body->Owner()->Forward() * 50, ForceMode::VelocityChange);
    const Vector3 center = body->WorldCenterOfMass(), origin = body->Owner()->Position();
    FixedSteps(20);
    EXPECT_THAT(body->AngularVelocity(), IsNear(Vector3(7, 0, 0), 1e-3f));
    // A free body turns about its center of mass, so that point rests while the origin circles it.
    EXPECT_THAT(body->WorldCenterOfMass(), IsNear(center, 1e-3f));
    EXPECT_GT(Distance(body->Owner()->Position(), origin), 1);
}

TEST_F(Bodies, FrictionAndBounceComeFromBothColliders) {
    Floor();
    const auto slick = Crate("Slick", {0, 0.5f, 0}), rough = Crate("Rough", {5, 0.5f, 0});
    slick->GetComponent<Collider>()->SetFriction(0);
    for (const auto body : {slick, rough}) body->SetVelocity({0, 0, 5});
    // The ball's lowest point falls 5, which gives sqrt(2 * 9.81 * 5) = 9.9 on landing.
    const auto ball =
        Spawn(R"({"position": [10, 5.5, 0], "components": {"Rigidbody": {}, "SphereCollider": {"bounciness": 1}}})");
    float rebound = 0;
    for (int step = 0; step < 100; ++step) {
        FixedSteps();
        // The speed is negative during the fall, so the maximum picks out the bounce.
        rebound = std::max(rebound, ball->GetComponent<Rigidbody>()->Velocity().y);
    }
    EXPECT_NEAR(slick->Velocity().z, 5, 1e-3f);
    // The stopping distance is the speed squared over twice the friction times gravity, about 2.1
    // with a friction of 0.6.
    EXPECT_NEAR(rough->Owner()->Position().z, 25 / (2 * 0.6f * 9.81f), 0.25f);
    EXPECT_NEAR(rebound, 4.5f, 0.5f);  // up to half of 9.9
}

TEST_F(Bodies, AStackSleepsGoesOnReportingAndFallsWhenItsFloorGoes) {
    const auto floor = Floor();
    const auto lower = Crate("Lower", {0, 0.5f, 0}), upper = Crate("Upper", {0.1f, 1.5f, 0});
    const auto witness = upper->Owner()->AddComponent<Witness>();
    FixedSteps(100);
    EXPECT_TRUE(lower->IsSleeping() && upper->IsSleeping());
    EXPECT_THAT(upper->Owner()->Position(), IsNear(Vector3(0.1f, 1.5f, 0), 0.06f));
    witness->stays = 0;
    FixedSteps(10);
    // One call for each step, although both crates are asleep.
    EXPECT_EQ(witness->stays, 10);

    // The sleeping crates must wake when their support goes. In one second they fall about 4.9.
    floor->SetActive(false);
    FixedSteps(50);
    EXPECT_LT(upper->Owner()->Position().y, -2);
}

TEST_F(Bodies, FramesSeeEvenMotionAndStepsSeeTheTruePose) {
    const auto body = Floating("Body");
    const auto object = body->Owner();
    // At 60 the body moves 1.2 per step but 1 per frame, so frames have to show positions between
    // steps.
    body->SetVelocity({0, 0, 60});
    std::vector<float> inFrames, inSteps;
    const auto witness = object->AddComponent<Witness>();
    witness->onFixedStep = [&] {
        inSteps.push_back(object->Position().z);
        // Turning the object here and in the frame handler must not disturb the smoothing of its
        // position.
        object->SetEulerAngles({0, float(inSteps.size()), 0});
    };
    witness->onFrame = [&] {
        inFrames.push_back(object->Position().z);
        object->SetEulerAngles({0, 0, float(inFrames.size())});
    };
    Step(60);
    // The first few frames are left out, while the smoothing gets under way.
    for (size_t i = 3; i < inFrames.size(); ++i) ASSERT_NEAR(inFrames[i] - inFrames[i - 1], 1, 1e-3f) << i;
    for (size_t i = 0; i < inSteps.size(); ++i) ASSERT_NEAR(inSteps[i], 1.2f * float(i), 1e-3f) << i;

    witness->onFrame = nullptr;
    object->SetPosition({5, 0, -100});
    Step();
    // After the jump the body may be up to one step of 1.2 further on, so anything from -100 to
    // -98.8 is right. Blending with the old place would fall far outside.
    EXPECT_THAT(object->Position(), IsNear(Vector3(5, 0, -99.4f), 0.61f));
    EXPECT_THAT(body->Velocity(), IsNear(Vector3(0, 0, 60), 1e-4f));
}

TEST_F(Bodies, ALoosePartIsPlacedWithItsParentAndThenGoesItsOwnWay) {
    const auto parent = Floating("Parent"), part = Floating("Part", {3, 0, 0});
    part->Owner()->SetParent(parent->Owner());
    // Moved before the first step, the parent takes the part along to z 100. From then on its
    // motion and turning no longer reach the part.
    parent->Owner()->SetPosition({0, 0, 100});
    parent->SetVelocity({0, 0, 10});
    FixedSteps();
    parent->Owner()->AddComponent<Witness>()->onFixedStep = [&] { parent->Owner()->Rotate({0, 10, 0}); };
    Step(60);
    EXPECT_THAT(part->Owner()->Position(), IsNear(Vector3(3, 0, 100), 1e-3f));
}

TEST_F(Bodies, AKinematicBodyPushesAndIsNotPushed) {
    const auto pusher = Crate("Pusher", {}), crate = Floating("Crate", {0, 0, 1.5f});
    pusher->SetKinematic(true);
    for (int step = 1; step <= 20; ++step) {
        // Moving 0.1 per step amounts to a speed of 5, which the crate must take on.
        pusher->MovePosition({0, 0, 0.1f * float(step)});
        FixedSteps();
    }
    EXPECT_THAT(pusher->Owner()->Position(), IsNear(Vector3(0, 0, 2), 1e-4f));
    EXPECT_NEAR(crate->Velocity().z, 5, 0.1f);
}

TEST_F(Bodies, JointsHoldWithinTheirLimitsUntilTheyBreak) {
    // The figure is turned by 90 so that limits measured in world axes instead of the parent's
    // would fail.
    const auto figure = Spawn(R"({"position": [0, 10, 0], "rotation": [0, 90, 0],
        "components": {"Rigidbody": {"isKinematic": true}, "BoxCollider": {}},
        "children": [{"name": "Arm", "position": [0, 0, 0.3], "components": {
            "Rigidbody": {"angularDrag": 2}, "BoxCollider": {"size": [0.2, 0.2, 1], "center": [0, 0, 0.5]},
            "Joint": {"connectedBody": "..", "minAngles": [-10, 0, 0], "maxAngles": [40, 0, 0]}}}]})");
    const auto arm = figure->FindChild("Arm");
    FixedSteps(100);
    EXPECT_THAT(arm->LocalPosition(), IsNear(Vector3(0, 0, 0.3f), 0.02f));
    // The arm's own weight pulls it down until it rests on the limit of 40.
    EXPECT_LT(Angle(arm->LocalRotation(), Quaternion::Euler(40, 0, 0)), 2);

    // The arm weighs about 9.8, more than the joint may now bear, so the joint breaks and removes
    // itself.
    arm->GetComponent<Joint>()->SetBreakForce(5);
    FixedSteps(50);
    EXPECT_FALSE(arm->GetComponent<Joint>());
    EXPECT_LT(arm->Position().y, 8);
}

TEST_F(Bodies, AThrownRagdollStaysWholeComesToRestAndCanBePosedAgain) {
    Box("Floor", {0, -1, 0}, {2000, 2, 2000}, GroundLayer);
    std::string limb;
    for (int i = 0; i < 5; ++i) {
        // Each pass wraps the limb made so far as the child of a new one, so the chain is built
        // from its tip inwards.
        limb = fmt::format(R"({{"position": [0, 0.4, 0], "children": [{}], "components": {{
            "Rigidbody": {{"mass": 5}}, "Joint": {{"connectedBody": ".."}},
            "CapsuleCollider": {{"radius": 0.1, "height": 0.4, "center": [0, 0.2, 0]}}}}}})",
                           limb);
    }
    const auto doll = Spawn(R"({"position": [0, 2, 0], "rotation": [20, 0, 10], "children": [)" + limb +
                            R"(], "components": {"Rigidbody": {"mass": 20}, "BoxCollider": {"size": 0.4}}})");
    const auto bodies = doll->GetComponentsInChildren<Rigidbody>();
    for (const auto body : bodies) body->SetVelocity({0, 12, 60});
    for (int frame = 0; frame < 900; ++frame) {
        Step();
        // The first body is the doll's trunk, which hangs on no joint and so has no fixed local
        // position.
        for (const auto body : std::span(bodies).subspan(1)) {
            ASSERT_THAT(body->Owner()->LocalPosition(), IsNear(Vector3(0, 0.4f, 0), 0.2f)) << frame;
            ASSERT_GT(body->Owner()->Position().y, -0.1f) << frame;
        }
    }
    EXPECT_LT(bodies.back()->Velocity().Length(), 0.2f);

    for (const auto body : bodies) body->SetKinematic(true);
    FixedSteps();
    // Turning kinematic puts each limb back exactly where it was spawned under its parent, so the
    // tolerance is 0 and no stretch of the joints remains.
    EXPECT_THAT(bodies.back()->Owner()->LocalPosition(), IsNear(Vector3(0, 0.4f, 0), 0));
}

}  // namespace
}  // namespace engine
