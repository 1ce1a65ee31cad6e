/*
 * Steps particle effects through simulated time and checks how long they play, how many particles
 * are alive and where they are drawn. The last test asks ParticleSettings for single particles and
 * checks their place and velocity for each shape. Expected values follow from the settings, and
 * where positions are random the checks use bounds and tolerances.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/render/Quality.h"
#include "engine/scene/Time.h"
#include "support/DrawingTest.h"

using namespace engine;

namespace {

class ParticleTimingTest : public EngineTest, public testing::WithParamInterface<DisplayKind> {
protected:
    void Configure(Options& options) override { options.display = GetParam(); }
};

using ParticleTest = DrawingTest;

}  // namespace

TEST_P(ParticleTimingTest, PlaysUntilItsLastLayerEndsAndLeavesTheGamesDiceAlone) {
    // The child ends last: 0.25 s of delay, 0.25 s of emission and a longest lifetime of 0.5 s
    // make 1.0 s. The checks at 0.95 s and 1.05 s lie on either side of that.
    const auto effect = Spawn(R"({
        "components": {"ParticleSystem": {"playOnEnable": false, "duration": 0.1, "burst": 5, "lifetime": [0.1, 0.2]}},
        "children": [{"components": {"ParticleSystem": {"delay": 0.25, "duration": 0.25, "rate": 9, "lifetime": [0.1, 0.5]}}}]})")
                            ->GetComponent<ParticleSystem>();
    // A copy, not a reference: had playing drawn from the shared generator, the two would give
    // different numbers at the end.
    RandomGenerator untouched = Random::Shared();
    EXPECT_FALSE(effect->IsPlaying());
    for (int use = 0; use < 2; ++use) {
        effect->Play();
        StepSeconds(0.95f);
        EXPECT_TRUE(effect->IsPlaying());
        StepSeconds(0.1f);
        EXPECT_FALSE(effect->IsPlaying());
    }
    EXPECT_EQ(Random::Shared().Next(), untouched.Next());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutDisplay, ParticleTimingTest,
                         testing::Values(DisplayKind::None, DisplayKind::Offscreen));

TEST_F(ParticleTest, ALoopKeepsItsRateAndObeysPauseEmissionAndDeactivation) {
    const auto smoke = Spawn(R"({"components": {"ParticleSystem": {"loop": true, "rate": 20, "lifetime": 1}}})")
                           ->GetComponent<ParticleSystem>();
    StepSeconds(2.5f);
    // 20 particles a second, each living 1 s, leave about 20 alive once the first second has
    // passed.
    EXPECT_NEAR(smoke->ParticleCount(), 20, 1);

    smoke->SetEmissionEnabled(false);
    // At scale 0 the particles do not age, however many steps pass. Back at scale 1, the same 1.1
    // s outlasts their lifetime of 1 s.
    Time::SetScale(0);
    StepSeconds(1.1f);
    EXPECT_NEAR(smoke->ParticleCount(), 20, 1);
    Time::SetScale(1);
    StepSeconds(1.1f);
    EXPECT_EQ(smoke->ParticleCount(), 0);
    // A loop without emission or particles still counts as playing; deactivating its owner is what
    // ends it.
    EXPECT_TRUE(smoke->IsPlaying());

    smoke->Owner()->SetActive(false);
    EXPECT_FALSE(smoke->IsPlaying());
}

TEST_F(ParticleTest, EachQualityLevelBearsItsShareOfTheParticles) {
    for (const auto& [level, count] : {std::pair{0, 10}, {1, 20}, {2, 20}}) {
        Quality::SetLevel(level);
        const auto smoke = Spawn(R"({"components": {"ParticleSystem": {"loop": true, "rate": 20, "lifetime": 1}}})")
                               ->GetComponent<ParticleSystem>();
        StepSeconds(2.5f);
        EXPECT_NEAR(smoke->ParticleCount(), count, 1) << Quality::Current().name;
        Destroy(smoke->Owner());
    }
}

TEST_F(ParticleTest, OnlyWorldSpaceParticlesStayBehind) {
    Spawn(R"({"components": {"Camera": {"fieldOfView": 90}}})");
    for (const bool worldSpace : {false, true}) {
        const auto object = Spawn(R"({"position": [0, 0, 10], "components": {"ParticleSystem": {
            "material": "materials/Transparent", "burst": 1, "size": 2, "color": "#ff0000"}}})");
        object->GetComponent<ParticleSystem>()->worldSpace = worldSpace;
        Step();
        object->SetPosition({10, 0, 10});
        Step();
        // x = 0 is drawn at column 100 and x = 10 at column 150, so a world space particle stays
        // at 100 while a local one moves to 150.
        EXPECT_THAT(PixelAt(worldSpace ? 100 : 150, 50), IsColor(Color::Red()));
        EXPECT_THAT(PixelAt(worldSpace ? 150 : 100, 50), IsColor(Color::Black()));
        // Gone at once, or the red left at column 150 by the first pass would spoil the black
        // check of the second.
        DestroyNow(object);
    }
}

TEST(ParticleShapeTest, EachShapeBearsParticlesAcrossItselfAndSendsThemItsWay) {
    ParticleSettings settings;
    settings.radius = 2;
    settings.angle = 30;
    settings.box = {2, 4, 6};
    settings.speed = {1, 1};
    RandomGenerator random;
    const auto spawn = [&](EmitterShape shape, int count, float progress = 0) {
        settings.shape = shape;
        std::vector<Particle> particles;
        for (int i = 0; i < count; ++i) particles.push_back(settings.Spawn(random, progress));
        return particles;
    };

    float farthest = 0;
    for (const Particle& particle : spawn(EmitterShape::Sphere, 300)) {
        ASSERT_LE(particle.position.Length(), 2.001f);
        EXPECT_NEAR(particle.velocity.Length(), 1, 1e-4);
        farthest = std::max(farthest, particle.position.Length());
    }
    // The upper bound alone would also pass if all particles were born at the centre.
    EXPECT_GT(farthest, 1.8f);

    float widest = 0;
    for (const Particle& particle : spawn(EmitterShape::Cone, 300)) {
        ASSERT_EQ(particle.position.z, 0);
        ASSERT_LE(particle.position.Length(), 2.001f);
        const float tilt = Angle(Vector3::Forward(), particle.velocity);
        ASSERT_LE(tilt, 30.01f);
        widest = std::max(widest, tilt);
    }
    EXPECT_GT(widest, 25);

    Vector3 low, high;
    for (const Particle& particle : spawn(EmitterShape::Box, 300)) {
        ASSERT_EQ(particle.velocity, Vector3::Forward());
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], particle.position[axis]);
            high[axis] = std::max(high[axis], particle.position[axis]);
        }
    }
    for (int axis = 0; axis < 3; ++axis) {  // centred on the emitter
        // On the axis that is 6 long, the extremes have to come within 0.3 of -3 and 3.
        EXPECT_NEAR(low[axis], -settings.box[axis] / 2, settings.box[axis] * 0.05f) << axis;
        EXPECT_NEAR(high[axis], settings.box[axis] / 2, settings.box[axis] * 0.05f) << axis;
    }

    for (const Particle& particle : spawn(EmitterShape::Circle, 100)) {
        ASSERT_NEAR(particle.position.Length(), 2, 1e-4);
        ASSERT_EQ(particle.position.z, 0);
        // Dividing by the radius of 2 gives the unit direction outwards, which at speed 1 is the
        // velocity.
        ASSERT_LT(Distance(particle.velocity, particle.position / 2), 1e-4);
    }

    // An arc is swept across its angle, its middle at +y.
    for (const auto& [progress, degrees] : {std::pair(0.0f, -15.0f), std::pair(0.5f, 0.0f), std::pair(1.0f, 15.0f)}) {
        const Particle particle = spawn(EmitterShape::Arc, 1, progress).front();
        // The angle is measured from +y, so the sine gives x: progress 0 is -15 degrees, at about
        // (-0.52, 1.93).
        const Vector3 expected{2 * std::sin(degrees * Deg2Rad), 2 * std::cos(degrees * Deg2Rad), 0};
        EXPECT_LT(Distance(particle.position, expected), 1e-4) << progress;
    }
}
