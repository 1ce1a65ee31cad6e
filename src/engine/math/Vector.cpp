#include "engine/math/Vector.h"

#include <algorithm>

#include "engine/math/Quaternion.h"

namespace engine {

namespace {

/// Turns a unit vector toward another. Opposite vectors have no plane of their own, so any is taken.
Vector3 Turn(Vector3 from, Vector3 to, float degrees) {
    const Vector3 axis = Cross(from, to);
    return Quaternion::AngleAxis(degrees, axis == Vector3::Zero() ? Perpendicular(from) : axis) * from;
}

}  // namespace

Vector2 Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }

Vector2 Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

Vector3 Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }

Vector3 Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const float distance = Distance(current, target);
    if (distance == 0 || distance <= maxDistance) return target;
    return current + (target - current) / distance * maxDistance;
}

Vector3 ClampLength(Vector3 v, float maxLength) {
    return v.LengthSquared() > maxLength * maxLength ? v / v.Length() * maxLength : v;
}

Vector3 Project(Vector3 v, Vector3 onto) {
    const float lengthSquared = onto.LengthSquared();
    return lengthSquared > 0 ? onto * Dot(v, onto) / lengthSquared : Vector3::Zero();
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) { return v - Project(v, normal); }

Vector3 Perpendicular(Vector3 v) {
    v = v.Normalized();
    if (v == Vector3::Zero()) return Vector3::Up();
    // Prefers up, so that turning right round stays level.
    return ProjectOnPlane(std::abs(v.y) < 0.9f ? Vector3::Up() : Vector3::Right(), v).Normalized();
}

Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthDelta) {
    if (current == Vector3::Zero() || target == Vector3::Zero()) return MoveTowards(current, target, maxLengthDelta);
    const float degrees = std::min(maxRadians * Rad2Deg, Angle(current, target));
    return Turn(current.Normalized(), target.Normalized(), degrees) *
           MoveTowards(current.Length(), target.Length(), maxLengthDelta);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    smoothTime = std::max(smoothTime, 1e-4f);
    const float frequency = 2 / smoothTime;
    const float decay = std::exp(-frequency * deltaTime);
    const Vector3 offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vector3 drift = (velocity + offset * frequency) * deltaTime;
    const Vector3 result = current - offset + (offset + drift) * decay;
    velocity = (velocity - drift * frequency) * decay;
    if (Dot(target - current, result - target) <= 0) return result;
    velocity = Vector3::Zero();
    return target;
}

float Angle(Vector3 from, Vector3 to) {
    if (from.Length() * to.Length() < 1e-15f) return 0;
    // Unlike the arc cosine, this stays accurate near 0 and 180.
    return std::min(std::atan2(Cross(from, to).Length(), Dot(from, to)) * Rad2Deg, 180.0f);
}

}  // namespace engine
