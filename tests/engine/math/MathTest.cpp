/*
 * Pins the conventions of the math library: how conversions saturate, how angles wrap, which way
 * rotations turn and what degenerate input gives. Cases with a known answer are written out as
 * numbers, while the forms of a rotation are checked against one another on random input. The
 * tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"
#include "engine/math/Random.h"
#include "support/MathMatchers.h"

using namespace engine;

TEST(Scalar, ConvertsAnyFloatToAnInteger) {
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(FloorToInt(-1e30), INT32_MIN);
    // 2^63 is one more than an int64_t can hold, so the result saturates instead of overflowing.
    EXPECT_EQ(ToInt<int64_t>(0x1p63), INT64_MAX);
    // Ties go to the even neighbour, so 2.5 goes down and 3.5 goes up.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
}

TEST(Scalar, AnglesTakeTheShortWay) {
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    // The short way from 10 to 350 is -20, and a quarter of that is -5.
    EXPECT_FLOAT_EQ(LerpAngle(10, 350, 0.25f), 5);
}

TEST(Vector, DegenerateInputStaysFinite) {
    const Vector3 forward = Vector3::Forward();
    EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
    EXPECT_EQ(Angle(Vector3::Zero(), forward), 0);
    // The step of 10 must be in radians, since 10 degrees would not reach Up, and the turn stops
    // at its target.
    EXPECT_THAT(RotateTowards(forward, Vector3::Up(), 10, 0), IsNear(Vector3::Up()));
    // Opposite vectors have a zero cross product, so the axis of the half turn has to be chosen
    // some other way.
    EXPECT_THAT(Quaternion::FromTo(forward, -forward) * forward, IsNear(-forward));
    EXPECT_THAT(Quaternion::LookRotation(Vector3::Up()) * forward, IsNear(Vector3::Up()));
}

TEST(Vector, SmoothDampArrivesWithoutOvershoot) {
    float position = 0, velocity = 0;
    for (int i = 0; i < 120; ++i) {
        position = SmoothDamp(position, 10, velocity, 0.2f, Infinity, 1 / 60.0f);
        ASSERT_LE(position, 10);
    }
    EXPECT_NEAR(position, 10, 1e-3);
}

TEST(Quaternion, IsLeftHandedAndTurnsAboutZThenXThenY) {
    EXPECT_THAT(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), IsNear(Vector3::Right()));
    EXPECT_THAT(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), IsNear(Vector3::Down()));
    // Z takes right to up, X takes up to forward and Y takes forward back to right; another order
    // ends elsewhere.
    EXPECT_THAT(Quaternion::Euler(90, 90, 90) * Vector3::Right(), IsNear(Vector3::Right()));
    EXPECT_EQ(Cross(Vector3::Right(), Vector3::Forward()), Vector3::Down());
    EXPECT_THAT(Quaternion::Euler(-20, 200, -1).EulerAngles(), IsNear(Vector3(340, 200, 359)));
    // At a pitch of 90 yaw and roll share one axis, so only 30 - 10 = 20 can be recovered and the
    // roll reads 0.
    EXPECT_THAT(Quaternion::Euler(90, 30, 10).EulerAngles(), IsNear(Vector3(90, 20, 0)));
    // Rounding just below 0 reads as no turn, not as a whole one.
    const Quaternion almostLevel[] = {Quaternion::LookRotation(Vector3(-1e-6f, 0, 1)),
                                      Quaternion::LookRotation(Vector3(0, 1e-6f, 1)), Quaternion::Euler(0, 0, -1e-5f)};
    for (const Quaternion rotation : almostLevel) EXPECT_THAT(rotation.EulerAngles(), IsNear(Vector3::Zero()));
}

TEST(Quaternion, AgreesWithItsOtherForms) {
    RandomGenerator random;
    for (int i = 0; i < 200; ++i) {
        const Quaternion q = random.Rotation();
        const Vector3 p = random.InsideUnitSphere();
        // Several sets of angles can mean one rotation, so the comparison is made on the
        // quaternion.
        ASSERT_THAT(Quaternion::Euler(q.EulerAngles()), IsNear(q));
        ASSERT_THAT(Quaternion::LookRotation(q * Vector3::Forward(), q * Vector3::Up()), IsNear(q));
        ASSERT_NEAR(Angle(Slerp({}, q, 0.25f), q), Angle({}, q) * 0.75f, 0.01);
        const Matrix4 matrix = Matrix4::TRS({1, 2, 3}, q, {2, 3, 4});
        ASSERT_THAT(matrix.MultiplyPoint3x4(p), IsNear(Vector3(1, 2, 3) + q * Scale(p, {2, 3, 4})));
        ASSERT_THAT((matrix.Inverse() * matrix).MultiplyPoint(p), IsNear(p));
    }
}

TEST(Geometry, FrustumKeepsBoxesThatTouchTheView) {
    const Matrix4 projection = Matrix4::Perspective(90, 1, 1, 100);
    EXPECT_THAT(projection.MultiplyPoint({1, 1, 1}), IsNear(Vector3(1, 1, -1)));
    const Frustum frustum = Frustum::FromMatrix(projection);
    // One() is a half size here: the box at x 11.5 reaches in to 10.5 at depth 11, inside the side
    // plane x = z.
    for (const Vector3 seen : {Vector3(0, 0, 10), Vector3(11.5f, 0, 10), Vector3(0, 0, 100.5f)}) {
        EXPECT_TRUE(frustum.Intersects({seen, Vector3::One()}));
    }
    for (const Vector3 hidden : {Vector3(0, 0, -10), Vector3(0, -12.5f, 10), Vector3(0, 0, 102)}) {
        EXPECT_FALSE(frustum.Intersects({hidden, Vector3::One()}));
    }
    EXPECT_EQ(Plane::FromPoint(Vector3::Up(), {0, 2, 0}).Raycast({{0, 5, 0}, Vector3::Down()}), 3);
}

TEST(Color, SurvivesText) {
    EXPECT_EQ(ToHex(*ParseColor("#20C0ff")), "#20c0ffff");
    // The second entry has the length of a valid color but no #, and the last has a sign that a
    // number parser might accept.
    for (const char* bad : {"", "20c0ff0", "#20c0f", "#20c0fg", "#-0c0ff"}) EXPECT_FALSE(ParseColor(bad)) << bad;
}

TEST(Curve, FollowsTangentsAndHoldsItsEnds) {
    const Curve line = Curve::Linear(1, 10, 3, 20);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 12.5f);
    EXPECT_EQ(line.Evaluate(-5), 10);
    EXPECT_EQ(line.Evaluate(5), 20);
    // An infinite tangent makes a step, so the first value holds until the next key.
    EXPECT_EQ((Curve{{{0, 1, 0, Infinity}, {1, 2}}}.Evaluate(0.9f)), 1);
    EXPECT_EQ((Gradient{{{0, Color::Black()}, {2, Color::White()}}}.Evaluate(1)), Color::Gray());
}

TEST(Random, IsPortableAndLeavesOutTheUpperInteger) {
    RandomGenerator random(0);
    EXPECT_EQ(random.Next(), 0xe220a839);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) seen.insert(random.Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(random.Range(4, 4), 4);
}
