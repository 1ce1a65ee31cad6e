/*
 * Measures, tests and edits positions of scene objects, and draws random directions. The functions
 * keep no state of their own.
 */
#include "core/math/VectorExtensions.h"

#include "core/math/MathHelper.h"
#include "engine/math/Random.h"
#include "engine/scene/Component.h"

using namespace engine;

namespace Extensions {

float DistXZSqr(Ref<Component> a, Ref<Component> b) {
    return DistXZSqr(a->Owner()->Position(), b->Owner()->Position());
}

Vector3 WrapAngles(Vector3 angles) { return MathHelper::WrapAngles(angles); }

Vector3 LocalTransformPoint(Ref<SceneObject> transform, Vector3 p) {
    return transform->LocalRotation() * (transform->LocalPosition() + Scale(p, transform->LocalScale()));
}

Vector3 LocalTransformVector(Ref<SceneObject> transform, Vector3 v) {
    return transform->LocalRotation() * Scale(v, transform->LocalScale());
}

Vector3 LocalTransformDirection(Ref<SceneObject> transform, Vector3 d) { return transform->LocalRotation() * d; }

void SetLocalY(Ref<SceneObject> transform, float y) {
    transform->SetLocalPosition(SetY(transform->LocalPosition(), y));
}

bool IsInfrontOf(Ref<Component> target, Ref<Component> other, float distanceOffset) {
    // Measures along the forward axis alone, ignoring any sideways offset. With the other at the
    // origin facing +z, a target at (5, 0, 3) measures 3, which passes an offset of 2 but not of
    // 3.
    return Dot(other->Owner()->Forward(), target->Owner()->Position() - other->Owner()->Position()) > distanceOffset;
}

bool IsPointInsideCone(Vector3 point, Vector3 origin, Vector3 direction, float maxDegrees, float maxDistance) {
    const Vector3 offset = point - origin;
    // maxDegrees is counted from the axis, so the whole opening is twice as wide. Both limits are
    // exclusive.
    return offset.LengthSquared() < MathHelper::Square(maxDistance) && Angle(direction, offset) < maxDegrees;
}

Vector2 _pRandomOnUnitCircle() {
    const float angle = Random::Value() * MathHelper::TAU;
    return {std::sin(angle), std::cos(angle)};
}

Vector2 _pRandomInUnitCircle() {
    const Vector2 direction = _pRandomOnUnitCircle();
    // The square root spreads points evenly by area: a radius below 0.5 needs a value below 0.25,
    // matching the quarter of the disc it covers.
    return direction * std::sqrt(Random::Value());
}

Vector3 RandomInUnitCone(Vector3 forward, float degrees) {
    const Quaternion spin = Quaternion::AngleAxis(Random::Value() * 360, Vector3::Up());
    // Here degrees is the whole opening: 60 tilts by at most 30. The tilt must be applied before
    // the spin, hence the order of the product.
    const Quaternion tilt = Quaternion::AngleAxis(Random::Value() * degrees / 2, Vector3::Right());
    return spin * tilt * forward;
}

}  // namespace Extensions
