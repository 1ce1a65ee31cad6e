/*
 * Moves boxes, extents and planes between local and world space. The overloads for scene objects
 * and SimpleTransform reduce their argument to a matrix and end in the matrix version of
 * TransformBounds. Going back, centres and planes use the transform's own inverse functions, while
 * extents use the transposed matrix.
 */
#include "core/math/BoundsTransforms.h"

#include "engine/scene/SceneObject.h"

using namespace engine;

namespace MathHelper {

namespace {

// The scale is fixed at one, so the matrix only rotates and moves.
Matrix4 MatrixOf(const SimpleTransform& tm) { return Matrix4::TRS(tm.position(), tm.rotation(), Vector3::One()); }

}  // namespace

// The box sits at the origin and only its extents are returned, so the shift of its centre drops
// out.
Vector3 TransformExtents(const Matrix4& matrix, Vector3 extents) {
    return TransformBounds(matrix, {{}, extents}).extents;
}

Vector3 TransformExtents(Ref<SceneObject> transform, Vector3 extents) {
    return TransformExtents(transform->LocalToWorld(), extents);
}

Vector3 TransformExtents(const SimpleTransform& tm, Vector3 extents) { return TransformExtents(MatrixOf(tm), extents); }

Bounds TransformBounds(const Matrix4& matrix, const Bounds& bounds) {
    // Negative extents are made positive first: (-1, 2, 3) becomes (1, 2, 3).
    return Bounds{bounds.center, Max(bounds.extents, -bounds.extents)}.Transformed(matrix);
}

Bounds TransformBounds(Ref<SceneObject> transform, const Bounds& bounds) {
    return TransformBounds(transform->LocalToWorld(), bounds);
}

Bounds TransformBounds(const SimpleTransform& tm, const Bounds& bounds) {
    return TransformBounds(MatrixOf(tm), bounds);
}

Vector3 InverseTransformExtents(Ref<SceneObject> transform, Vector3 extents) {
    return TransformExtents(transform->LocalToWorld().Transposed(), extents);
}

Vector3 InverseTransformExtents(const SimpleTransform& tm, Vector3 extents) {
    // For a pure rotation the transpose is the inverse, and MatrixOf adds no scale.
    return TransformExtents(MatrixOf(tm).Transposed(), extents);
}

Bounds InverseTransformBounds(Ref<SceneObject> transform, const Bounds& bounds) {
    return {transform->InverseTransformPoint(bounds.center), InverseTransformExtents(transform, bounds.extents)};
}

Bounds InverseTransformBounds(const SimpleTransform& tm, const Bounds& bounds) {
    return {tm.InverseTransformPoint(bounds.center), InverseTransformExtents(tm, bounds.extents)};
}

Plane TransformPlane(Ref<SceneObject> transform, const Plane& plane) {
    if (!transform) return plane;
    // The direction and the point are carried over separately: normal (0, 1, 0) with distance 3
    // passes on the point (0, 3, 0).
    return Plane::FromPoint(transform->TransformDirection(plane.normal),
                            transform->TransformPoint(plane.normal * plane.distance));
}

Plane InverseTransformPlane(Ref<SceneObject> transform, const Plane& plane) {
    if (!transform) return plane;
    return Plane::FromPoint(transform->InverseTransformDirection(plane.normal),
                            transform->InverseTransformPoint(plane.normal * plane.distance));
}

}  // namespace MathHelper
