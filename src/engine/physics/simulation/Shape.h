/// A collider's geometry at its final size.
#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <memory>
#include <vector>

#include "engine/physics/simulation/Convert.h"

namespace engine::physics {

/// A box along the axes.
struct Extent {
    btVector3 min{0, 0, 0};
    btVector3 max{0, 0, 0};

    // Extents that only share a face count as overlapping.
    bool Overlaps(const Extent& other) const {
        return min.x() <= other.max.x() && max.x() >= other.min.x() && min.y() <= other.max.y() &&
               max.y() >= other.min.y() && min.z() <= other.max.z() && max.z() >= other.min.z();
    }
    // Covers the start, the end and all between. From 0 to 1 with a motion of -2 gives -2 to 1.
    Extent Swept(const btVector3& motion) const {
        Extent swept = *this;
        swept.min.setMin(min + motion);
        swept.max.setMax(max + motion);
        return swept;
    }
    // A negative margin shrinks the box, and one larger than half a side turns it inside out, with
    // min above max.
    Extent Grown(btScalar margin) const {
        const btVector3 all(margin, margin, margin);
        return {min - all, max + all};
    }
    Extent Transformed(const btTransform& pose) const;
    btVector3 Center() const { return (min + max) / 2; }
    btVector3 Size() const { return max - min; }
};

struct Shape {
    static Shape Box(Vector3 halfExtents);
    static Shape Sphere(float radius);
    static Shape Capsule(float radius, float height, int axis);
    static Shape Hull(const std::vector<Vector3>& points);
    /// The indices must be valid, and there must be some.
    static Shape Surface(const std::vector<Vector3>& points, const std::vector<int>& indices);

    bool IsBox() const { return geometry->getShapeType() == BOX_SHAPE_PROXYTYPE; }
    bool IsSurface() const { return triangles != nullptr; }

    // Only surfaces have this. The geometry points into it, so it is declared first and thereby
    // destroyed last. Moving a Shape leaves the mesh at its address.
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> geometry;
    // Along the shape's own axes, before any pose is applied.
    Extent extent;
};

}  // namespace engine::physics
