#include "engine/render/effects/ParticleSystem.h"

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
    const auto effect = Spawn(R"({
        "components": {"ParticleSystem": {"playOnEnable": false, "duration": 0.1, "burst": 5, "lifetime": [0.1, 0.2]}},
        "children": [{"components": {"ParticleSystem": {"delay": 0.25, "duration": 0.25, "rate": 9, "lifetime": [0.1, 0.5]}}}]})")
                            ->GetComponent<ParticleSystem>();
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
    EXPECT_NEAR(smoke->ParticleCount(), 20, 1);

    smoke->SetEmissionEnabled(false);
    Time::SetScale(0);
    StepSeconds(1.1f);
    EXPECT_NEAR(smoke->ParticleCount(), 20, 1);
    Time::SetScale(1);
    StepSeconds(1.1f);
    EXPECT_EQ(smoke->ParticleCount(), 0);
    EXPECT_TRUE(smoke->IsPlaying());

    smoke->Owner()->SetActive(false);
    EXPECT_FALSE(smoke->IsPlaying());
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
        EXPECT_THAT(PixelAt(worldSpace ? 100 : 150, 50), IsColor(Color::Red()));
        EXPECT_THAT(PixelAt(worldSpace ? 150 : 100, 50), IsColor(Color::Black()));
        DestroyNow(object);
    }
}
