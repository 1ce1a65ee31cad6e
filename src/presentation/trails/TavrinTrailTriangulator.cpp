/*
 * Turns trail histories into ribbon or tube geometry. Rebuild lays down what stays fixed between
 * refreshes: indices, texture coordinates and colours. ProcessUpdate then moves the vertices each
 * frame, working out position, direction and width for each point and leaving the cross-section to
 * PlacePoint. Both steps must visit points and corners in the same order, because the indices
 * refer to vertices by place alone.
 */
#include "presentation/trails/TavrinTrailTriangulator.h"

#include <algorithm>

#include "engine/render/Camera.h"

using namespace engine;
using Triangulator = TavrinTrailTriangulatorBase;

namespace {

// When all points coincide there is no direction to build a shape from, as after a reset or a long
// rest.
bool IsHidden(const TavrinTrailRenderer& trail) {
    const auto& history = trail._pHistory();
    return !trail.IsActiveAndEnabled() || std::ranges::count(history, history.front()) == std::ssize(history);
}

// Finds a unit vector at right angles to d by fixing two components at 1 and solving for the
// third. Dividing by the largest component keeps the quotient small: (0, 0, 1) gives (1, 1, 0)
// normalized. A zero d falls through to Up.
Vector3 UpOfTube(Vector3 d) {
    const float x = std::abs(d.x), y = std::abs(d.y), z = std::abs(d.z);
    if (z > x && z > y) return Vector3(1, 1, -(d.x + d.y) / d.z).Normalized();
    if (x > y && x > z) return Vector3(-(d.y + d.z) / d.x, 1, 1).Normalized();
    if (y > VectorEpsilon) return Vector3(1, -(d.x + d.z) / d.y, 1).Normalized();
    return Vector3::Up();
}

}  // namespace

// The two instances are shared by all trails, so anything remembered per trail has to live in the
// trail itself.
const Triangulator& Triangulator::For(const TavrinTrailRenderer& trail) {
    static const TavrinTrailTriangulatorBillboardLine line;
    static const TavrinTrailTriangulatorCuboid cuboid;
    if (trail._triangulator == TavrinTrailRendererManager::ETRIANGULATORS::CUBOID) return cuboid;
    return line;
}

// The result counts indices, not triangles: a ribbon of 20 points gives 6 * 19 = 114.
int Triangulator::GetNumTrianglesForTrail(const TavrinTrailRenderer& trail) const {
    return static_cast<int>(SegmentIndices().size()) * (trail._numPoints - 1);
}

void Triangulator::Rebuild(const TavrinTrailRenderer& trail, TrailGeometry& geometry) const {
    for (int i = 0; i < trail._numPoints; ++i) {
        if (i < trail._numPoints - 2) {
            // The texture coordinates hold one entry per vertex so far, earlier trails included,
            // so their count is the index of this point's first corner. It has to be read before
            // the corners are added below.
            const int first = static_cast<int>(geometry.uvs.size());
            for (const int offset : SegmentIndices()) geometry.triangles.push_back(first + offset);
        }
        // With 20 points this runs from 0 to 0.95.
        const float t = static_cast<float>(i) / trail._numPoints;
        for (int corner = 0; corner < VertsPerPoint(); ++corner) {
            geometry.uvs.emplace_back(t, corner % 2);
            geometry.colors.push_back(trail._colorGradient.Evaluate(t));
        }
    }
}

void Triangulator::ProcessUpdate(TavrinTrailRenderer& trail, const Camera& camera, int& vertexIndex,
                                 std::span<Vector3> vertices, std::span<Vector3> normals) const {
    const SceneObject& eye = *camera.Owner();
    const auto& history = trail._pHistory();
    const bool isHidden = IsHidden(trail);
    // The index advances for hidden points too, so that the next trail in the mesh still finds its
    // own vertices.
    for (int i = 0; i < trail._numPoints; ++i, vertexIndex += VertsPerPoint()) {
        if (isHidden) {
            // Folded into one point, so that no other camera sees it either.
            std::ranges::fill(vertices.subspan(vertexIndex, VertsPerPoint()), eye.Position() - eye.Forward());
            continue;
        }
        // The head follows the object itself, since the newest recorded point can lag behind it by
        // up to the point spacing. Both forms of the segment run from head to tail, which keeps
        // the sides from swapping after the first point.
        const Vector3 position = i == 0 ? trail.Owner()->Position() : history[i];
        const Vector3 segment = i == 0 ? history[1] - position : history[i] - history[i - 1];
        const float width = LerpUnclamped(trail._headWidth, trail._tailWidth, static_cast<float>(i) / trail._numPoints);
        PlacePoint({position, segment.Normalized(), width, trail._pCrossDirCache()[i]}, eye.Position(),
                   &vertices[vertexIndex], &normals[vertexIndex]);
    }
}

std::span<const int> TavrinTrailTriangulatorBillboardLine::SegmentIndices() const {
    // 0 and 1 belong to this point, 2 and 3 to the next; the two triangles share the edge from 1
    // to 2.
    static constexpr int indices[] = {2, 1, 0, 2, 3, 1};
    return indices;
}

void TavrinTrailTriangulatorBillboardLine::PlacePoint(const Point& point, Vector3 eye, Vector3* vertices,
                                                      Vector3* normals) const {
    const Vector3 away = (point.position - eye).Normalized();
    // Coinciding points have no direction, so the side stored from an earlier frame is used again.
    // Otherwise the side is at right angles to both the view and the trail, which turns the ribbon
    // towards the eye.
    if (point.direction != Vector3::Zero()) point.side = Cross(away, point.direction).Normalized();
    // The width is applied to each side, so a width of 1 makes a ribbon 2 across.
    vertices[0] = point.position + point.side * point.width;
    vertices[1] = point.position - point.side * point.width;
    normals[0] = normals[1] = -away;
}

std::span<const int> TavrinTrailTriangulatorCuboid::SegmentIndices() const {
    // Four walls of two triangles each, joining corners 0 to 3 of this point to 4 to 7 of the
    // next. The ends stay open.
    static constexpr int indices[] = {4, 1, 0, 4, 5, 1, 2, 3, 6, 3, 7, 6, 5, 7, 3, 1, 5, 3, 2, 4, 0, 4, 2, 6};
    return indices;
}

void TavrinTrailTriangulatorCuboid::PlacePoint(const Point& point, Vector3, Vector3* vertices, Vector3* normals) const {
    const Vector3 up = UpOfTube(point.direction);
    if (point.direction != Vector3::Zero()) point.side = Cross(up, point.direction).Normalized();
    // The order is fixed by the index table: 0 and 1 lie below, 2 and 3 above, with even corners
    // on the positive side.
    const Vector3 corners[] = {point.side - up, -point.side - up, point.side + up, up - point.side};
    for (int corner = 0; corner < 4; ++corner) {
        vertices[corner] = point.position + corners[corner] * point.width;
        normals[corner] = corners[corner].Normalized();
    }
}
