/*
 * Small building blocks for rounding, interpolation, wrapping, angles, rotations and extents. They
 * keep no state of their own, and several are layered: the vector versions call the scalar ones
 * component by component, and GetBoxMaxCorner starts from the axes that GetAxesFromQuaternion
 * extracts. Angle units differ between functions, so check them before passing a result on.
 */
#include "core/math/MathHelper.h"

#include <array>

#include "engine/base/Log.h"
#include "engine/math/Random.h"

using namespace engine;

namespace MathHelper {

namespace {

struct ExponentInfo {
    float _exp;
    float _rec;
};

// Powers of ten with their reciprocals, indexed by the number of decimal places.
constexpr std::array<ExponentInfo, 10> _exponents = {{{1, 1},
                                                      {1e1f, 1e-1f},
                                                      {1e2f, 1e-2f},
                                                      {1e3f, 1e-3f},
                                                      {1e4f, 1e-4f},
                                                      {1e5f, 1e-5f},
                                                      {1e6f, 1e-6f},
                                                      {1e7f, 1e-7f},
                                                      {1e8f, 1e-8f},
                                                      {1e9f, 1e-9f}}};

}  // namespace

// Halves round away from zero: -1.25 to one place becomes -12.5, then -13, then -1.3. Places
// outside 0 to 9 use the nearest table entry.
float RoundToPrecision(float n, int decimalPlaces) {
    const ExponentInfo power = _exponents[Clamp(decimalPlaces, 0, 9)];
    return std::trunc(power._exp * n + Sign(n) * 0.5f) * power._rec;
}

double RoundToPrecision(double n, int decimalPlaces) {
    const double power = std::pow(10.0, decimalPlaces);
    return std::isfinite(n * power) ? std::nearbyint(n * power) / power : n;
}

Vector3 RoundVector3ToPrecision(Vector3 v, int decimalPlaces) {
    return {RoundToPrecision(v.x, decimalPlaces), RoundToPrecision(v.y, decimalPlaces),
            RoundToPrecision(v.z, decimalPlaces)};
}

// Extends the line beyond both ends when x lies outside them. x1 and x2 must differ.
Vector2 LerpVector2(float x1, Vector2 y1, float x2, Vector2 y2, float x) {
    return y1 + (x - x1) * ((y2 - y1) / (x2 - x1));
}

Vector3 LerpVector3(float x1, Vector3 y1, float x2, Vector3 y2, float x) {
    return y1 + (x - x1) * ((y2 - y1) / (x2 - x1));
}

// With a = 1, b = -3 and c = 2 the roots are 1 and 2; a negative a puts the larger one in r1. An a
// of 0 is not solved as a linear equation but reported as having no roots.
bool SolveQuadratic(float a, float b, float c, float& r1, float& r2) {
    const float discriminant = b * b - 4 * a * c;
    const bool solvable = a != 0 && discriminant >= 0;
    r1 = solvable ? (-b - std::sqrt(discriminant)) / (2 * a) : 0;
    r2 = solvable ? (std::sqrt(discriminant) - b) / (2 * a) : 0;
    return solvable;
}

float Wrap(float val, float closedMin, float openMax) {
    const float width = openMax - closedMin;
    const float wrapped = std::fmod(val - closedMin, width) + closedMin;
    // fmod keeps the sign of its first argument, so values below the range land one width too low.
    // Wrapping -190 into -180 to 180 gives -190 again, and adding 360 makes it 170.
    return wrapped < closedMin ? wrapped + width : wrapped;
}

int Wrap(int val, int closedMin, int openMax) {
    // 64 bits, because the difference of two ints may not fit in an int.
    const int64_t width = int64_t{openMax} - closedMin;
    if (width == 0) return val;
    const int64_t remainder = (int64_t{val} - closedMin) % width;
    // Adding openMax is the same as adding closedMin and one width: -1 in the range 0 to 5 gives
    // 4.
    return static_cast<int>(remainder + (remainder < 0 ? openMax : closedMin));
}

float Wrap01(float val) { return Wrap(val, 0.0f, 1.0f); }

Vector3 WrapAngles(Vector3 angles) {
    return {Wrap(angles.x, -180.0f, 180.0f), Wrap(angles.y, -180.0f, 180.0f), Wrap(angles.z, -180.0f, 180.0f)};
}

void CheckNan(float num, std::string_view message) {
    // Infinities are reported as well, under the same label.
    if (!std::isfinite(num)) Log::Error(fmt::format("NaN: {}", message));
}

void CheckNan(Vector2 vec, std::string_view message) {
    CheckNan(vec.x, fmt::format("vec.x: {}", message));
    CheckNan(vec.y, fmt::format("vec.y: {}", message));
}

void CheckNan(Vector3 vec, std::string_view message) {
    CheckNan(vec.XY(), message);
    CheckNan(vec.z, fmt::format("vec.z: {}", message));
}

// Signed angle in degrees, positive when the turn from one to the other is about normal. The
// lengths of from and to cancel out, but normal should be a unit vector.
float GetAngle(Vector3 from, Vector3 to, Vector3 normal) {
    return std::atan2(Dot(normal, Cross(from, to)), Dot(from, to)) * Rad2Deg;
}

// Returns radians, unlike GetAngle. The scale divides out both lengths, so the inputs need not be
// unit vectors.
float GetAxisAndAngle(Vector3 fromVecA, Vector3 toVecB, Vector3& axis) {
    const float scale = 1 / std::sqrt(fromVecA.LengthSquared() * toVecB.LengthSquared());
    const Vector3 cross = Cross(fromVecA, toVecB) * scale;
    const float sine = cross.Length();
    axis = sine == 0 ? Vector3::Right() : cross / sine;
    return sine == 0 ? 0 : std::atan2(sine, Dot(fromVecA, toVecB) * scale);
}

void QuaternionToAxisAngleRad(Quaternion q, Vector3& axis, float& angle) {
    // Rounding can push w just past 1, where acos has no result.
    if (std::abs(q.w) > 1) q = q.Normalized();
    angle = 2 * std::acos(q.w);
    const float sine = std::sqrt(1 - q.w * q.w);
    // sine belongs to half the angle. Close to no rotation it is too small to divide by, and the
    // choice of axis hardly matters.
    axis = sine > 0.0001f ? Vector3(q.x, q.y, q.z) / sine : Vector3::Right();
}

void GetAxesFromQuaternion(Quaternion quat, Vector3& rightOut, Vector3& upOut, Vector3& forwardOut) {
    // The columns of the rotation matrix; a quaternion that is not of unit length scales them.
    const float x = quat.x, y = quat.y, z = quat.z, w = quat.w;
    rightOut = {1 - 2 * y * y - 2 * z * z, 2 * x * y + 2 * w * z, 2 * x * z - 2 * w * y};
    upOut = {2 * x * y - 2 * w * z, 1 - 2 * x * x - 2 * z * z, 2 * y * z + 2 * w * x};
    forwardOut = {2 * x * z + 2 * w * y, 2 * y * z - 2 * w * x, 1 - 2 * x * x - 2 * y * y};
}

// The signs refer to the box's own axes, so they can be multiplied by its extents before rotating.
Vector3 GetBoxMaxCorner(Quaternion boxRot, Vector3 direction) {
    Vector3 right, up, forward;
    GetAxesFromQuaternion(boxRot, right, up, forward);
    return {Sign(Dot(direction, right)), Sign(Dot(direction, up)), Sign(Dot(direction, forward))};
}

void CombineTransforms(Vector3 posA, Quaternion rotA, Vector3 posB, Quaternion rotB, Vector3& posR, Quaternion& rotR) {
    posR = posA + rotA * posB;
    rotR = rotA * rotB;
}

void InvertTransform(Vector3 pos, Quaternion rot, Vector3& invPos, Quaternion& invRot) {
    invRot = rot.Inverse();
    // Uses the rotation just inverted, so that combining the result with the original cancels the
    // position: pos + rot * invPos is zero.
    invPos = invRot * -pos;
}

Vector3 RandomOnUnitCircle() {
    const float angle = Random::Value() * 360;
    return {std::sin(angle), std::cos(angle), 0};
}

// Rodrigues' formula: the part along the axis stays and the rest turns. The axis must be a unit
// vector and the angle in radians.
Vector3 RotateVector3(Vector3 v, Vector3 axis, float angle) {
    const float cosine = std::cos(angle);
    return v * cosine + axis * (Dot(v, axis) * (1 - cosine)) - std::sin(angle) * Cross(v, axis);
}

Vector2 RotateVector2(Vector2 v, float angle) { return v * std::cos(angle) + Vector2Perp(v) * std::sin(angle); }

// Half the size of the upright rectangle around the turned one. A quarter turn swaps 3 by 1 into 1
// by 3.
Vector2 RotateExtents2(Vector2 e, float angle) {
    return e * std::abs(std::cos(angle)) + Vector2(e.y, e.x) * std::abs(std::sin(angle));
}

Vector3 GeneratePerpVector3(Vector3 a) {
    const float x = std::abs(a.x), y = std::abs(a.y), z = std::abs(a.z);
    // Chooses an axis that a nonzero a is never parallel to, so the cross product cannot vanish.
    const Vector3 across = x > y && x > z ? Vector3::Forward() : x <= y && y > z ? Vector3::Right() : Vector3::Up();
    return Cross(across, a).Normalized();
}

Vector3 GetUphillVector(Vector3 groundNormal) { return ClipVector3(Vector3::Up(), groundNormal).Normalized(); }

float ExtentInDirection(Vector2 extents, Vector2 direction) {
    return ExtentInDirection(Vector3(extents), Vector3(direction));
}

// For a unit direction, how far the box reaches from its centre that way. Extents 3 and 4 along
// (0.6, -0.8) give 1.8 + 3.2 = 5; without the absolute values they would partly cancel.
float ExtentInDirection(Vector3 extents, Vector3 direction) {
    const Vector3 parts = Scale(extents, direction);
    return std::abs(parts.x) + std::abs(parts.y) + std::abs(parts.z);
}

}  // namespace MathHelper
