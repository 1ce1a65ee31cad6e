/// The two ways to make triangles of a trail: a ribbon that faces the camera, or a square tube.
#pragma once

#include <span>

#include "engine/math/Color.h"
#include "presentation/trails/TavrinTrailRenderer.h"

/// The mesh of one material's trails, while it is being built.
struct TrailGeometry {
    std::vector<engine::Vector2> uvs;
    std::vector<engine::Color32> colors;
    std::vector<int> triangles;
};

class TavrinTrailTriangulatorBase {
public:
    static const TavrinTrailTriangulatorBase& For(const TavrinTrailRenderer& trail);

    int GetNumVertsForTrail(const TavrinTrailRenderer& trail) const { return VertsPerPoint() * trail._numPoints; }
    /// The number of indices, with room for one more segment than is made.
    int GetNumTrianglesForTrail(const TavrinTrailRenderer& trail) const;
    /// Appends the trail's uvs, colours and triangles.
    void Rebuild(const TavrinTrailRenderer& trail, TrailGeometry& geometry) const;
    /// Writes the trail's vertices and normals, and moves the index past them.
    void ProcessUpdate(TavrinTrailRenderer& trail, const engine::Camera& camera, int& vertexIndex,
                       std::span<engine::Vector3> vertices, std::span<engine::Vector3> normals) const;

protected:
    /// One point of a trail. The direction is towards the tail, and zero where two points coincide.
    struct Point {
        engine::Vector3 position;
        engine::Vector3 direction;
        float width;
        engine::Vector3& side;  // keeps its last value while there is no direction
    };

    ~TavrinTrailTriangulatorBase() = default;

    virtual int VertsPerPoint() const = 0;
    /// The triangles between two points, counted from the first one's first vertex.
    virtual std::span<const int> SegmentIndices() const = 0;
    virtual void PlacePoint(const Point& point, engine::Vector3 eye, engine::Vector3* vertices,
                            engine::Vector3* normals) const = 0;
};

class TavrinTrailTriangulatorBillboardLine final : public TavrinTrailTriangulatorBase {
    int VertsPerPoint() const override { return 2; }
    std::span<const int> SegmentIndices() const override;
    void PlacePoint(const Point& point, engine::Vector3 eye, engine::Vector3* vertices,
                    engine::Vector3* normals) const override;
};

class TavrinTrailTriangulatorCuboid final : public TavrinTrailTriangulatorBase {
    int VertsPerPoint() const override { return 4; }
    std::span<const int> SegmentIndices() const override;
    void PlacePoint(const Point& point, engine::Vector3 eye, engine::Vector3* vertices,
                    engine::Vector3* normals) const override;
};
