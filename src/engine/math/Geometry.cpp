/*
 * Works out boxes, planes and the view frustum, with boxes kept as centre and half size. Frustum
 * tests rely on planes whose normals have unit length and face inward, which FromMatrix provides.
 */
#include "engine/math/Geometry.h"

namespace engine {

namespace {

Vector3 Abs(Vector3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

}  // namespace

// A point inside the box comes back unchanged.
Vector3 Bounds::ClosestPoint(Vector3 point) const { return engine::Min(engine::Max(point, Min()), Max()); }

void Bounds::Encapsulate(Vector3 point) { Encapsulate({point, Vector3::Zero()}); }

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(engine::Min(Min(), other.Min()), engine::Max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Vector3 reach;
    // Taking absolute values adds up the farthest reach of the turned axes. Extents of 1 by 1,
    // turned by 45 degrees, reach 0.71 + 0.71 = 1.41.
    for (int axis = 0; axis < 3; ++axis) reach += Abs(matrix.Column(axis).XYZ()) * extents[axis];
    return {matrix.MultiplyPoint3x4(center), reach};
}

Plane Plane::FromPoint(Vector3 normal, Vector3 point) {
    normal = normal.Normalized();
    return {normal, Dot(normal, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = Dot(normal, ray.direction);
    // A ray parallel to the plane gives nothing, even if it lies within it.
    if (approach == 0) return std::nullopt;
    // From 5 above a level plane straight down, this is -5 / -1 = 5. A negative result lies behind
    // the origin.
    const float along = -DistanceTo(ray.origin) / approach;
    return along >= 0 ? std::optional(along) : std::nullopt;
}

Frustum Frustum::FromMatrix(const Matrix4& viewProjection) {
    Frustum frustum;
    for (int i = 0; i < 6; ++i) {
        // Even i takes the lower side of an axis and odd i the upper one: 0 is row 3 plus row 0, 1
        // is row 3 minus row 0. The sign of w flips because a Plane subtracts its distance.
        const Vector4 side = viewProjection.Row(3) + viewProjection.Row(i / 2) * (i % 2 == 0 ? 1.0f : -1.0f);
        const float length = side.XYZ().Length();
        frustum.planes[i] = {side.XYZ() / length, -side.w / length};
    }
    return frustum;
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const Plane& plane : planes) {
        // The second term is how far the box reaches along the normal. A box outside near a corner
        // may still pass, as no single plane rules it out.
        if (plane.DistanceTo(box.center) + Dot(Abs(plane.normal), box.extents) < 0) return false;
    }
    return true;
}

}  // namespace engine
