/*
 * Draws debug shapes in two ways: outlines as single lines through an exchangeable line function,
 * and filled shapes through one shared material. Each public shape works under a Pen, which
 * applies the caller's point transform and counts the operations under way. An override set with
 * _setOverrideDrawLineFunc therefore lasts until the next outermost operation ends. The global
 * Drawing also holds a vertex buffer that boxes, stars and sectors overwrite in turn.
 */
#include "debug/drawing/DebugDraw.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/render/Gizmos.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace DebugDraw {

namespace {

constexpr float TWO_PI = 6.2831855f;
constexpr int _vertexBufferSize = 64;

struct Drawing {
    // Indexed by the number of an EDrawLineFunc. The first entry holds no function, so it must not
    // be chosen for drawing.
    std::array<DDrawLineFunc, 3> _drawLineFuncs{nullptr, DrawLine_Debug, DrawLine_Gizmos};
    EDrawLineFunc _defaultDrawLineFunc = EDrawLineFunc::Debug;
    EDrawLineFunc _overrideDrawLineFunc = EDrawLineFunc::Null;
    int _drawLineOverrideLock = 0;
    std::array<Vector3, _vertexBufferSize> _vertexBuffer;
    Ref<Shader> _shader;
    std::unique_ptr<Material> _material;
};

Drawing& State() { return Global<Drawing>(); }

/// Lasts for one drawing operation. The end of the outermost clears the override.
class Pen {
public:
    explicit Pen(const PointTransform& transform = {}) : _transform(transform) { _OnBegin(); }
    // A copy would lower the count without having raised it.
    Pen(const Pen&) = delete;
    ~Pen() { _OnEnd(); }

    Vector3 Place(Vector3 point) const { return _transform ? _transform(point) : point; }

    void Line(Vector3 a, Vector3 b, Color colour) const {
        _drawLineFuncs()[static_cast<int>(_drawLineFunc())](Place(a), Place(b), colour);
    }

private:
    static void _OnBegin() { State()._drawLineOverrideLock++; }

    static void _OnEnd() {
        // One DrawBox takes the count from 0 to 1 and back, so an override serves all its lines
        // and then falls. A Pen inside another goes from 1 to 2 and back, and leaves it in force.
        if (--State()._drawLineOverrideLock == 0) State()._overrideDrawLineFunc = EDrawLineFunc::Null;
    }

    PointTransform _transform;
};

/// A centre and three axes, each as long as the transform's scale along it.
struct BoxFrame {
    BoxFrame(Vector3 localCentre, Ref<SceneObject> transform) : centre(localCentre) {
        if (!transform) return;
        centre = transform->TransformPoint(localCentre);
        for (int axis = 0; axis < 3; axis++)
            axes[axis] = transform->Rotation() * axes[axis] * transform->WorldScale()[axis];
    }

    /// The bit of a corner's index that is set on the positive side of that axis.
    static int Bit(int axis) { return 4 >> axis; }

    // Corner 5 is binary 101, so it lies on the positive side of axes 0 and 2 and on the negative
    // side of axis 1. The result points into the shared buffer: it outlives this frame, but the
    // next call overwrites it.
    std::span<const Vector3> Corners(Vector3 extents) const {
        const std::span corners = std::span(State()._vertexBuffer).first(8);
        for (int i = 0; i < 8; i++) {
            corners[i] = centre;
            for (int axis = 0; axis < 3; axis++)
                corners[i] += axes[axis] * (i & Bit(axis) ? extents[axis] : -extents[axis]);
        }
        return corners;
    }

    Vector3 centre;
    std::array<Vector3, 3> axes{Vector3::Right(), Vector3::Up(), Vector3::Forward()};
};

/// Hands over the two ends of each segment of a circle round the origin, which starts on `from` and turns towards `to`.
template <class Action>
void ForEachSegment(Vector3 from, Vector3 to, float radius, float arcLength, Action action) {
    // Written as a negation so that NaN is turned away too.
    if (!(arcLength > 0)) return;
    // Radius 1 and arc length 0.5 give 6.28 / 0.5 = 12.57, so 13 segments. Rounding up keeps each
    // arc within arcLength.
    const int segments = std::max(CeilToInt(radius * TWO_PI / arcLength), 4);
    const auto point = [&](int i) {
        const float angle = TWO_PI / segments * i;
        return (from * std::cos(angle) + to * std::sin(angle)) * radius;
    };
    for (int i = 0; i < segments; i++) action(point(i), point(i + 1));
}

// Needs a successful CheckMaterial first, since it uses the material unchecked. All shapes share
// that material, so the colour is set again for each draw.
Ref<Material> MaterialIn(Color colour) {
    State()._material->SetColor("_Color", colour);
    return State()._material.get();
}

void Fill(Vector3 a, Vector3 b, Vector3 c, Color colour) {
    if (colour.a > 0) Immediate::DrawTriangles(std::array{a, b, c}, MaterialIn(colour));
}

void Edge(Vector3 a, Vector3 b, Color colour) {
    if (colour.a > 0) Immediate::DrawLines(std::array{a, b}, MaterialIn(colour));
}

// Places the corners in the caller's own array, then fills a fan from the first: a, b, c, d give
// the triangles abc and acd, which suits convex outlines.
void DrawPolygon(std::span<Vector3> corners, Color faceColour, Color edgeColour, const PointTransform& transform) {
    const Pen pen(transform);
    // The Pen comes before this check, so an override ends even when there is no material to draw
    // with.
    if (!CheckMaterial()) return;
    for (Vector3& corner : corners) corner = pen.Place(corner);
    for (size_t i = 2; i < corners.size(); i++) Fill(corners[0], corners[i - 1], corners[i], faceColour);
    for (size_t i = 0; i < corners.size(); i++) Edge(corners[i], corners[(i + 1) % corners.size()], edgeColour);
}

// Joins two arcs that may differ in vertex count. Each outer vertex faces the inner one at ratio
// times its index, rounded up. When that index moves on, an extra triangle fills the step along
// the inner arc. With 3 inner and 5 outer vertices the ratio is 0.6, and outer 0 to 3 face inner
// 0, 1, 2, 2.
void FillSector(std::span<const Vector3> inner, std::span<const Vector3> outer, float ratio, Color colour) {
    int previous = 0;
    for (int o = 0; o + 1 < std::ssize(outer); o++) {
        int facing = CeilToInt(ratio * o);
        // A lone inner vertex needs this: with 5 outer ones the ratio 0.2 rounds up to 1, which is
        // past the end, but down to 0.
        if (facing >= std::ssize(inner)) facing = FloorToInt(ratio * o);
        if (facing >= std::ssize(inner)) {
            return Log::Warning(
                fmt::format("[DebugDraw.DrawCircleSectorImmediate] Inner vertex overflow for outer vertex {}", o));
        }
        if (facing != previous) Fill(outer[o], inner[previous], inner[facing], colour);
        Fill(outer[o], inner[facing], outer[o + 1], colour);
        previous = facing;
    }
}

}  // namespace

void DrawLine_Debug(Vector3 a, Vector3 b, Color colour) { Gizmos::DrawDebugLine(a, b, colour); }

void DrawLine_Gizmos(Vector3 a, Vector3 b, Color colour) {
    Gizmos::SetColor(colour);
    Gizmos::DrawLine(a, b);
}

std::array<DDrawLineFunc, 3>& _drawLineFuncs() { return State()._drawLineFuncs; }

EDrawLineFunc _drawLineFunc() {
    const Drawing& state = State();
    return state._overrideDrawLineFunc != EDrawLineFunc::Null ? state._overrideDrawLineFunc
                                                              : state._defaultDrawLineFunc;
}

void _setOverrideDrawLineFunc(EDrawLineFunc func) {
    // The first override stays until its operation ends. Null is accepted at any time and clears
    // it.
    if (func != EDrawLineFunc::Null && State()._overrideDrawLineFunc != EDrawLineFunc::Null) {
        return Log::Warning("Override draw-line function already set");
    }
    State()._overrideDrawLineFunc = func;
}

void DrawLine(Vector3 start, Vector3 end, Color colour) { Pen().Line(start, end, colour); }

void DrawTransform(Vector3 position, Quaternion rotation, Vector3 scale) {
    const Pen pen;
    const Vector3 right = rotation * Vector3::Right(), up = rotation * Vector3::Up();
    pen.Line(position, position + right * scale.x, Color::Red());
    pen.Line(position, position + up * scale.y, Color::Green());
    pen.Line(position, position + Cross(right, up) * scale.z, Color::Blue());
}

void DrawPlane(Vector3 position, Vector3 normal, float size, Color colour, std::optional<Vector3> forwardHint,
               float spacing) {
    const Pen pen;
    // u and v span the plane at right angles. A hint along the normal has a zero cross product
    // with it and so gives no direction, which is what the test on v is for.
    const Vector3 u = Cross(normal, forwardHint.value_or(Vector3::Forward())).Normalized();
    const Vector3 v = Cross(u, normal).Normalized();
    if (v == Vector3::Zero() || !(spacing > 0)) return;

    // Starts a whole number of spacings before the centre, so that a line runs through position:
    // size 5 and spacing 2 give start -2 and end 3, with lines at -2, 0 and 2.
    const float start = -std::trunc(size / 2 / spacing) * spacing, end = start + size;
    for (const auto& [across, along] : {std::pair(u, v), std::pair(v, u)}) {
        for (int i = 0; start + i * spacing <= end; i++) {
            const Vector3 middle = position + across * (start + i * spacing);
            pen.Line(middle + along * start, middle + along * end, colour);
        }
    }
}

void DrawPlane(Vector3 position, Vector3 normal, float distance, float size, Color colour,
               std::optional<Vector3> forwardHint, float spacing) {
    // Slides position along the normal, which must have unit length, to where its dot product
    // equals distance. With normal (0, 1, 0) and distance 2, the point (3, 5, 1) moves by 5 - 2 =
    // 3 to (3, 2, 1).
    DrawPlane(position - normal * (Dot(position, normal) - distance), normal, size, colour, forwardHint, spacing);
}

void DrawPlane4(Vector3 position, Vector4 plane, float size, Color colour, std::optional<Vector3> forwardHint,
                float spacing) {
    // The plane is Dot(xyz, p) + w = 0, so its distance along the normal is -w.
    DrawPlane(position, plane.XYZ(), -plane.w, size, colour, forwardHint, spacing);
}

void DrawBox(Vector3 centre, Vector3 extents, Color colour, Ref<SceneObject> transform) {
    const Pen pen;
    const auto corners = BoxFrame(centre, transform).Corners(extents);
    for (const int bit : {1, 2, 4}) {
        for (int i = 0; i < 8; i++) {
            // Corners share an edge when their indices differ in one bit. Starting only where the
            // bit is clear draws each of the 12 edges once: bit 4 joins 0-4, 1-5, 2-6 and 3-7.
            if (!(i & bit)) pen.Line(corners[i], corners[i | bit], colour);
        }
    }
}

void DrawStar(Vector3 position, float innerRadius, float outerRadius, Color colour, Ref<SceneObject> transform) {
    const Pen pen;
    const BoxFrame frame(position, transform);
    const auto corners = frame.Corners(Vector3::One() * innerRadius);
    for (int axis = 0; axis < 3; axis++) {
        // side is the axis bit as a tip's four corners have it: on axis 0, side 4 joins corners 4
        // to 7 to the positive tip, and side 0 joins 0 to 3 to the negative one.
        for (const int side : {0, BoxFrame::Bit(axis)}) {
            const Vector3 tip = frame.centre + frame.axes[axis] * (side ? outerRadius : -outerRadius);
            for (int i = 0; i < 8; i++) {
                if ((i & BoxFrame::Bit(axis)) == side) pen.Line(corners[i], tip, colour);
            }
        }
    }
}

void DrawCylinder(Vector3 centre, float radius, float height, float arcLength, Color colour,
                  const PointTransform& transform) {
    const Pen pen(transform);
    const Vector3 bottom = centre - Vector3::Up() * (height / 2), top = bottom + Vector3::Up() * height;
    ForEachSegment(Vector3::Forward(), Vector3::Right(), radius, arcLength, [&](Vector3 a, Vector3 b) {
        pen.Line(bottom + a, bottom + b, colour);
        pen.Line(top + a, top + b, colour);
        pen.Line(bottom + a, top + a, colour);
    });
}

void DrawRectangleXZ(Vector3 centre, float width, float height, Color colour, const PointTransform& transform) {
    const Pen pen(transform);
    const float x = width / 2, z = height / 2;
    const Vector3 corners[] = {{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}};
    for (int i = 0; i < 4; i++) pen.Line(centre + corners[i], centre + corners[(i + 1) % 4], colour);
}

void DrawCircle(Vector3 centre, float radius, float arcLength, Color colour, const PointTransform& transform) {
    const Pen pen(transform);
    ForEachSegment(Vector3::Right(), Vector3::Up(), radius, arcLength,
                   [&](Vector3 a, Vector3 b) { pen.Line(centre + a, centre + b, colour); });
}

void DrawCircleXZ(Vector3 centre, float radius, float arcLength, Color colour, const PointTransform& transform) {
    const Pen pen(transform);
    ForEachSegment(Vector3::Forward(), Vector3::Right(), radius, arcLength,
                   [&](Vector3 a, Vector3 b) { pen.Line(centre + a, centre + b, colour); });
}

// The shader is looked up on each call until it is found; the material is then made once and kept.
bool CheckMaterial() {
    Drawing& state = State();
    if (!state._shader) state._shader = Shader::Find("DebugDrawShader");
    if (state._shader && !state._material) state._material = std::make_unique<Material>(state._shader);
    return state._shader && state._material;
}

void DrawTriImmediate(Vector3 a, Vector3 b, Vector3 c, Color faceColour, Color edgeColour,
                      const PointTransform& transform) {
    Vector3 corners[] = {a, b, c};
    DrawPolygon(corners, faceColour, edgeColour, transform);
}

void DrawQuadImmediate(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color faceColour, Color edgeColour,
                       const PointTransform& transform) {
    Vector3 corners[] = {a, b, c, d};
    DrawPolygon(corners, faceColour, edgeColour, transform);
}

void DrawCircleSectorImmediate(Vector3 position, Quaternion rotation, float innerRadius, float outerRadius,
                               float startAngle, float endAngle, float maxEdgeLength, Color fillColour,
                               Color edgeColour, const PointTransform& transform) {
    const Pen pen(transform);
    if (!CheckMaterial() || !(maxEdgeLength > 0)) return;

    const float turn = endAngle - startAngle;
    // The arc's length is angle times radius, and n edges need n + 1 vertices. A turn of 2 radians
    // with radii 1 and 2 and edges of 0.5 gives 5 inner and 9 outer vertices. The 64-bit 1 keeps
    // the sum from overflowing.
    int64_t innerCount = CeilToInt(std::abs(turn) * innerRadius / maxEdgeLength) + int64_t{1};
    int64_t outerCount = CeilToInt(std::abs(turn) * outerRadius / maxEdgeLength) + int64_t{1};
    if (innerCount < 1 || outerCount < 1) return;
    const float ratio = static_cast<float>(innerCount) / outerCount;
    // Shrinks both counts in about the same ratio, at the price of longer edges: 41 and 81 have
    // the ratio 0.506, so outer becomes 64 / 1.506, rounded down to 42, and inner 21, which makes
    // 63.
    if (innerCount + outerCount > _vertexBufferSize) {
        outerCount = FloorToInt(_vertexBufferSize / (ratio + 1));
        innerCount = std::max(FloorToInt(ratio * outerCount), 1);
    }
    if (innerCount + outerCount > _vertexBufferSize) {
        return Log::Warning("[DebugDraw.DrawCircleSectorImmediate] Vertex buffer still too small after attempted fix");
    }
    // A ratio above 63 leaves the outer arc no vertex, and front and back below need one.
    if (outerCount == 0) return;

    const auto makeArc = [&](int64_t first, int64_t count, float radius) {
        const std::span arc = std::span(State()._vertexBuffer).subspan(first, count);
        for (int i = 0; i < count; i++) {
            // Dividing by count - 1 puts the last vertex on endAngle. For a lone vertex that would
            // be zero, so it divides by 1 and sits at startAngle.
            const float angle = startAngle + turn * i / std::max<int64_t>(count - 1, 1);
            arc[i] = pen.Place(position + rotation * (Vector3(std::cos(angle), std::sin(angle), 0) * radius));
        }
        return arc;
    };
    // The arcs lie one after the other in the buffer, so both stay valid together. Their points
    // are already placed, and Fill and Edge take them as they are.
    const auto inner = makeArc(0, innerCount, innerRadius), outer = makeArc(innerCount, outerCount, outerRadius);

    if (fillColour.a > 0) FillSector(inner, outer, ratio, fillColour);
    for (const auto arc : {inner, outer}) {
        for (size_t i = 1; i < arc.size(); i++) Edge(arc[i - 1], arc[i], edgeColour);
    }
    Edge(inner.front(), outer.front(), edgeColour);
    Edge(inner.back(), outer.back(), edgeColour);
}

}  // namespace DebugDraw
