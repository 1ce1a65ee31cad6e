/*
 * Turns collider components into shapes of the physics world. A collider's Fixture joins the World
 * when the component is enabled and leaves it when disabled, and setters that alter the geometry
 * notify it through ShapeChanged. The MakeShape overrides apply the scale to the component's
 * fields. Bounds and closest-point queries go through InScene, which places the fixture before
 * anything is read from it.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/physics/simulation/World.h"
#include "engine/reflection/Type.h"
#include "engine/render/Mesh.h"

namespace engine {

using namespace physics;

namespace {

// Sizes must not turn negative when an object is mirrored: (-2, 1, 1) becomes (2, 1, 1).
Vector3 Magnitudes(Vector3 scale) { return Max(scale, -scale); }

const Fixture& InScene(const Collider& collider) {
    Fixture& fixture = Fixture::Of(collider);
    fixture.PlaceInScene();
    return fixture;
}

}  // namespace

void Collider::Describe(Type<Collider>& type) {
    type.Field("isTrigger", &Collider::_isTrigger)
        .Field("friction", &Collider::_friction)
        .Field("bounciness", &Collider::_bounciness)
        .Field("center", &Collider::_center);
}

// Defined here because the unique_ptr needs the complete Fixture, which the header only declares.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnEnable() { Global<World>().Add(Fixture::Of(*this)); }

void Collider::OnDisable() { Global<World>().Remove(Fixture::Of(*this)); }

// The body is looked up among the ancestors, so a new parent can mean another body.
void Collider::OnParentChanged() {
    if (_fixture) _fixture->Detach();
}

void Collider::ShapeChanged() {
    if (_fixture) _fixture->ShapeChanged();
}

void Collider::SetCenter(Vector3 center) {
    _center = center;
    ShapeChanged();
}

Ref<Rigidbody> Collider::AttachedBody() const { return Owner()->GetComponentInParent<Rigidbody>(); }

Bounds Collider::WorldBounds() const {
    const Fixture& fixture = InScene(*this);
    const Extent& extent = fixture.WorldExtent();
    // Turning a ball does not change its size, but a box around its turned box would grow: at
    // radius 1 and 45 degrees, from 2 to about 2.83.
    const bool isBall = fixture.GetShape().geometry->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    return Bounds::FromSize(FromBullet(extent.Center()),
                            FromBullet((isBall ? fixture.GetShape().extent : extent).Size()));
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
    return FromBullet(physics::ClosestPoint(ToBullet(point), InScene(*this).Placed()));
}

Vector3 Collider::ClosestPointOnBounds(Vector3 point) const { return WorldBounds().ClosestPoint(point); }

void BoxCollider::Describe(Type<BoxCollider>& type) { type.Base<Collider>().Field("size", &BoxCollider::_size); }

void BoxCollider::SetSize(Vector3 size) {
    _size = size;
    ShapeChanged();
}

// Shape::Box takes half extents: size (1, 2, 3) at scale (2, 1, -1) gives (1, 1, 1.5).
Shape BoxCollider::MakeShape(Vector3 scale) const { return Shape::Box(Magnitudes(Scale(_size, scale)) / 2); }

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>().Field("radius", &SphereCollider::_radius);
}

Shape SphereCollider::MakeShape(Vector3 scale) const {
    scale = Magnitudes(scale);
    // A sphere cannot stretch, so the largest scale wins: radius 0.5 at (1, 3, 2) gives 1.5.
    return Shape::Sphere(_radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Field("radius", &CapsuleCollider::_radius)
        .Field("height", &CapsuleCollider::_height)
        .Field("direction", &CapsuleCollider::_direction);
}

Shape CapsuleCollider::MakeShape(Vector3 scale) const {
    scale = Magnitudes(scale);
    const int axis = int(_direction);
    // For Y, axis 1, these are Z and X: scale (2, 3, 1) makes radius 0.5 into 1 and height 2 into
    // 6.
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    return Shape::Capsule(_radius * across, _height * scale[axis], axis);
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Base<Collider>()
        .Field("mesh", &MeshCollider::_mesh)
        .Field("points", &MeshCollider::_points)
        .Field("triangles", &MeshCollider::_triangles)
        .Field("convex", &MeshCollider::_convex);
}

void MeshCollider::SetGeometry(std::vector<Vector3> points, std::vector<int> triangles) {
    // MakeShape prefers the mesh, so it has to go for the given points to count.
    _mesh = nullptr;
    _points = std::move(points);
    _triangles = std::move(triangles);
    ShapeChanged();
}

Shape MeshCollider::MakeShape(Vector3 scale) const {
    std::vector<Vector3> points = _mesh ? _mesh->Vertices() : _points;
    // The sign of the scale is kept here, so that a mirrored object gets mirrored points.
    for (Vector3& point : points) point = Scale(point, scale);
    std::vector<int> indices = _triangles;
    for (int part = 0; _mesh && part < _mesh->SubMeshCount(); ++part) {
        std::ranges::copy(_mesh->Triangles(part), std::back_inserter(indices));
    }
    if (std::ranges::any_of(indices, [&](int index) { return index < 0 || index >= std::ssize(points); })) {
        Log::Error(ToString() + " has a triangle with a corner that is not among its points", Owner());
        // One bad index drops all the triangles, which leaves the hull of the points.
        indices.clear();
    }
    return _convex || indices.size() < 3 ? Shape::Hull(points) : Shape::Surface(points, indices);
}

}  // namespace engine
