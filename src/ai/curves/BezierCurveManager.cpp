/*
 * Builds one curve through the waypoints below its owner when it wakes, and answers questions
 * about places along it. A query by distance first becomes a curve time through the table measured
 * at waking, and the curve is then sampled at that time. The gizmos don't use that stored curve: a
 * fresh one is made from the direct children in each late frame that draws, so it follows
 * waypoints as they are moved.
 */
#include "ai/curves/BezierCurveManager.h"

#include <fmt/core.h>

#include <stdexcept>

#include "ai/curves/BezierWaypoint.h"
#include "engine/reflection/Type.h"
#include "engine/render/Gizmos.h"

using namespace engine;

namespace {

// Distance over which a heading is compared: backwards for the rotation, forwards for the turn.
constexpr float HEADING_STRETCH = 10;
constexpr int GIZMO_SEGMENTS = 100;

}  // namespace

void BezierCurveManager::Describe(Type<BezierCurveManager>& type) {
    type.Field("EnableDistanceCalculations", &BezierCurveManager::EnableDistanceCalculations)
        .Field("DrawGizmos", &BezierCurveManager::DrawGizmos)
        .Field("DrawControlPoints", &BezierCurveManager::DrawControlPoints)
        .Field("IsFullLoop", &BezierCurveManager::IsFullLoop)
        .Field("lineColour", &BezierCurveManager::lineColour)
        .Field("_editorOnly", &BezierCurveManager::_editorOnly);
}

void BezierCurveManager::OnWake() {
    // The stored curve then stays empty, with length 0, and OnInitCallback is not called.
    if (_editorOnly) return;
    std::vector<Ref<IBezierWaypoint>> waypointList;
    for (const auto waypoint : Owner()->GetComponentsInChildren<BezierWaypoint>()) {
        // Measuring the curve below reads both handles of a waypoint, so they are looked up here
        // without relying on the waypoint having woken first.
        waypoint->SetControlPoints();
        waypointList.push_back(waypoint);
    }
    bezier = MyBezier(std::move(waypointList));
    // Heights count in the table, so a query with ignoreY still goes by the distance along the
    // sloping curve.
    if (EnableDistanceCalculations) bezier.SetUpDistanceLists(IsFullLoop, false);
    // Runs last, so a listener can already ask for positions by distance.
    if (OnInitCallback) OnInitCallback();
}

void BezierCurveManager::OnLateFrame() {
    const auto curve = DrawGizmos && Gizmos::AreVisible() ? CreateGizmoBezier(false) : std::nullopt;
    if (!curve) return;
    Gizmos::SetColor(lineColour);
    const auto pointAt = [&](int step) {
        // Time 1 wraps to 0, which would draw the last line of an open curve back to its start, so
        // the largest float below 1 stands in for it.
        return curve->GetPointAtTime(std::min(float(step) / GIZMO_SEGMENTS, std::nextafter(1.0f, 0.0f)), IsFullLoop);
    };
    for (int step = 0; step < GIZMO_SEGMENTS; ++step) Gizmos::DrawLine(pointAt(step), pointAt(step + 1));
    for (const auto waypoint : Owner()->GetComponentsInChildren<BezierWaypoint>()) {
        waypoint->DrawGizmos(DrawControlPoints);
    }
}

float BezierCurveManager::TimeAtDistance(float distance, const char* operation) const {
    if (EnableDistanceCalculations) return bezier.FindTimePointAlongeSplineAtDistance(distance);
    throw std::logic_error(
        fmt::format("In order to use {} the EnableDistanceCalculation variable must be set to true at start up so "
                    "the distance points can be pre-calculated",
                    operation));
}

Vector3 BezierCurveManager::GetPositionAtDistance(float distance, bool ignoreY) const {
    return bezier.GetPointAtTime(TimeAtDistance(distance, "GetPositionAtDistance"), IsFullLoop, ignoreY);
}

Vector3 BezierCurveManager::GetAnglesAtDistance(float distance, bool ignoreY) const {
    return bezier.GetAnglesAtTime(TimeAtDistance(distance, "GetAnglesAtDistance"), IsFullLoop, ignoreY);
}

Vector3 BezierCurveManager::GetRotationAtDistance(float distance, bool ignoreY) const {
    // Distances wrap, so on a closed loop of length 200 the heading at 4 is taken from the point
    // at 194.
    const Vector3 earlier = GetPositionAtDistance(distance - HEADING_STRETCH, ignoreY);
    return Quaternion::LookRotation(GetPositionAtDistance(distance, ignoreY) - earlier).EulerAngles();
}

float BezierCurveManager::GetAngleAtDistance(float distance) const {
    return GetAnglesAtDistance(distance + HEADING_STRETCH).y - GetAnglesAtDistance(distance).y;
}

std::optional<MyBezier> BezierCurveManager::CreateGizmoBezier(bool distanceCalculations) const {
    std::vector<Ref<IBezierWaypoint>> waypoints;
    for (const Ref<SceneObject> child : Owner()->Children()) {
        const auto waypoint = child->GetComponent<BezierWaypoint>();
        if (!waypoint) continue;
        waypoint->SetControlPoints();
        // Sampling a segment reads the handles at both of its ends, so a waypoint that lacks one
        // is left out.
        if (waypoint->IsValid()) waypoints.push_back(waypoint);
    }
    if (waypoints.empty()) return std::nullopt;
    MyBezier curve(std::move(waypoints));
    if (distanceCalculations) curve.SetUpDistanceLists(IsFullLoop, false);
    return curve;
}
