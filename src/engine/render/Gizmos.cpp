/*
 * Turns debug shapes into plain points, two for each line or three for each triangle, and hands
 * them to the shared submissions, from which cameras draw them later. The gizmo shapes pass
 * through a shared pen that supplies visibility, colour and matrix. Debug lines use only its
 * visibility, and the immediate functions bypass it.
 */
#include "engine/render/Gizmos.h"

#include "engine/base/Global.h"
#include "engine/render/Graphics.h"
#include "engine/render/Submissions.h"
#include "engine/scene/Frame.h"

namespace engine {

namespace {

constexpr int CircleSegments = 16;

struct Pen : Object {
    Pen() {
        // Only colour and matrix go back at the end of a frame; visibility stays as last set.
        Frame::On(FramePhase::End).Add(this, [this] {
            color = Color::White();
            matrix = {};
        });
    }

    bool visible = false;
    Color color = Color::White();
    Matrix4 matrix;
};

void Submit(std::span<const Vector3> points, bool lines, Color color, float seconds = 0) {
    if (Graphics::IsAvailable()) Global<Submissions>().AddShape(points, lines, color, seconds);
}

// Takes the points by value so that it can move them in place. Matrix and colour are applied at
// the time of the call, so later changes to the pen leave earlier shapes as they were.
void DrawWithPen(std::vector<Vector3> points, bool lines) {
    const Pen& pen = Global<Pen>();
    if (!pen.visible) return;
    for (Vector3& point : points) point = pen.matrix.MultiplyPoint3x4(point);
    Submit(points, lines, pen.color);
}

/// A point of the unit circle about that axis.
Vector3 OnCircle(int axis, int segment) {
    // Segment 16 is a full turn and lands on segment 0 again, so callers can use `i + 1` without
    // wrapping it.
    const float angle = 2 * Pi * segment / CircleSegments;
    Vector3 point;
    // The two coordinates after the axis, in cyclic order, get cosine and sine: axis 2 starts at x
    // and turns towards y, axis 1 starts at z and turns towards x.
    point[(axis + 1) % 3] = std::cos(angle);
    point[(axis + 2) % 3] = std::sin(angle);
    return point;
}

/// Bit 0 of the corner's number chooses the far side in x, bit 1 in y and bit 2 in z.
Vector3 BoxCorner(Vector3 center, Vector3 size, int bits) {
    // Corner 5 is binary 101, which gives (0.5, -0.5, 0.5); with size (2, 4, 6) that is (1, -2, 3)
    // from the center.
    return center + Scale(size, Vector3(bits & 1, (bits >> 1) & 1, bits >> 2) - Vector3::One() / 2);
}

}  // namespace

bool Gizmos::AreVisible() { return Global<Pen>().visible; }
void Gizmos::SetVisible(bool visible) { Global<Pen>().visible = visible; }
void Gizmos::SetColor(Color color) { Global<Pen>().color = color; }
Matrix4 Gizmos::GetMatrix() { return Global<Pen>().matrix; }
void Gizmos::SetMatrix(const Matrix4& matrix) { Global<Pen>().matrix = matrix; }

void Gizmos::DrawLine(Vector3 from, Vector3 to) { DrawWithPen({from, to}, true); }

void Gizmos::DrawWireCube(Vector3 center, Vector3 size) {
    const auto corner = [&](int bits) { return BoxCorner(center, size, bits); };
    std::vector<Vector3> points;
    for (int bits = 0; bits < 8; ++bits) {
        for (const int axis : {1, 2, 4}) {
            // Joins a corner only to those with one more bit set, so each of the 12 edges appears
            // once: corner 0 starts three and corner 7 none.
            if (!(bits & axis)) points.insert(points.end(), {corner(bits), corner(bits | axis)});
        }
    }
    DrawWithPen(std::move(points), true);
}

void Gizmos::DrawCube(Vector3 center, Vector3 size) {
    // The pen would drop the points anyway; testing first saves building them.
    if (!AreVisible()) return;
    const auto corner = [&](int bits) { return BoxCorner(center, size, bits); };
    std::vector<Vector3> points;
    for (const int axis : {1, 2, 4}) {
        // Picks the two bits other than the axis, which span the face: 2 and 4 for axis 1, 1 and 4
        // for axis 2, 1 and 2 for axis 4.
        const int across = axis == 1 ? 2 : 1;
        const int up = axis == 4 ? 2 : 4;
        for (const int side : {0, axis}) {
            const Vector3 quad[] = {corner(side), corner(side | across), corner(side | across | up), corner(side | up)};
            points.insert(points.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
        }
    }
    DrawWithPen(std::move(points), false);
}

void Gizmos::DrawWireSphere(Vector3 center, float radius) {
    std::vector<Vector3> points;
    for (int axis = 0; axis < 3; ++axis) {
        for (int i = 0; i < CircleSegments; ++i) {
            points.insert(points.end(), {center + OnCircle(axis, i) * radius, center + OnCircle(axis, i + 1) * radius});
        }
    }
    DrawWithPen(std::move(points), true);
}

void Gizmos::DrawSphere(Vector3 center, float radius) {
    if (!AreVisible()) return;
    const auto at = [&](int ring, int segment) {
        // The ring's angle gives height in x and the ring's radius in y: ring 0 is the top pole,
        // ring 4 the equator and ring 8 the bottom pole.
        const Vector3 slope = OnCircle(2, ring);
        return center + (OnCircle(1, segment) * slope.y + Vector3::Up() * slope.x) * radius;
    };
    std::vector<Vector3> points;
    // Half the segments suffice from pole to pole. Each cell is two triangles, one of which
    // collapses to a line in the rows that touch a pole.
    for (int ring = 0; ring < CircleSegments / 2; ++ring) {
        for (int i = 0; i < CircleSegments; ++i) {
            points.insert(points.end(), {at(ring, i), at(ring + 1, i), at(ring, i + 1)});
            points.insert(points.end(), {at(ring, i + 1), at(ring + 1, i), at(ring + 1, i + 1)});
        }
    }
    DrawWithPen(std::move(points), false);
}

void Gizmos::DrawDebugLine(Vector3 from, Vector3 to, Color color, float seconds) {
    // Visibility is tested when the line is added; the pen's matrix and colour do not apply.
    if (AreVisible()) Submit(std::array{from, to}, true, color, seconds);
}

void Immediate::DrawTriangles(std::span<const Vector3> points, Ref<Material> material) {
    // Only the material's colour is used, and it must not be null. The points show whether or not
    // gizmos are visible.
    Submit(points, false, material->GetColor("_Color"));
}

void Immediate::DrawLines(std::span<const Vector3> points, Ref<Material> material) {
    Submit(points, true, material->GetColor("_Color"));
}

}  // namespace engine
