/// Ground-plane measures, edited copies and random directions of vectors, and tests on objects' positions.
#pragma once

#include <array>

#include "engine/base/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace Extensions {

constexpr engine::Vector2 XZtoXY(engine::Vector3 v) { return {v.x, v.z}; }
constexpr engine::Vector3 XYtoXZ(engine::Vector2 v) { return {v.x, 0, v.y}; }
constexpr engine::Vector3 XYtoXZ(engine::Vector3 v) { return XYtoXZ(v.XY()); }
constexpr float SqrMagnitudeXZ(engine::Vector3 v) { return XZtoXY(v).LengthSquared(); }
inline float MagnitudeXZ(engine::Vector3 v) { return XZtoXY(v).Length(); }
constexpr float DistXZSqr(engine::Vector3 a, engine::Vector3 b) { return SqrMagnitudeXZ(a - b); }
float DistXZSqr(engine::Ref<engine::Component> a, engine::Ref<engine::Component> b);

[[nodiscard]] constexpr engine::Vector2 SetX(engine::Vector2 v, float x) { return {x, v.y}; }
[[nodiscard]] constexpr engine::Vector2 SetY(engine::Vector2 v, float y) { return {v.x, y}; }
[[nodiscard]] constexpr engine::Vector3 SetX(engine::Vector3 v, float x) { return {x, v.y, v.z}; }
[[nodiscard]] constexpr engine::Vector3 SetY(engine::Vector3 v, float y) { return {v.x, y, v.z}; }
[[nodiscard]] constexpr engine::Vector3 SetZ(engine::Vector3 v, float z) { return {v.x, v.y, z}; }
constexpr engine::Vector2 Divide(engine::Vector2 a, engine::Vector2 b) { return {a.x / b.x, a.y / b.y}; }
constexpr engine::Vector2 Multiply(engine::Vector2 a, engine::Vector2 b) { return Scale(a, b); }
/// Degrees, into [-180, 180).
engine::Vector3 WrapAngles(engine::Vector3 angles);
constexpr std::array<float, 3> AsEnumerable(engine::Vector3 v) { return {v.x, v.y, v.z}; }

/// The local position is rotated together with the point.
engine::Vector3 LocalTransformPoint(engine::Ref<engine::SceneObject> transform, engine::Vector3 p);
engine::Vector3 LocalTransformVector(engine::Ref<engine::SceneObject> transform, engine::Vector3 v);
engine::Vector3 LocalTransformDirection(engine::Ref<engine::SceneObject> transform, engine::Vector3 d);
void SetLocalY(engine::Ref<engine::SceneObject> transform, float y);

/// Whether the target is more than that far ahead, along the other's forward axis.
bool IsInfrontOf(engine::Ref<engine::Component> target, engine::Ref<engine::Component> other, float distanceOffset = 0);
bool IsPointInsideCone(engine::Vector3 point, engine::Vector3 origin, engine::Vector3 direction, float maxDegrees,
                       float maxDistance);

engine::Vector2 _pRandomOnUnitCircle();
engine::Vector2 _pRandomInUnitCircle();
/// Tilts about the world's x axis and spins about its y axis, so it is a true cone only around up.
engine::Vector3 RandomInUnitCone(engine::Vector3 forward, float degrees);

}  // namespace Extensions
