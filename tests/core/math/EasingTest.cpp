/*
 * Compares easing curves, waves and smoothing steps with known values at chosen times. One table
 * covers every easing kind; the other tests trace single cases and the limits, such as no
 * duration, no cycles or a negative step.
 */
#include "core/math/Easing.h"

#include "core/math/Smoothing.h"
#include "support/MathMatchers.h"

using namespace engine;
using namespace MathHelper;
using Kind = Easing::EaseType;

TEST(Easing, EveryCurveRunsFromZeroToOneThroughItsKnownPoints) {
    // At a quarter and at three quarters of the time, in the order of the enumeration.
    const Vector2 expected[] = {{0.25f, 0.75f},      {0.0625f, 0.5625f},  {0.4375f, 0.9375f},  {0.125f, 0.875f},
                                {0.0761f, 0.6173f},  {0.3827f, 0.9239f},  {0.1464f, 0.8536f},  {0.0055f, 0.1768f},
                                {0.8232f, 0.9945f},  {0.0156f, 0.9844f},  {0.0318f, 0.3386f},  {0.6614f, 0.9682f},
                                {0.0670f, 0.9330f},  {-0.0055f, 0.0884f}, {0.9116f, 1.0055f},  {0.0120f, 0.9880f},
                                {-0.0641f, 0.1826f}, {0.8174f, 1.0641f},  {-0.0997f, 1.0997f}, {0.0273f, 0.5273f},
                                {0.4727f, 0.9727f},  {0.1172f, 0.8828f}};
    for (const Kind kind : EnumValues<Kind>()) {
        SCOPED_TRACE(EnumName(kind));
        // With a duration of 4, times 1 and 3 are the quarter and three-quarter points of the
        // table.
        const auto at = [kind](float time) { return Easing::CalculateTime(kind, time, 4); };
        EXPECT_NEAR(at(0), 0, 1e-6);
        EXPECT_NEAR(at(4), 1, 1e-6);
        // The kind is the index into the table, so a new kind needs its row at the same position.
        EXPECT_THAT(Vector2(at(1), at(3)), IsNear(expected[static_cast<int>(kind)]));
        // No duration counts as finished, which avoids dividing zero by zero.
        EXPECT_EQ(Easing::CalculateTime(kind, 0, 0), 1);
    }
}

TEST(Easing, NumbersOvershootAndColoursDoNot) {
    // 22 is one past the last kind; it runs linearly and unclamped, 3 / 2 = 1.5.
    EXPECT_EQ(Easing::CalculateTime(static_cast<Kind>(22), 3, 2), 1.5f);
    EXPECT_GT(Easing::Ease(Kind::EaseOutBack, 0.5f, 1, 0, 1), 1);
    EXPECT_EQ(Easing::Ease(Kind::EaseOutBack, 0.5f, 1, Color::Black(), Color::White()), Color::White());
}

TEST(Easing, WavesSwingFadeAndSurviveEmptyCycles) {
    // Two cycles in 4 last 2 each, so the peak of 10 falls on times 1 and 3.
    for (int time = 0; time <= 4; ++time) EXPECT_EQ(Easing::Wave(Kind::Linear, time, 4, 2, 10, 2), time % 2 ? 10 : 2);
    // Time 3 is a peak with a quarter of the time left: 2 + 8 * 0.25 = 4.
    EXPECT_EQ(Easing::Wave(Kind::Linear, 3, 4, 2, 10, 2, Easing::FadeType::Out), 4);
    // In and out: the swing grows to the middle of the time and shrinks after it.
    for (const auto& [time, value] : {std::pair(2.0f, 7.12f), {4.0f, 3.28f}}) {
        // At time 2 of 5 the wave and the fade both stand at 2 / 2.5 = 0.8, so the value is 2 + 8
        // * 0.64 = 7.12.
        EXPECT_FLOAT_EQ(Easing::Wave(Kind::Linear, time, 5, 2, 10, 1, Easing::FadeType::InOut), value) << time;
    }
    EXPECT_EQ(Easing::Wave(Kind::Linear, 1, 0, 2, 10), 2);
    for (const int cycles : {0, -1}) EXPECT_EQ(Easing::Wave(Kind::EaseInExpo, 1, 4, 2, 10, cycles), 2) << cycles;
}

TEST(Smoothing, TheCheapStepOvershootsAndTheExactOneHalves) {
    EXPECT_NEAR(EaseTowards(0.0f, 10, 1, 2), 13.704012f, 1e-5);
    // Half the distance is covered per unit of time, however the time is split: 0.3 and 0.7
    // together give 5.
    EXPECT_FLOAT_EQ(LambdaApproach(LambdaApproach(0, 10, 1, 0.3f), 10, 1, 0.7f), 5);
    EXPECT_EQ(LambdaApproach(Vector3::Zero(), Vector3::One(), 0, 1), Vector3::One());
    EXPECT_EQ(LambdaApproach(0, 10, 1, -1), 0);

    float position = 1, velocity = 0;
    EXPECT_NEAR(StepSpring(position, velocity, 1, 0, 0, 1, 0.1f), 1.25e-5, 1e-6);
    // From rest at 1, an acceleration of -1 for 0.1 gives velocity -0.1 and moves the position by
    // -0.005.
    EXPECT_THAT(Vector2(position, velocity), IsNear(Vector2(0.995f, -0.1f)));
}
