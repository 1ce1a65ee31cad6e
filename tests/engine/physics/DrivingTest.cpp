/*
 * Drives a simple vehicle over roads, ramps and walls to check that contacts at speed neither
 * catch, drop out nor let it through. Each fixed step the Driver turns the contacts heard since
 * the last one into a grounded flag, pushes towards its target speed and rewrites its rotation.
 * Driving lays the road with its surface at height 0 and spawns bikes whose origin is at the
 * bottom of the hull. A step lasts 0.02 s, so at a speed of 60 a bike covers 1.2 per step, and
 * many distances below follow from that.
 */
#include "PhysicsTest.h"

namespace engine {
namespace {

/// Drives as the game's vehicles do: only while it touches the ground, and with its rotation rewritten every step.
class Driver : public Component, public ContactListener {
public:
    float speed = 60;
    int steps = 0, groundedSteps = 0;
    bool isGrounded = false;

    // Or-ing keeps the flag when a later contact of the same step is with something other than
    // ground.
    void OnContactStay(const Contact& contact) override { isGrounded |= contact.object->Layer() == GroundLayer; }

private:
    void OnFixedStep() override {
        const auto body = GetComponent<Rigidbody>();
        const auto object = Owner();
        ++steps;
        // Reading the flag also clears it, so each step needs a fresh contact. The first step has
        // heard none yet and counts as ungrounded.
        if (std::exchange(isGrounded, false)) {
            ++groundedSteps;
            const Vector3 local = object->InverseTransformDirection(body->Velocity());
            // Closes the gap to the target speed at a rate of 4 per second and cancels sideways
            // sliding in the same way. As an acceleration it doesn't depend on the mass.
            body->AddForce((object->Forward() * (speed - local.z) - object->Right() * local.x) * 4,
                           ForceMode::Acceleration);
            const float yaw = DeltaAngle(0, object->EulerAngles().y);
            // Steers back to yaw 0: the wanted turn rate is -6 times the yaw in radians, and the
            // torque works on the difference from the present rate.
            body->AddTorque(object->Up() * (-6 * yaw * Deg2Rad - Dot(body->AngularVelocity(), object->Up())) * 5,
                            ForceMode::Acceleration);
        }
        const Vector3 angles = object->EulerAngles();
        // The angles read from 0 to 360, so DeltaAngle has to make 350 into -10 first; clamped as
        // it is, it would become 60. Roll is set to 0.
        object->SetEulerAngles({Clamp(DeltaAngle(0, angles.x), -60, 60), angles.y, 0});
    }
};

enum class Hull { Box, Capsule };
enum class Road { Boxes, Triangles };

class Driving : public PhysicsTest {
protected:
    static void LayRoad(float from, float to, Road road = Road::Boxes) {
        // Pieces are centered on z and 100 long, so the road reaches from 50 before the start to
        // 50 past its last piece, with a seam every 100.
        for (float z = from; z < to; z += 100) {
            if (road == Road::Boxes) {
                Box("Road", {0, -1, z}, {40, 2, 100}, GroundLayer);
                continue;
            }
            const auto piece = SceneObject::Create("Road");
            piece->SetPosition({0, 0, z});
            piece->SetLayer(GroundLayer);
            // Two rows of two triangles, which adds a seam in the middle of the piece. Each
            // triangle is wound so that its face points up.
            piece->AddComponent<MeshCollider>()->SetGeometry(
                {{-20, 0, -50}, {20, 0, -50}, {-20, 0, 0}, {20, 0, 0}, {-20, 0, 50}, {20, 0, 50}},
                {0, 2, 1, 1, 2, 3, 2, 4, 3, 3, 4, 5});
        }
    }

    Ref<Driver> Bike(Vector3 position, Hull hull = Hull::Box) {
        // Both hulls have their lowest point at height 0: 0.6 less half of 1.2 for the box, 0.5
        // less the radius for the capsule. Without friction only the Driver holds the speed.
        const auto bike = Spawn(fmt::format(
            R"({{"name": "Bike", "layer": 12, "components": {{
                "Rigidbody": {{"mass": 200, "constraints": "FreezeRotationZ"}}, {}, "friction": 0, "bounciness": 0.2}}}}}})",
            hull == Hull::Box
                ? R"("BoxCollider": {"size": [0.8, 1.2, 2.4], "center": [0, 0.6, 0])"
                : R"("CapsuleCollider": {"radius": 0.5, "height": 2.4, "direction": "Z", "center": [0, 0.5, 0])"));
        bike->SetPosition(position);
        return bike->AddComponent<Driver>();
    }
};

TEST_F(Driving, KeepsTheGroundOverSeamsNearAndFarFromTheOrigin) {
    const struct {
        float start;
        Hull hull;
        Road road;
    } rides[] = {{0, Hull::Box, Road::Boxes},
                 {30000, Hull::Box, Road::Boxes},
                 {30000, Hull::Capsule, Road::Boxes},
                 {30000, Hull::Box, Road::Triangles},
                 {0, Hull::Capsule, Road::Triangles}};
    for (const auto& ride : rides) {
        SCOPED_TRACE(&ride - rides);
        Restart();
        LayRoad(ride.start, ride.start + 5600, ride.road);
        const auto driver = Bike({0, 0, ride.start}, ride.hull);
        FixedSteps(4500);
        // Of 4500 steps at most 4 may be without ground, the first one included.
        EXPECT_GE(driver->groundedSteps, driver->steps * 0.999);
        // 4500 steps are 90 s, or 5400 at full speed, less the 60 / 4 = 15 lost while speeding up.
        EXPECT_THAT(driver->Owner()->Position(), IsNear(Vector3(0, 0, ride.start + 5385), 5));
    }
}

TEST_F(Driving, FollowsARoadThatClimbsAndLevelsOut) {
    LayRoad(0, 100);
    const auto slope = Box("Slope", {0, 0, 50}, {40, 2, 200}, GroundLayer);
    // Moves the box so that the object's origin lies on the near edge of its top. The slope then
    // turns about the line where the road ends, at z 50.
    slope->GetComponent<Collider>()->SetCenter({0, -1, 100});
    slope->SetEulerAngles({-5, 0, 0});
    const Vector3 crest = slope->TransformPoint({0, 0, 200});
    Box("Top", crest + Vector3(0, -1, 300), {40, 2, 600}, GroundLayer);
    const auto driver = Bike({0, 0, -45});
    FixedSteps(50);
    for (int step = 0; step < 500; ++step) {
        FixedSteps();
        ASSERT_GT(driver->GetComponent<Rigidbody>()->Velocity().z, 55) << step;
    }
    EXPECT_NEAR(driver->Owner()->Position().y, crest.y, 0.05f);
}

TEST_F(Driving, TakesARampAndLandsWithoutLosingItsSpeed) {
    // The ramp is shifted by less than one step's travel of 1.2, so that the bike meets its edge
    // at different points within a step.
    for (float z = 150; z < 151.2f; z += 0.3f) {
        SCOPED_TRACE(z);
        Restart();
        LayRoad(0, 1000);
        const auto ramp = Spawn(R"({"name": "Ramp", "layer": 13, "components": {"MeshCollider": {"points":
            [[-3, 0, 0], [3, 0, 0], [-3, 0, 10], [3, 0, 10], [-3, 2, 10], [3, 2, 10]]}}})");
        ramp->SetPosition({0, 0, z});
        const auto driver = Bike({0, 0, 0});
        const auto witness = driver->Owner()->AddComponent<Witness>();
        // Two seconds bring the bike to about z 105, at nearly full speed and still short of the
        // ramp.
        FixedSteps(100);
        float top = 0, slowest = 60;
        for (int step = 0; step < 500; ++step) {
            FixedSteps();
            top = std::max(top, driver->Owner()->Position().y);
            slowest = std::min(slowest, driver->GetComponent<Rigidbody>()->Velocity().z);
        }
        EXPECT_THAT(witness->heard, testing::Contains("touch Ramp"));
        // A slope of 2 in 10 turns a speed of 60 into about 11.8 upwards, which adds 7 to the
        // ramp's height of 2.
        EXPECT_NEAR(top, 9, 3);
        EXPECT_GT(slowest, 55);
        EXPECT_NEAR(driver->Owner()->Position().x, 0, 0.5f);
        EXPECT_TRUE(driver->isGrounded);
        EXPECT_THAT(driver->Owner()->Forward(), IsNear(Vector3::Forward(), 0.05f));
    }
}

TEST_F(Driving, RidesUpATiltedBoxThatItHalfMisses) {
    LayRoad(0, 1000);
    for (float z = 0; z < 1.2f; z += 0.2f) {
        // The box begins at x 0.1 and the hull ends at 0.4, so only a narrow strip of the bike is
        // lifted.
        const auto ramp = Box("Ramp", {3.1f, 1, 150 + z}, {6, 0.2f, 8}, RampLayer);
        ramp->SetEulerAngles({-14, 0, 0});
        const auto driver = Bike({0, 0, 0});
        FixedSteps(170);
        EXPECT_THAT(driver->Owner()->Position(), IsNear(Vector3(0, 9, 187), 4)) << z;
        EXPECT_NEAR(driver->Owner()->Forward().x, 0, 0.01f) << z;
        DestroyNow(ramp);
        DestroyNow(driver->Owner());
    }
}

TEST_F(Driving, AHardLandingBesideASeamDoesNotCatch) {
    LayRoad(0, 300);
    // The fall takes about 0.07 s, or nearly 6 forwards, so the landings spread over both sides of
    // the seam at 50.
    for (float z = 40; z < 50; z += 0.37f) {
        const auto driver = Bike({0, 2.5f, z});
        const auto body = driver->GetComponent<Rigidbody>();
        driver->speed = 80;
        body->SetVelocity({0, -35, 80});
        FixedSteps(15);
        EXPECT_NEAR(body->Velocity().z, 80, 1) << z;
        DestroyNow(body->Owner());
    }
}

TEST_F(Driving, StopsAtAThinWallAtAnySpeed) {
    LayRoad(0, 200);
    Box("Wall", {0, 5, 60}, {40, 10, 0.2f});
    for (const float speed : {60.f, 170.f, 300.f}) {
        const auto driver = Bike({0, 0, 0});
        const auto witness = driver->Owner()->AddComponent<Witness>();
        driver->speed = speed;
        driver->GetComponent<Rigidbody>()->SetVelocity({0, 0, speed});
        for (int step = 0; step < 100; ++step) {
            FixedSteps();
            // The wall's face is at 59.9 and the hull reaches 1.2 ahead, so the bike should stop
            // near 58.7. At 300 it moves 6 per step, thirty times the wall's thickness.
            ASSERT_LT(driver->Owner()->Position().z, 58.9f) << speed;
        }
        const auto hit = std::ranges::find(witness->contacts, "Wall", [](auto& c) { return c.object->Name(); });
        ASSERT_NE(hit, witness->contacts.end());
        // The velocity is the other's less the bike's own, taken before the impact.
        EXPECT_THAT(hit->relativeVelocity, IsNear(Vector3(0, 0, -speed), 1));
        DestroyNow(driver->Owner());
    }
}

TEST_F(Driving, ACrowdedRideRepeatsExactly) {
    const auto ride = [&] {
        Restart();
        LayRoad(0, 1500);
        std::vector<Ref<Driver>> drivers;
        for (int i = 0; i < 24; ++i) {
            // The rows are 0.6 apart and the hulls 0.8 wide, and those behind are faster, so the
            // bikes run into each other.
            drivers.push_back(Bike({i % 3 * 0.6f, 0, i * 5.f}));
            drivers.back()->speed = 70 - i * 2.f;
        }
        FixedSteps(500);
        std::vector<float> places;
        for (const auto driver : drivers) places.push_back(driver->Owner()->Position().z);
        return places;
    };
    // The floats are compared exactly, so nothing of the first ride may carry over into the
    // second.
    EXPECT_EQ(ride(), ride());
}

}  // namespace
}  // namespace engine
