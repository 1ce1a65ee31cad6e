/// Rounding, wrapping, range tests, angles and vector algebra. Angles are radians unless said otherwise.
#pragma once

#include <string_view>

#include "core/math/Smoothing.h"

namespace MathHelper {

inline constexpr float TAU = 6.2831855f;

/// From 0 to 9 decimal places. Halves go away from zero for floats, and to the even neighbour for doubles.
float RoundToPrecision(float n, int decimalPlaces);
double RoundToPrecision(double n, int decimalPlaces);
engine::Vector3 RoundVector3ToPrecision(engine::Vector3 v, int decimalPlaces);

inline bool ApproxEquals(float a, float b, float tolerance) { return std::abs(a - b) <= tolerance; }
inline bool ApproxEquals(engine::Vector2 a, engine::Vector2 b, float tolerance) { return Distance(a, b) <= tolerance; }
inline bool ApproxEquals(engine::Vector3 a, engine::Vector3 b, float tolerance) { return Distance(a, b) <= tolerance; }

/// The line through (x1, y1) and (x2, y2), at x.
constexpr float Lerp(float x1, float y1, float x2, float y2, float x) { return (y2 - y1) / (x2 - x1) * (x - x1) + y1; }
constexpr double Lerp(double x1, double y1, double x2, double y2, double x) {
    return (y2 - y1) / (x2 - x1) * (x - x1) + y1;
}
engine::Vector2 LerpVector2(float x1, engine::Vector2 y1, float x2, engine::Vector2 y2, float x);
engine::Vector3 LerpVector3(float x1, engine::Vector3 y1, float x2, engine::Vector3 y2, float x);

bool SolveQuadratic(float a, float b, float c, float& r1, float& r2);

float Wrap(float val, float closedMin, float openMax);
int Wrap(int val, int closedMin, int openMax);
float Wrap01(float val);
/// Degrees, into [-180, 180).
engine::Vector3 WrapAngles(engine::Vector3 angles);

constexpr bool IsInOpenRange(float val, float min, float max) { return min < val && val < max; }
constexpr bool IsInClosedRange(float val, float min, float max) { return min <= val && val <= max; }
constexpr bool IsBetween01(float val) { return IsInOpenRange(val, 0, 1); }
constexpr float Square(float n) { return n * n; }
/// Zero is on neither side.
constexpr bool SameSideOfZero(float a, float b) { return (a < 0 && b < 0) || (a > 0 && b > 0); }
constexpr bool OppositeSidesOfZero(float a, float b) { return SameSideOfZero(a, -b); }

/// Logs an error for each value that is not finite.
void CheckNan(float num, std::string_view message = {});
void CheckNan(engine::Vector2 vec, std::string_view message = {});
void CheckNan(engine::Vector3 vec, std::string_view message = {});

/// Signed, in degrees.
float GetAngle(engine::Vector3 from, engine::Vector3 to, engine::Vector3 normal);
/// Parallel and opposite vectors both give 0.
float GetAxisAndAngle(engine::Vector3 fromVecA, engine::Vector3 toVecB, engine::Vector3& axis);
void QuaternionToAxisAngleRad(engine::Quaternion q, engine::Vector3& axis, float& angle);
constexpr engine::Quaternion GetRelativeQuaternion(engine::Quaternion from, engine::Quaternion to) {
    return from.Inverse() * to;
}
void GetAxesFromQuaternion(engine::Quaternion quat, engine::Vector3& rightOut, engine::Vector3& upOut,
                           engine::Vector3& forwardOut);
/// The signs, in the box's own space, of the corner furthest along the direction.
engine::Vector3 GetBoxMaxCorner(engine::Quaternion boxRot, engine::Vector3 direction);
void CombineTransforms(engine::Vector3 posA, engine::Quaternion rotA, engine::Vector3 posB, engine::Quaternion rotB,
                       engine::Vector3& posR, engine::Quaternion& rotR);
void InvertTransform(engine::Vector3 pos, engine::Quaternion rot, engine::Vector3& invPos, engine::Quaternion& invRot);
/// In the xy plane.
engine::Vector3 RandomOnUnitCircle();

/// Axes are taken to be of unit length.
constexpr engine::Vector3 ProjectVector3(engine::Vector3 v, engine::Vector3 axis) { return axis * Dot(v, axis); }
constexpr engine::Vector2 ProjectVector2(engine::Vector2 v, engine::Vector2 axis) { return axis * Dot(v, axis); }
constexpr engine::Vector3 ClipVector3(engine::Vector3 v, engine::Vector3 axis) { return v - ProjectVector3(v, axis); }
constexpr engine::Vector2 ClipVector2(engine::Vector2 v, engine::Vector2 axis) { return v - ProjectVector2(v, axis); }
engine::Vector3 RotateVector3(engine::Vector3 v, engine::Vector3 axis, float angle);
engine::Vector2 RotateVector2(engine::Vector2 v, float angle);
engine::Vector2 RotateExtents2(engine::Vector2 e, float angle);
constexpr float Vector2Cross(engine::Vector2 a, engine::Vector2 b) { return a.x * b.y - a.y * b.x; }
constexpr engine::Vector2 Vector2Perp(engine::Vector2 a) { return {-a.y, a.x}; }
engine::Vector3 GeneratePerpVector3(engine::Vector3 a);
/// a x (b x c).
constexpr engine::Vector3 TripleProduct(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c) {
    return b * Dot(a, c) - c * Dot(a, b);
}
engine::Vector3 GetUphillVector(engine::Vector3 groundNormal);
float ExtentInDirection(engine::Vector2 extents, engine::Vector2 direction);
float ExtentInDirection(engine::Vector3 extents, engine::Vector3 direction);

}  // namespace MathHelper
