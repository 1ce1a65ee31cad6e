/*
 * Answers contact, overlap, sweep, ray and nearest-point questions by reducing them to pairs of
 * convex pieces in world space. A surface is broken into the triangles near a region, and a convex
 * shape is a single piece. Two boxes go to Bullet's box detector, and other pairs to GJK through
 * Closest. Sweeps call Closest again and again as the shape advances, while rays at boxes and
 * surfaces have their own direct tests. Normals point from the second shape towards the first
 * throughout.
 */
#include "engine/physics/simulation/NarrowPhase.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btPolyhedralContactClipping.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <span>

namespace engine::physics {
namespace {

// Gaps smaller than this count as reached, and shapes without a nearest point count as overlapping
// by this much.
constexpr btScalar SweepTolerance = 1e-3;
// A sweep that has not settled after this many steps reports no hit.
constexpr int MaxSweepIterations = 24;

// Only refers to its shape, which must outlive it. Triangles live on the stack for the length of
// one visit, so a visitor must not keep the piece.
struct Convex {
    btConvexShape& shape;
    btTransform pose;

    int Type() const { return shape.getShapeType(); }
    template <class T>
    T& As() const {
        // Unchecked, so test Type() or isPolyhedral() first.
        return static_cast<T&>(shape);
    }
};

// Valid only for a shape that is not a surface. Callers rule that out or demand it of their own
// callers.
Convex AsConvex(const Placement& placed) { return {static_cast<btConvexShape&>(*placed.shape.geometry), placed.pose}; }
btBvhTriangleMeshShape& AsSurface(const Shape& shape) { return static_cast<btBvhTriangleMeshShape&>(*shape.geometry); }
Extent WorldExtent(const Placement& placed) { return placed.shape.extent.Transformed(placed.pose); }

/// Visits a convex shape once, and a surface for each of its triangles near the region.
template <class Visit>
void ForEachPiece(const Placement& placed, const Extent& region, Visit visit) {
    if (!placed.shape.IsSurface()) return visit(AsConvex(placed));

    struct Callback : btTriangleCallback {
        Callback(const btTransform& pose, Visit& visit) : pose(pose), visit(visit) {}
        void processTriangle(btVector3* corners, int, int) override {
            // A triangle without area has no normal to push along.
            if ((corners[1] - corners[0]).cross(corners[2] - corners[0]).fuzzyZero()) return;
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            // Bullet's default margin would thicken the triangle and report contacts above the
            // real surface.
            triangle.setMargin(0);
            visit(Convex{triangle, pose});
        }
        const btTransform& pose;
        Visit& visit;
    } callback(placed.pose, visit);
    // The mesh is searched along its own axes, so the world region is brought into them. The box
    // around the turned region may be larger, which only adds candidates.
    const Extent local = region.Transformed(placed.pose.inverse());
    AsSurface(placed.shape).processAllTriangles(&callback, local.min, local.max);
}

struct Collector : btDiscreteCollisionDetectorInterface::Result {
    explicit Collector(std::vector<ContactPoint>& points) : points(points) {}
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3& normal, const btVector3& onB, btScalar distance) override {
        // The distance is negative in an overlap, so A's point lies behind B's. With B's point at
        // height 1, the normal up and distance -0.02, A's point is at 0.98.
        points.push_back({onB + normal * distance, onB, normal, distance});
    }
    std::vector<ContactPoint>& points;
};

btDiscreteCollisionDetectorInterface::ClosestPointInput InputOf(const Convex& a, const Convex& b) {
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = a.pose;
    input.m_transformB = b.pose;
    return input;
}

/// The nearest points, or the deepest. Shapes that coincide have no such points, and count as just overlapping.
ContactPoint Closest(const Convex& a, const Convex& b) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btPointCollector result;
    btGjkPairDetector(&a.shape, &b.shape, &simplex, &penetration).getClosestPoints(InputOf(a, b), result, nullptr);
    // The negative distance makes callers that test for an overlap accept this made-up point.
    if (!result.m_hasResult) return {a.pose.getOrigin(), a.pose.getOrigin(), {0, 1, 0}, -SweepTolerance};
    const btVector3& normal = result.m_normalOnBInWorld;
    return {result.m_pointInWorld + normal * result.m_distance, result.m_pointInWorld, normal, result.m_distance};
}

bool AreBoxes(const Convex& a, const Convex& b) {
    return a.Type() == BOX_SHAPE_PROXYTYPE && b.Type() == BOX_SHAPE_PROXYTYPE;
}

void CollideBoxes(const Convex& a, const Convex& b, btDiscreteCollisionDetectorInterface::Result& result) {
    btBoxBoxDetector(&a.As<btBoxShape>(), &b.As<btBoxShape>()).getClosestPoints(InputOf(a, b), result, nullptr);
}

struct Face {
    btVector3 normal;
    btVector3 point;
};

/// The top of a box, or the side of a triangle that is turned to the rider.
std::optional<Face> RidingFace(const Convex& ground, const btVector3& rider) {
    if (ground.Type() == BOX_SHAPE_PROXYTYPE) {
        // This row is the world's up along the box's own axes. For a box tipped so that its x axis
        // points up it is (1, 0, 0), which picks axis 0. The sign below turns the normal up when
        // that axis points down.
        const btVector3& upInBox = ground.pose.getBasis().getRow(1);
        const int axis = upInBox.closestAxis();
        const btVector3 normal = ground.pose.getBasis().getColumn(axis) * (upInBox[axis] < 0 ? -1 : 1);
        return Face{normal,
                    ground.pose.getOrigin() + normal * ground.As<btBoxShape>().getHalfExtentsWithMargin()[axis]};
    }
    if (ground.Type() != TRIANGLE_SHAPE_PROXYTYPE) return std::nullopt;
    btVector3 normal;
    ground.As<btTriangleShape>().calcNormal(normal);
    const Face face{ground.pose.getBasis() * normal, ground.pose(ground.As<btTriangleShape>().m_vertices1[0])};
    // Triangles count from both sides, so the winding of the mesh does not matter.
    return face.normal.dot(rider - face.point) < 0 ? Face{-face.normal, face.point} : face;
}

/// Turns the points to the ground's face when they all lie just under that face and just above the rider's underside.
void RideOverEdge(const Placement& rider, const Convex& ground, btScalar stepHeight, std::span<ContactPoint> points) {
    // A step height of 0 switches riding off.
    if (stepHeight <= 0 || points.empty()) return;
    const Extent& extent = rider.shape.extent;
    const auto face = RidingFace(ground, rider.pose(extent.Center()));
    // The contact already pushes along the face, to within about a quarter of a degree. Only the
    // first point is asked.
    if (!face || face->normal.dot(points.front().normal) > 0.99999) return;

    // Multiplying from the left by the vector applies the inverse rotation, which gives the face's
    // normal along the rider's axes. The rider's side that looks most nearly against it is its
    // underside.
    const btVector3 upInRider = face->normal * rider.pose.getBasis();
    const int axis = upInRider.closestAxis();
    const btScalar underside = upInRider[axis] > 0 ? extent.min[axis] : extent.max[axis];
    for (const ContactPoint& point : points) {
        // All points are checked before one is changed, so a single failure leaves the whole
        // contact as it was. With a step height of 0.1, a point 0.04 under the face passes, while
        // one 0.3 under it is a wall and keeps its normal.
        if (face->normal.dot(face->point - point.onA) > stepHeight) return;
        // A point higher up the rider's side is a real collision, even if it is close to the face.
        if (std::abs(rider.pose.invXform(point.onA)[axis] - underside) > stepHeight) return;
    }
    for (ContactPoint& point : points) {
        // Negative under the face. A point 0.04 below gets distance -0.04, and B's point is moved
        // up by 0.04 onto the plane of the face. A's point stays where it is.
        const btScalar distance = face->normal.dot(point.onA - face->point);
        point = {point.onA, point.onA - face->normal * distance, face->normal, distance};
    }
}

const btConvexPolyhedron* PolyhedronOf(const Convex& convex) {
    if (!convex.shape.isPolyhedral()) return nullptr;
    auto& shape = convex.As<btPolyhedralConvexShape>();
    // Built on first use and kept in the shape, so this changes a shape that others may share.
    if (!shape.getConvexPolyhedron()) shape.initializePolyhedralFeatures();
    return shape.getConvexPolyhedron();
}

/// The corners of the patch in which two flat-sided shapes meet, so that one can rest on the other.
void ClipFaces(const Convex& a, const Convex& b, const ContactPoint& deepest, std::vector<ContactPoint>& points) {
    if (!a.shape.isPolyhedral() || !b.shape.isPolyhedral()) return;
    Collector collector(points);
    btVertexArray corners, scratch;
    // Bounds how deep a clipped corner is reported, 0.05 beyond the deepest point. The upper bound
    // of 0 leaves out corners that do not overlap.
    const btScalar lowest = deepest.distance - 0.05;
    if (b.Type() == TRIANGLE_SHAPE_PROXYTYPE) {
        // A triangle is its own single face, so its corners are clipped directly and it needs no
        // polyhedron.
        for (const btVector3& corner : b.As<btTriangleShape>().m_vertices1) corners.push_back(b.pose(corner));
        btPolyhedralContactClipping::clipFaceAgainstHull(deepest.normal, *PolyhedronOf(a), a.pose, corners, scratch,
                                                         lowest, 0, collector);
    } else {
        btPolyhedralContactClipping::clipHullAgainstHull(deepest.normal, *PolyhedronOf(a), *PolyhedronOf(b), a.pose,
                                                         b.pose, lowest, 0, corners, scratch, collector);
    }
}

/// The two ends of a capsule, so that it can lie still.
void TouchCapsuleEnds(const Convex& a, const Convex& b, std::vector<ContactPoint>& points) {
    if (a.Type() != CAPSULE_SHAPE_PROXYTYPE) return;
    const auto& capsule = a.As<btCapsuleShape>();
    btSphereShape end(capsule.getRadius());
    for (const btScalar side : {-1, 1}) {
        btTransform pose = a.pose;
        // The ends are centred half the shaft's length either way from the middle. With a half
        // height of 0.5 along y, they sit at -0.5 and 0.5 on that axis.
        pose.getOrigin() += a.pose.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight() * side;
        const ContactPoint point = Closest({end, pose}, b);
        // An end that hangs free adds nothing, as for a capsule standing upright.
        if (point.distance <= 0) points.push_back(point);
    }
}

/// The signed distance is convex in the fraction, so stepping along its tangent never overshoots.
std::optional<Hit> SweepConvex(Convex a, const btVector3& motion, const Convex& b, btScalar depth) {
    const btVector3 start = a.pose.getOrigin();
    btScalar fraction = 0;
    for (int i = 0; i < MaxSweepIterations; ++i) {
        // Placed from the start each time, so that rounding does not add up over the steps.
        a.pose.setOrigin(start + motion * fraction);
        const ContactPoint closest = Closest(a, b);
        // Reaches zero when A lies at the wanted depth. With a depth of 0.05, surfaces that just
        // touch still have 0.05 to go.
        const btScalar gap = closest.distance + depth;
        if (gap < SweepTolerance) return Hit{fraction, closest.onB, closest.normal};
        // How much of the gap the whole motion would close at the present normal.
        const btScalar approach = -closest.normal.dot(motion);
        // Gives up when A moves away or sideways, or when the rest of the motion cannot close the
        // gap.
        if (approach <= 0 || gap > approach * (1 - fraction) + SweepTolerance) break;
        // Stopping just short keeps the normal well defined.
        fraction = std::min<btScalar>(1, fraction + (gap - SweepTolerance / 10) / approach);
    }
    return std::nullopt;
}

std::optional<Hit> CastRayAtBox(const btVector3& origin, const btVector3& motion, const Placement& box) {
    // In the box's own axes the box is three pairs of planes around the origin. The ray is inside
    // while it is between all three, from the latest entry to the earliest exit.
    const btVector3 from = box.pose.invXform(origin);
    const btVector3 along = motion * box.pose.getBasis();
    const btVector3& half = box.shape.extent.max;
    // An entry still below 0 at the end means that the ray starts inside or has passed the box,
    // and is no hit. The exit starts at 1, the end of the motion.
    btScalar entry = -1, exit = 1;
    int entryAxis = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to these planes, the division below would fail. The ray misses if it runs
        // outside them, and otherwise they set no limit.
        if (along[axis] == 0) {
            if (std::abs(from[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        // The side through which the ray leaves. From -3 with a motion of 4 at a half size of 1,
        // it enters at (-1 + 3) / 4 = 0.5 and leaves at 1.
        const btScalar farSide = std::copysign(half[axis], along[axis]);
        const btScalar enters = (-farSide - from[axis]) / along[axis];
        // Must come before entry is raised, or the comparison could never succeed.
        if (enters > entry) entryAxis = axis;
        entry = std::max(entry, enters);
        exit = std::min(exit, (farSide - from[axis]) / along[axis]);
    }
    if (entry < 0 || entry > exit) return std::nullopt;
    // The face last entered is the one hit, and its normal looks back against the ray.
    const btVector3 normal = box.pose.getBasis().getColumn(entryAxis) * (along[entryAxis] > 0 ? -1 : 1);
    return Hit{entry, origin + motion * entry, normal};
}

std::optional<Hit> CastRayAtSurface(const btVector3& origin, const btVector3& motion, const Placement& surface) {
    struct Callback : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        btScalar reportHit(const btVector3& faceNormal, btScalar fraction, int, int) override {
            normal = faceNormal;
            // Bullet takes the returned fraction as its new limit, so farther triangles are
            // ignored and the last normal stored is that of the nearest.
            return fraction;
        }
        std::optional<btVector3> normal;
    } callback(surface.pose.invXform(origin), surface.pose.invXform(origin + motion));
    AsSurface(surface.shape).performRaycast(&callback, callback.m_from, callback.m_to);
    if (!callback.normal) return std::nullopt;
    const btScalar fraction = callback.m_hitFraction;
    return Hit{fraction, origin + motion * fraction, surface.pose.getBasis() * *callback.normal};
}

btTransform At(const btVector3& point) { return btTransform(btMatrix3x3::getIdentity(), point); }

}  // namespace

void FindContacts(const Placement& a, const Placement& b, btScalar stepHeight, std::vector<ContactPoint>& points) {
    const Convex own = AsConvex(a);
    ForEachPiece(b, WorldExtent(a), [&](const Convex& piece) {
        // Marks where this piece's points begin, so that riding does not turn those of earlier
        // pieces or of the caller.
        const size_t first = points.size();
        if (AreBoxes(own, piece)) {
            Collector collector(points);
            CollideBoxes(own, piece, collector);
            return RideOverEdge(a, piece, stepHeight, std::span(points).subspan(first));
        }
        ContactPoint deepest = Closest(own, piece);
        if (deepest.distance > 0) return;
        // Has to come before the clipping, which works along this normal. Otherwise the corners
        // would still push against the edge.
        RideOverEdge(a, piece, stepHeight, {&deepest, 1});
        ClipFaces(own, piece, deepest, points);
        if (points.size() > first) return;
        TouchCapsuleEnds(own, piece, points);
        // Each end is judged by itself, since one end may ride over an edge while the other does
        // not.
        for (ContactPoint& end : std::span(points).subspan(first)) RideOverEdge(a, piece, stepHeight, {&end, 1});
        // Reached when clipping gave no points, so that an overlap never goes without a contact.
        points.push_back(deepest);
    });
}

bool Overlap(const Placement& a, const Placement& b) {
    // Only the second shape may be a surface, so the two change places. Two surfaces never
    // overlap.
    if (a.shape.IsSurface()) return !b.shape.IsSurface() && Overlap(b, a);
    const Convex own = AsConvex(a);
    bool overlaps = false;
    ForEachPiece(b, WorldExtent(a), [&](const Convex& piece) {
        if (AreBoxes(own, piece)) {
            btPointCollector result;
            CollideBoxes(own, piece, result);
            // Plain assignment is enough, because two boxes mean that B is a single piece.
            overlaps = result.m_hasResult;
        } else {
            overlaps = overlaps || Closest(own, piece).distance <= 0;
        }
    });
    return overlaps;
}

std::optional<Hit> Sweep(const Placement& a, const btVector3& motion, const Placement& b, btScalar depth) {
    std::optional<Hit> first;
    // The region covers the whole path, so triangles that A reaches only later are visited too.
    ForEachPiece(b, WorldExtent(a).Swept(motion), [&](const Convex& piece) {
        const auto hit = SweepConvex(AsConvex(a), motion, piece, depth);
        if (hit && (!first || hit->fraction < first->fraction)) first = hit;
    });
    return first;
}

std::optional<Hit> CastRay(const btVector3& origin, const btVector3& motion, const Placement& target) {
    if (target.shape.IsBox()) return CastRayAtBox(origin, motion, target);
    if (target.shape.IsSurface()) return CastRayAtSurface(origin, motion, target);
    btSphereShape tip(0);
    const auto hit = SweepConvex({tip, At(origin)}, motion, AsConvex(target), 0);
    // A hit at fraction 0 means that the ray began in or at the shape, which does not count.
    return hit && hit->fraction > 0 ? hit : std::nullopt;
}

btVector3 ClosestPoint(const btVector3& point, const Placement& target) {
    if (target.shape.IsBox()) {
        btVector3 local = target.pose.invXform(point);
        // Limits each coordinate to the box. With a half size of 1, (3, 0.5, -2) becomes (1, 0.5,
        // -1), and a point inside stays as it is.
        local.setMax(target.shape.extent.min);
        local.setMin(target.shape.extent.max);
        return target.pose(local);
    }
    btSphereShape tip(0);
    ContactPoint best{point, point, {0, 1, 0}, BT_LARGE_FLOAT};
    // The region is the target's own extent, so the triangles are searched however far away the
    // point is.
    ForEachPiece(target, WorldExtent(target), [&](const Convex& piece) {
        const ContactPoint closest = Closest({tip, At(point)}, piece);
        if (closest.distance < best.distance) best = closest;
    });
    // A point inside or touching the target is its own answer, and so it is when no piece was
    // found.
    return best.distance > 0 ? best.onB : point;
}

}  // namespace engine::physics
