/// The shapes that objects collide with, or that sense overlaps as triggers.
#pragma once

#include <memory>

#include "engine/base/Enum.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

class Mesh;
class Rigidbody;

namespace physics {
class Fixture;
struct Shape;
}  // namespace physics

/// Belongs to the nearest Rigidbody on its object or above it. Without one it goes wherever its object is put.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    Collider();
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    /// Two surfaces rub with the geometric mean of their frictions, so 0 slides on everything.
    float Friction() const { return _friction; }
    void SetFriction(float friction) { _friction = friction; }
    /// Two surfaces bounce with the mean of their values.
    float Bounciness() const { return _bounciness; }
    void SetBounciness(float bounciness) { _bounciness = bounciness; }
    /// The middle of the shape in the object's own space.
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);

    Ref<Rigidbody> AttachedBody() const;
    /// The box along the world's axes that holds the shape.
    Bounds WorldBounds() const;
    /// The point itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const;
    Vector3 ClosestPointOnBounds(Vector3 point) const;

protected:
    void ShapeChanged();

private:
    friend class physics::Fixture;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    virtual physics::Shape MakeShape(Vector3 scale) const = 0;

    bool _isTrigger = false;
    float _friction = 0.6f;
    float _bounciness = 0;
    Vector3 _center;
    mutable std::unique_ptr<physics::Fixture> _fixture;
};

class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);

private:
    physics::Shape MakeShape(Vector3 scale) const override;

    Vector3 _size{1, 1, 1};
};

class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

private:
    physics::Shape MakeShape(Vector3 scale) const override;

    float _radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    ENGINE_NESTED_ENUM(Axis, X, Y, Z);

    static void Describe(Type<CapsuleCollider>& type);

    float Radius() const { return _radius; }

private:
    physics::Shape MakeShape(Vector3 scale) const override;

    float _radius = 0.5f;
    float _height = 2;  // from tip to tip
    Axis _direction = Axis::Y;
};

/// A surface of triangles, or the solid hull of its points when it is convex or has no triangles. The geometry is a
/// model's mesh, or is given directly. Two surfaces never meet each other, so a moving body needs a convex one.
class MeshCollider : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);

    void SetGeometry(std::vector<Vector3> points, std::vector<int> triangles = {});

private:
    physics::Shape MakeShape(Vector3 scale) const override;

    Ref<Mesh> _mesh;
    std::vector<Vector3> _points;
    std::vector<int> _triangles;  // three indices each
    bool _convex = false;
};

}  // namespace engine
