/// Carries extents, boxes and planes from one space to another.
#pragma once

#include "core/math/SimpleTransform.h"
#include "engine/math/Geometry.h"

namespace MathHelper {

/// The half size of the axis-aligned box around the transformed one.
engine::Vector3 TransformExtents(const engine::Matrix4& matrix, engine::Vector3 extents);
engine::Vector3 TransformExtents(engine::Ref<engine::SceneObject> transform, engine::Vector3 extents);
engine::Vector3 TransformExtents(const SimpleTransform& tm, engine::Vector3 extents);
engine::Bounds TransformBounds(const engine::Matrix4& matrix, const engine::Bounds& bounds);
engine::Bounds TransformBounds(engine::Ref<engine::SceneObject> transform, const engine::Bounds& bounds);
engine::Bounds TransformBounds(const SimpleTransform& tm, const engine::Bounds& bounds);

/// Uses the transposed matrix, so a scale multiplies the extents again instead of being divided out.
engine::Vector3 InverseTransformExtents(engine::Ref<engine::SceneObject> transform, engine::Vector3 extents);
engine::Vector3 InverseTransformExtents(const SimpleTransform& tm, engine::Vector3 extents);
engine::Bounds InverseTransformBounds(engine::Ref<engine::SceneObject> transform, const engine::Bounds& bounds);
engine::Bounds InverseTransformBounds(const SimpleTransform& tm, const engine::Bounds& bounds);

/// No transform leaves the plane as it is.
engine::Plane TransformPlane(engine::Ref<engine::SceneObject> transform, const engine::Plane& plane);
engine::Plane InverseTransformPlane(engine::Ref<engine::SceneObject> transform, const engine::Plane& plane);

}  // namespace MathHelper
