/*
 * Checks the numeric helpers with small inputs whose answers can be worked out by hand, and
 * compares rotations with the engine's own quaternions. Many helpers return a success flag or null
 * and write their answer to reference arguments, so both are checked, including what is written on
 * failure. The later tests cover types that keep state: a pose taken from an object, a combiner of
 * callbacks and a polynomial.
 */
#include "core/math/MathHelper.h"

#include "core/math/BoundsTransforms.h"
#include "core/math/FloatCombiner.h"
#include "core/math/FunctionOfX.h"
#include "core/math/LinesAndCircles.h"
#include "core/math/SimEqSolver.h"
#include "support/EngineTest.h"
#include "support/MathMatchers.h"

using namespace engine;
using namespace MathHelper;
using testing::ElementsAre;
using testing::FloatEq;
using testing::Pointee;

namespace {

using CoreMath = EngineTest;

TEST_F(CoreMath, RoundsAndWraps) {
    // The float version rounds halves away from zero, while the double version below rounds them
    // to the even neighbour.
    EXPECT_EQ(RoundToPrecision(-2.5f, 0), -3);
    EXPECT_EQ(RoundToPrecision(2.5, 0), 2);
    EXPECT_FLOAT_EQ(RoundToPrecision(1.23456f, 2), 1.23f);
    EXPECT_FLOAT_EQ(RoundToPrecision(1e12f, 3), 1e12f);
    // Each number of places keeps what it can hold; more than nine count as nine, fewer than none as none.
    for (int places = -1; places <= 10; ++places) {
        EXPECT_FLOAT_EQ(RoundToPrecision(0.5f, places), places >= 1 ? 0.5f : 1) << places;
        EXPECT_FLOAT_EQ(RoundToPrecision(-0.25f, places), places >= 2 ? -0.25f : places == 1 ? -0.3f : 0) << places;
    }
    EXPECT_EQ(Wrap(-1, 0, 3), 2);
    // An empty range has no length to wrap by, so the value comes back unchanged.
    EXPECT_EQ(Wrap(5, 2, 2), 5);
    // The result lies from -180 up to but not including 180, so 180 itself turns into -180.
    EXPECT_EQ(WrapAngles({180, -190, 725}), Vector3(-180, 170, 5));
    // Infinity is reported as well, under the same NaN wording.
    CheckNan(Vector3(0, Infinity, 0), "speed");
    EXPECT_EQ(TakeErrors("NaN: vec.y: speed"), 1);
}

TEST_F(CoreMath, AnglesAgreeWithTheEnginesRotations) {
    const Vector3 v(1, 2, 3);
    // This axis is at right angles to v, as 1 * 2 - 2 * 1 = 0. Only then is the angle between v
    // and the turned v the full 40 degrees.
    const Vector3 unit = Vector3(2, -1, 0).Normalized();
    const Quaternion turn = Quaternion::AngleAxis(40, unit);
    EXPECT_FLOAT_EQ(GetAngle(Vector3::Right(), Vector3::Forward(), Vector3::Up()), -90);
    // The helper takes radians where the engine takes degrees.
    EXPECT_THAT(RotateVector3(v, unit, 40 * Deg2Rad), IsNear(turn * v));

    Vector3 axis;
    EXPECT_NEAR(GetAxisAndAngle(v, turn * v * 2, axis), 40 * Deg2Rad, 1e-5);
    EXPECT_THAT(axis, IsNear(unit));
    // Opposite vectors have no single axis between them, so the answer falls back to angle 0 about
    // Right and not to half a turn.
    EXPECT_EQ(GetAxisAndAngle(v, -v, axis), 0);
    EXPECT_EQ(axis, Vector3::Right());

    // A quaternion that is not of unit length scales and skews the axes; nothing normalises it.
    Vector3 right, up, forward;
    GetAxesFromQuaternion({1, 0, 0, 1}, right, up, forward);
    EXPECT_EQ(right, Vector3(1, 0, 0));
    EXPECT_EQ(up, Vector3(0, -1, 2));
    EXPECT_EQ(forward, Vector3(0, -2, -1));
}

TEST_F(CoreMath, SolverPivotsAndRefusesWhatHasNoAnswer) {
    SimEqSolver solver(2);
    EXPECT_THAT(solver.Solve({{1, 3, 7}, {2, 1, 4}}), Pointee(ElementsAre(FloatEq(1), FloatEq(2))));
    // The leading 0 forces a change of rows before the first division. The solver was made for two
    // unknowns but takes three here.
    EXPECT_THAT(solver.Solve({{0, 1, 2, 8}, {1, 0, 8, 25}, {4, 1, 0, 6}}),
                Pointee(ElementsAre(FloatEq(1), FloatEq(2), FloatEq(3))));
    // The second row is twice the first, so there is no single answer. Below, three rows would
    // each need four values.
    EXPECT_EQ(solver.Solve({{1, 2, 3}, {2, 4, 6}}), nullptr);
    EXPECT_EQ(solver.Solve({{1, 2}, {3, 4}, {5, 6}}), nullptr);
}

TEST_F(CoreMath, FindsClosestPointsAndTangents) {
    Vector2 found;
    EXPECT_TRUE(ClosestPointOnLines({}, {2, 0, 0}, {4, 1, -3}, {0, 0, 1}, found.x, found.y));
    // The results count in lengths of the direction vectors, not in distance: 2 times (2, 0, 0)
    // reaches x = 4.
    EXPECT_EQ(found, Vector2(2, 3));
    EXPECT_TRUE(IntersectionOfLines({}, {1, 1}, {4, 0}, {0, 2}, found.x, found.y));
    EXPECT_EQ(found, Vector2(4, 2));
    EXPECT_FALSE(IntersectionOfLines({}, {1, 1}, {4, 0}, {2, 2}, found.x, found.y));
    // Parallel lines also reset both outputs, so the earlier answer is not kept.
    EXPECT_EQ(found, Vector2::Zero());
    EXPECT_EQ(ClosestPointOnLineSegment(Vector2(0.5f, 9), {}, {2, 0}), Vector2(0.5f, 0));
    EXPECT_EQ(ClosestPointOnLineSegment(Vector2(5, 9), {}, {2, 0}), Vector2(2, 0));
    EXPECT_TRUE(FindConnectingTangent({}, 4, {0, 5}, 1, found));
    // A unit normal of the tangent: its dot product with the offset (0, 5) is 3, the difference of
    // the radii 4 and 1.
    EXPECT_EQ(found, Vector2(-0.8f, 0.6f));
    EXPECT_FALSE(FindConnectingTangent({}, 4, {}, 1, found));
}

TEST_F(CoreMath, CorneringSpeedFollowsTheCircle) {
    EXPECT_THAT(GetCircleCenter({}, {}, {3, 0, 4}), IsNear(Vector3(-20 / 3.0f, 0, 0)));
    // The centre above is 20 / 3 away, so the speed is the root of 1.5 * 20 / 3 * 10 = 100.
    EXPECT_NEAR(GetMaxSpeed({}, {}, {3, 0, 4}, 100, 1.5f, 1, 10), 10, 1e-3);
    // A point straight ahead gives no finite circle; the result matches a radius of 10000.
    EXPECT_FLOAT_EQ(GetMaxSpeed({}, {}, {0, 0, 50}, 0, 1, 1, 10), std::sqrt(100000.0f));
}

TEST_F(CoreMath, BoxesAndPlanesFollowATransform) {
    const auto object = SceneObject::Create();
    object->SetPosition({1, 2, 3});
    TavrinEngine::MotivaTransformRotationWrapper(object)._pForward(Vector3::Right());
    const SimpleTransform pose = object;
    EXPECT_THAT(pose.right(), IsNear(Vector3::Back()));
    EXPECT_FLOAT_EQ(pose(0, 2), pose.right().z);  // row by axis, column by component
    EXPECT_FLOAT_EQ(pose(2, 0), pose.forward().x);
    EXPECT_THROW(static_cast<void>(pose(0, 3)), std::out_of_range);

    // The object faces along world x, so the centre moves to x = 1 + 1 and the extents swap x and
    // z, staying positive.
    const Bounds moved = TransformBounds(pose, {{0, 0, 1}, {1, 2, 3}});
    EXPECT_THAT(moved.center, IsNear(Vector3(2, 2, 3)));
    EXPECT_THAT(moved.extents, IsNear(Vector3(3, 2, 1)));
    EXPECT_THAT(InverseTransformBounds(pose, moved).Max(), IsNear(Vector3(1, 2, 4)));
    const Plane plane = TransformPlane(object, {Vector3::Forward(), 5});
    // The plane lies 5 in front of the object, at x = 1 + 5 = 6, whatever y and z are.
    EXPECT_NEAR(plane.DistanceTo({6, 9, 9}), 0, 1e-4);
    EXPECT_NEAR(InverseTransformPlane(object, plane).distance, 5, 1e-4);
}

TEST_F(CoreMath, CombinerClampsAndRemovesByIdentity) {
    FloatCombiner combiner(1, 6, FloatCombiner::ECombineMethod::Max);
    // Without entries the sum is plain 0 and is not raised to the lower limit of 1.
    EXPECT_EQ(combiner.Sum(), 0);
    combiner.Add([] { return 2.0f; });
    const auto five = combiner.Add([] { return 5.0f; });
    // 2 + 5 = 7 is cut to the limit of 6, Min gives 2, and the conversion to a number uses the
    // chosen method, here the maximum.
    EXPECT_EQ(Vector3(combiner.Sum(), combiner.Min(), combiner), Vector3(6, 2, 5));
    combiner.Remove(five);
    // Removing the same entry again changes nothing and logs one error.
    combiner.Remove(five);
    EXPECT_EQ(TakeErrors("not in our delegates list"), 1);
    EXPECT_EQ(combiner.Max(), 2);
}

TEST_F(CoreMath, PolynomialRunsAndDescribesItself) {
    FunctionOfX function;
    // Each entry starts with a factor and a power; in the last one the flag makes 0.5 replace the
    // whole-number power.
    function._segments = {{-3, 1}, {1, 0}, {2, 2}, {1, 0, true, 0.5f}};
    // -12 + 1 + 32 + 2 = 23, the last term being the root of 4.
    EXPECT_EQ(function.Run(4), 23);
    // The description is sorted by falling power, whatever the order of the segments.
    EXPECT_EQ(FunctionOfX::MakeFunctionDescriptionString(function._segments), "2x^2 -3x + x^0.5 + 1");
}

}  // namespace
