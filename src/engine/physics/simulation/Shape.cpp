/*
 * Builds Bullet geometry from sizes or points and measures its extent. Each maker finishes its
 * geometry before passing it to Wrap, which reads the bounds once and does not follow later
 * changes.
 */
#include "engine/physics/simulation/Shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

namespace engine::physics {
namespace {

constexpr float MinHalfSize = 1e-4f;

Shape Wrap(std::unique_ptr<btCollisionShape> geometry, std::unique_ptr<btTriangleMesh> triangles = nullptr) {
    Shape shape{std::move(triangles), std::move(geometry)};
    shape.geometry->getAabb(btTransform::getIdentity(), shape.extent.min, shape.extent.max);
    return shape;
}

}  // namespace

Extent Extent::Transformed(const btTransform& pose) const {
    const btVector3 center = pose(Center());
    // Absolute values add up what each turned side contributes to an axis. A size of (2, 4, 2)
    // turned by 90 degrees about z gives halves of (2, 1, 1).
    const btVector3 half = pose.getBasis().absolute() * Size() / 2;
    return {center - half, center + half};
}

Shape Shape::Box(Vector3 halfExtents) {
    return Wrap(std::make_unique<btBoxShape>(ToBullet(Max(halfExtents, Vector3::One() * MinHalfSize))));
}

Shape Shape::Sphere(float radius) { return Wrap(std::make_unique<btSphereShape>(std::max(radius, MinHalfSize))); }

Shape Shape::Capsule(float radius, float height, int axis) {
    radius = std::max(radius, MinHalfSize);
    // The height includes both round ends. Height 2 with radius 0.5 leaves a shaft of 1, while
    // height 0.8 leaves none and becomes a ball.
    const float shaft = height - 2 * radius;
    if (shaft <= 0) return Sphere(radius);
    if (axis == 0) return Wrap(std::make_unique<btCapsuleShapeX>(radius, shaft));
    if (axis == 2) return Wrap(std::make_unique<btCapsuleShapeZ>(radius, shaft));
    return Wrap(std::make_unique<btCapsuleShape>(radius, shaft));
}

Shape Shape::Hull(const std::vector<Vector3>& points) {
    if (points.empty()) return Sphere(0);
    auto hull = std::make_unique<btConvexHullShape>();
    // A margin would round the hull outwards beyond its points.
    hull->setMargin(0);
    // Passing false puts off the bounds until recalcLocalAabb, which must run before Wrap reads
    // them.
    for (const Vector3 point : points) hull->addPoint(ToBullet(point), false);
    if (points.size() > 8) hull->optimizeConvexHull();
    hull->recalcLocalAabb();
    return Wrap(std::move(hull));
}

Shape Shape::Surface(const std::vector<Vector3>& points, const std::vector<int>& indices) {
    auto mesh = std::make_unique<btTriangleMesh>();
    // Leftover indices are dropped, so 7 of them make 2 triangles.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        mesh->addTriangle(ToBullet(points[indices[i]]), ToBullet(points[indices[i + 1]]),
                          ToBullet(points[indices[i + 2]]));
    }
    // The search tree is built here from the mesh, so the triangles must be in it already.
    auto surface = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
    return Wrap(std::move(surface), std::move(mesh));
}

}  // namespace engine::physics
