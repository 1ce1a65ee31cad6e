/*
 * Ties a waypoint to its two handles: it finds them among its children, derives the curve's normal
 * from the line between them, and keeps them in line when one is moved. The normal and the move
 * look the handles up again for themselves, while drawing relies on an earlier lookup and checks
 * that both are there.
 */
#include "ai/curves/BezierWaypoint.h"

#include "engine/base/Log.h"
#include "engine/reflection/Type.h"
#include "engine/render/Gizmos.h"

using namespace engine;

namespace {
constexpr float GIZMO_RADIUS = 0.5f;
}

void BezierControlPoint::Describe(Type<BezierControlPoint>& type) { type.Field("side", &BezierControlPoint::side); }

Vector3 BezierControlPoint::CurrentPositionLocal() const {
    const Ref<SceneObject> waypoint = Owner()->Parent();
    // The offsets are simply added, and the waypoint's own rotation and scale do not enter: a
    // waypoint at (10, 0, 0) with a handle at (2, 0, 1) gives (12, 0, 1).
    return Owner()->LocalPosition() + (waypoint ? waypoint->LocalPosition() : Vector3::Zero());
}

void BezierWaypoint::Describe(Type<BezierWaypoint>& type) { type.Field("_tiltAngle", &BezierWaypoint::_tiltAngle); }

void BezierWaypoint::SetControlPoints() {
    for (const auto point : Owner()->GetComponentsInChildren<BezierControlPoint>()) {
        // If two handles claim the same side, the later one wins.
        if (point->side == BezierControlPointSide::Right) {
            rightPoint = point;
        } else if (point->side == BezierControlPointSide::Left) {
            leftPoint = point;
        } else {
            Log::Error("Bezier Curve control points must be set either left or right in the Editor", point);
        }
    }
}

Vector3 BezierWaypoint::localNormal() {
    // Outside a template the first result is kept, so later changes to the handles or the tilt do
    // not alter it. A template works it out on each call.
    if (!Owner()->IsTemplate() && _localNormal != Vector3::Zero()) return _localNormal;
    SetControlPoints();
    const Vector3 along = leftPoint->CurrentPositionLocal() - rightPoint->CurrentPositionLocal();
    Vector3 across = Cross(along, Vector3::Up());
    // The length of this product is the horizontal distance between the handles. Under one unit,
    // as when one handle stands right above the other, it gives no dependable sideways direction,
    // so a fixed one is used.
    if (across.LengthSquared() < 1) across = Vector3::Left();
    // The inner product is square to the handles and leans upwards; the tilt then rolls it about
    // their line.
    _localNormal = (Quaternion::AngleAxis(_tiltAngle, along) * Cross(across, along)).Normalized();
    return _localNormal;
}

Vector3 BezierWaypoint::globalNormal() {
    const Ref<SceneObject> curve = Owner()->Parent();
    return curve ? curve->TransformDirection(localNormal()) : localNormal();
}

void BezierWaypoint::SetPositionOfOther(const IBezierControlPoint& moved, Vector3 fromMovedToWaypoint) {
    SetControlPoints();
    const auto other = moved.Side() == BezierControlPointSide::Left ? rightPoint : leftPoint;
    if (!other) return;
    const float distance = Distance(other->CurrentPosition(), CurrentPosition());
    // Only the direction of the argument counts, and the other handle keeps its own distance: if
    // that is 2 and the argument is (3, 0, 0), it lands at (2, 0, 0) from the waypoint.
    other->CurrentPosition(CurrentPosition() + fromMovedToWaypoint.Normalized() * distance);
}

void BezierWaypoint::DrawGizmos(bool withControlPoints) {
    Gizmos::DrawSphere(CurrentPosition(), GIZMO_RADIUS);
    if (!IsValid() || !withControlPoints) return;
    Gizmos::DrawLine(CurrentPosition(), CurrentPosition() + globalNormal());
    for (const auto point : {leftPoint, rightPoint}) {
        Gizmos::DrawLine(CurrentPosition(), point->CurrentPosition());
        Gizmos::DrawWireSphere(point->CurrentPosition(), GIZMO_RADIUS / 2);
    }
}
