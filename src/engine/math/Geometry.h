/// Rectangles, boxes, planes, rays and the view frustum.
#pragma once

#include <array>
#include <optional>

#include "engine/math/Matrix4.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return Min() + Size() / 2; }
    /// The far edges are outside.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }
    constexpr bool Overlaps(const Rect& r) const {
        return r.XMax() > x && r.x < XMax() && r.YMax() > y && r.y < YMax();
    }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward();  // unit length

    constexpr Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.Normalized()) {}

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// A box along the axes. The extents are half its size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    static constexpr Bounds FromSize(Vector3 center, Vector3 size) { return {center, size / 2}; }
    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) / 2, (max - min) / 2}; }

    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    Vector3 ClosestPoint(Vector3 point) const;
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// The box around this one once it has been transformed.
    Bounds Transformed(const Matrix4& matrix) const;
    bool operator==(const Bounds&) const = default;
};

/// The points p for which Dot(normal, p) == distance.
struct Plane {
    Vector3 normal = Vector3::Up();
    float distance = 0;

    static Plane FromPoint(Vector3 normal, Vector3 point);

    /// Positive on the side that the normal points to.
    constexpr float DistanceTo(Vector3 point) const { return Dot(normal, point) - distance; }
    /// How far along the ray the plane is met, if it is.
    std::optional<float> Raycast(const Ray& ray) const;
};

struct Frustum {
    std::array<Plane, 6> planes;  // left, right, bottom, top, near, far; facing inward

    static Frustum FromMatrix(const Matrix4& viewProjection);

    /// False only when the box is wholly behind one of the planes.
    bool Intersects(const Bounds& box) const;
};

}  // namespace engine
