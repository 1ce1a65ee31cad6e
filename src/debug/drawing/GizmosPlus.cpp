/*
 * Builds outlines from corner points and hands their edges to the engine's Gizmos line by line.
 * Closed outlines go through DrawLoop, while arcs and circles are sampled into straight chords.
 * Direction vectors are not normalised, so their length scales the shape. The wire cube also
 * changes the shared gizmo matrix, and puts it back afterwards.
 */
#include "debug/drawing/GizmosPlus.h"

#include <algorithm>

#include "engine/render/Gizmos.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace GizmosPlus {
namespace {

constexpr float ARC_POINTS_PER_UNIT = 4;

void DrawLoop(std::initializer_list<Vector3> corners) {
    const Vector3* points = corners.begin();
    // The remainder joins the last corner to the first, so callers list each corner once, in order
    // around the outline.
    for (size_t i = 0; i < corners.size(); ++i) Gizmos::DrawLine(points[i], points[(i + 1) % corners.size()]);
}

void DrawQuad(Vector3 centre, Vector3 toFront, Vector3 toRight) {
    DrawLoop({centre + toFront - toRight, centre + toFront + toRight, centre - toFront + toRight,
              centre - toFront - toRight});
}

}  // namespace

void DrawArc(Vector3 centre, Vector3 direction, float angle, float distance) {
    // At least 2 points, so at least 1 segment and no division by zero below. An arc of 90 degrees
    // at distance 1 is 1.57 long, which gives 6 points and 5 segments.
    const int segments = std::max(ToInt(angle * Deg2Rad * distance * ARC_POINTS_PER_UNIT), 2) - 1;
    const auto point = [&](int i) {
        // Sweeps from minus half the angle to plus half. With 90 degrees and 5 segments the points
        // lie at -45, -27, -9, 9, 27 and 45.
        return centre + Quaternion::AngleAxis(angle * i / segments - angle / 2, Vector3::Up()) * (direction * distance);
    };
    for (int i = 0; i < segments; ++i) Gizmos::DrawLine(point(i), point(i + 1));
}

void DrawArrow(Vector3 position, Vector3 forward, Vector3 right, float shaftWidth, float headWidth, float headLen,
               float length) {
    // The widths are measured from the centre line to one side. By default the neck is 2 along,
    // the shaft is 2 across and the head 4.
    const Vector3 neck = position + forward * (length - headLen);
    DrawLoop({position + right * shaftWidth, neck + right * shaftWidth, neck + right * headWidth,
              position + forward * length, neck - right * headWidth, neck - right * shaftWidth,
              position - right * shaftWidth});
}

void DrawArrowThin(Vector3 start, Vector3 end, float headDist, float size, bool isHeadDistNorm) {
    const Vector3 head =
        isHeadDistNorm ? Lerp(start, end, headDist) : MoveTowards(start, end, std::max(headDist, 0.0f));
    const Vector3 along = (end - start).Normalized();
    const Vector3 side = Cross(along, Vector3::Up());
    Gizmos::DrawLine(start, end);
    // On a level line both strokes run back from the head at 45 degrees.
    Gizmos::DrawLine(head, head + (side - along) * size);
    Gizmos::DrawLine(head, head - (side + along) * size);
}

void DrawBoundingBox(Vector3 position, Quaternion rotation, const Bounds& bounds) {
    const Vector3 min = bounds.Min(), max = bounds.Max();
    // The box turns about the position, not about its own centre, as the bounds are offsets from
    // that position.
    const auto at = [&](float x, float y, float z) { return position + rotation * Vector3(x, y, z); };
    for (const float y : {max.y, min.y}) {
        DrawLoop({at(min.x, y, min.z), at(min.x, y, max.z), at(max.x, y, max.z), at(max.x, y, min.z)});
    }
    for (const float x : {min.x, max.x}) {
        for (const float z : {min.z, max.z}) Gizmos::DrawLine(at(x, max.y, z), at(x, min.y, z));
    }
}

void drawRect(Vector3 start, Rect rectangle) {
    const Vector2 min = rectangle.Min(), max = rectangle.Max();
    DrawLoop({{min.x, start.y, min.y}, {max.x, start.y, min.y}, {max.x, start.y, max.y}, {min.x, start.y, max.y}});
}

void drawSpawnPoint(Ref<SceneObject> transform, float scale) {
    const Vector3 centre = transform->Position();
    const Vector3 front = transform->Forward() * scale, right = transform->Right() * scale;
    // At scale 1 the tip lies 2 ahead, on a body that reaches 1 to each side, ahead and behind.
    DrawLoop({centre + front * 2, centre + front + right, centre - front + right, centre - front - right,
              centre + front - right});
}

void drawAlignedRect(Vector3 centre, Vector3 forward, float width, float depth) {
    DrawQuad(centre, forward * (depth / 2), Cross(Vector3::Up(), forward) * (width / 2));
}

void DrawSquare(Vector3 centre, float size, Vector3 forward, Vector3 right) {
    DrawQuad(centre, forward * (size / 2), right * (size / 2));
}

void DrawCircle(Vector3 position, float radius, Vector3 right, Vector3 up, int numSegs) {
    const auto point = [&](int i) {
        // The remainder makes the last point equal the first, so rounding leaves no gap. The
        // circle starts at up and turns towards right. A numSegs of 0 draws nothing.
        const float angle = 2 * Pi * (i % numSegs) / numSegs;
        return position + (right * std::sin(angle) + up * std::cos(angle)) * radius;
    };
    for (int i = 0; i < numSegs; ++i) Gizmos::DrawLine(point(i), point(i + 1));
}

void DrawWireCube(Vector3 centre, Vector3 size, Quaternion rotation) {
    DrawWireCube(Matrix4::TRS(centre, rotation, size));
}

void DrawWireCube(const Matrix4& matrix) {
    // The matrix is shared by later gizmo calls, so it is saved here and restored below.
    const Matrix4 saved = Gizmos::GetMatrix();
    Gizmos::SetMatrix(matrix);
    Gizmos::DrawWireCube(Vector3::Zero(), Vector3::One());
    Gizmos::SetMatrix(saved);
}

}  // namespace GizmosPlus
