/*
 * Solves small line and circle problems, with results that feed a speed limit. Questions about two
 * lines become two linear equations for SolvePair, while a single line or segment needs only a
 * projection. For driving, a radius comes from the heading and the destination, the radius gives a
 * cornering speed, and the last GetMaxSpeed takes the lower of that and a braking limit.
 */
#include "core/math/LinesAndCircles.h"

#include <algorithm>

#include "core/math/MathHelper.h"
#include "core/math/SimEqSolver.h"
#include "engine/base/Global.h"

using namespace engine;

namespace MathHelper {

namespace {

// Replaces a radius that is not finite, so that a straight still gets a finite speed: with grip 1
// and gravity 10, about 316.
constexpr float StraightRadius = 10000;

/// Two equations in two unknowns, kept so that solving allocates nothing.
struct LineSystem {
    SimEqSolver solver{2};
    SimEqSolver::Matrix equations{2};
};

/// Each row holds the factors of a and b, then the right-hand side.
bool SolvePair(Vector3 first, Vector3 second, float& a, float& b) {
    LineSystem& system = Global<LineSystem>();
    system.equations[0] = {first.x, first.y, first.z};
    system.equations[1] = {second.x, second.y, second.z};
    // Null means no solution. The system is shared by all calls, so the numbers are copied out
    // before another call overwrites it.
    const std::vector<float>* solution = system.solver.Solve(system.equations);
    a = solution ? (*solution)[0] : 0;
    b = solution ? (*solution)[1] : 0;
    return solution != nullptr;
}

}  // namespace

bool ClosestPointOnLine(Vector3 pointA, Vector3 pointB, Vector3 dirB, float& coeffB) {
    const float lengthSquared = dirB.LengthSquared();
    coeffB = lengthSquared == 0 ? 0 : Dot(pointA - pointB, dirB) / lengthSquared;
    return lengthSquared != 0;
}

Vector3 ClosestPointOnLineSegment(Vector3 point, Vector3 segStart, Vector3 segEnd) {
    const float fromEnd = Dot(point - segEnd, segStart - segEnd);
    const float fromStart = Dot(point - segStart, segEnd - segStart);
    // A segment of zero length also ends here, as both products are then 0. This keeps the
    // division below from being 0 / 0.
    if (fromStart <= 0) return segStart;
    if (fromEnd <= 0) return segEnd;
    // The two products add up to the squared length. On a segment from 0 to 10, a point at 3 gives
    // 70 and 30, so the start weighs 0.7 and the result is 3.
    const float weight = fromEnd / (fromEnd + fromStart);
    return segEnd * (1 - weight) + segStart * weight;
}

Vector2 ClosestPointOnLineSegment(Vector2 point, Vector2 segStart, Vector2 segEnd) {
    return ClosestPointOnLineSegment(Vector3(point), Vector3(segStart), Vector3(segEnd)).XY();
}

bool ClosestPointOnLines(Vector3 pointA, Vector3 dirA, Vector3 pointB, Vector3 dirB, float& coeffA, float& coeffB) {
    const Vector3 gap = pointB - pointA;
    // The shortest link between the lines is perpendicular to both, which gives one equation per
    // direction. Parallel directions make the rows proportional, so no single answer exists.
    return SolvePair({Dot(dirA, dirA), -Dot(dirA, dirB), Dot(dirA, gap)},
                     {Dot(dirA, dirB), -Dot(dirB, dirB), Dot(dirB, gap)}, coeffA, coeffB);
}

bool IntersectionOfLines(Vector2 pointA, Vector2 dirA, Vector2 pointB, Vector2 dirB, float& coeffA, float& coeffB) {
    const Vector2 gap = pointB - pointA;
    // One equation per axis, stating that both lines reach the same point.
    return SolvePair({dirA.x, -dirB.x, gap.x}, {dirA.y, -dirB.y, gap.y}, coeffA, coeffB);
}

bool FindConnectingTangent(Vector2 centreA, float radiusA, Vector2 centreB, float radiusB, Vector2& radialVec) {
    radialVec = Vector2::Zero();
    const Vector2 gap = centreB - centreA;
    const float gapSquared = gap.LengthSquared();
    if (gapSquared < 0.00001f) return false;
    const float along = radiusA - radiusB;
    const float across = std::sqrt(std::max(gapSquared - along * along, 0.0f));
    // The part along the gap is the difference of the radii, and the rest is perpendicular to it.
    // Radii 5 and 2 with centres 5 apart give 3 and 4, so the vector is 0.6 along and 0.8 across.
    radialVec = (gap * along + Vector2Perp(gap) * across) / gapSquared;
    return true;
}

float GetCircleRadius(Vector3 originPosition, Quaternion originRotation, Vector3 destinationPosition) {
    const Vector3 offset = destinationPosition - originPosition;
    const float angle = Angle(originRotation * Vector3::Forward(), offset) * Deg2Rad;
    return std::abs(offset.Length() * std::cos(angle) / std::sin(angle));
}

Vector3 GetCircleCenter(Vector3 originPosition, Quaternion originRotation, Vector3 destinationPosition) {
    const float radius = GetCircleRadius(originPosition, originRotation, destinationPosition);
    const float turn = GetAngle(originRotation * Vector3::Forward(), destinationPosition - originPosition,
                                originRotation * Vector3::Up());
    return originPosition + originRotation * Vector3::Left() * radius * Sign(turn);
}

float GetArcDistance(Vector3 originPosition, Quaternion originRotation, Vector3 destinationPosition) {
    const float radius = GetCircleRadius(originPosition, originRotation, destinationPosition);
    // Without a finite radius there is no centre to measure an angle from.
    if (!std::isfinite(radius)) return Infinity;
    const Vector3 centre = GetCircleCenter(originPosition, originRotation, destinationPosition);
    return radius * TAU * Angle(originPosition - centre, destinationPosition - centre) / 360;
}

// The inverse of GetMaxSpeed by radius: speed 20 with grip 1 and gravity 10 needs radius 40, and
// radius 40 allows 20 again. The sign of gravity does not matter.
float GetCircleRadius(float maxSpeed, float grip, float gravity) {
    return std::abs(Square(maxSpeed) / (grip * gravity));
}

float GetMaxSpeed(float radius, float grip, float gravity) {
    return std::sqrt(std::abs((std::isfinite(radius) ? radius : StraightRadius) * grip * gravity));
}

float GetMaxSpeed(Vector3 originPosition, Quaternion originRotation, Vector3 destinationPosition,
                  float destinationSpeed, float grip, float deceleration, float gravity) {
    const float cornering =
        GetMaxSpeed(GetCircleRadius(originPosition, originRotation, destinationPosition), grip, gravity);
    const float braking =
        GetArcDistance(originPosition, originRotation, destinationPosition) * deceleration + destinationSpeed;
    // The floor of 1 outranks both limits, even when the destination speed is 0.
    return std::max(1.0f, std::min(cornering, braking));
}

}  // namespace MathHelper
