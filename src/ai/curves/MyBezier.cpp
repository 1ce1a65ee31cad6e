/*
 * Evaluates the curve by time, and by distance through a table of samples. Time is shared out
 * equally among the segments whatever their lengths, so equal steps of time are not equal
 * distances. SetUpDistanceLists therefore records time against distance travelled, and a distance
 * query looks up the time there and evaluates the curve itself at that time. Waypoints are read
 * afresh on each evaluation but the table is a snapshot, so it must be set up again after they
 * move.
 */
#include "ai/curves/MyBezier.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "ai/curves/PathSplineTools.h"
#include "engine/math/Quaternion.h"

using namespace engine;

namespace {

constexpr float TANGENT_STEP = 0.01f;

/// Into [0, length).
float Wrap(float value, float length) {
    // Written so that a NaN length is caught along with zero and negative ones. An unmeasured
    // curve has length 0 and so ends up here.
    if (!(length > 0) || !std::isfinite(value)) return 0;
    const float rest = std::fmod(value, length);
    // fmod keeps the sign: -10 in a length of 200 leaves -10, which becomes 190. For a tiny
    // negative rest the sum can round up to length itself, which the min keeps out of the range.
    return rest < 0 ? std::min(rest + length, std::nextafter(length, 0.0f)) : rest;
}

/// Reads one rising column of the table at a place in another; 0 beyond its end.
float Interpolate(const std::vector<float>& keys, const std::vector<float>& values, float key) {
    // Finds the first key above the given one, so the two rows used differ even where keys repeat,
    // and InverseLerp has a gap to divide by.
    const size_t k = std::ranges::upper_bound(keys, key) - keys.begin();
    if (k == 0 || k == keys.size()) return 0;
    return Lerp(values[k - 1], values[k], InverseLerp(keys[k - 1], keys[k], key));
}

Vector3 Flattened(Vector3 v, bool ignoreY) { return {v.x, ignoreY ? 0 : v.y, v.z}; }

}  // namespace

// The waypoint list must not be empty, which both callers check, and the waypoints must have their
// handles.
MyBezier::Segment MyBezier::SegmentAt(float t, bool fullLoop) const {
    const int count = static_cast<int>(waypointList.size());
    // A closed loop has one more segment, from the last waypoint to the first. With 4 waypoints,
    // time 0.5 scales to 1.5 on an open curve, halfway from waypoint 1 to 2, but to 2 on a loop,
    // the start of the segment from 2 to 3.
    const float scaled = Wrap(t, 1) * (fullLoop ? count : count - 1);
    const int index = FloorToInt(scaled);
    const auto from = waypointList[CheckWithinArray(index, count)];
    const auto to = waypointList[CheckWithinArray(index + 1, count)];
    return {from,
            to,
            {from->CurrentPosition(), from->RightPoint()->CurrentPosition(), to->LeftPoint()->CurrentPosition(),
             to->CurrentPosition()},
            scaled - index};
}

Vector3 MyBezier::DoBezierFor4Points(const Segment& segment, bool ignoreY) {
    const auto& p = segment.points;
    return Flattened(PathSplineTools::GetPoint(p[0], p[1], p[2], p[3], segment.u), ignoreY);
}

Vector3 MyBezier::DoBezierAnglesFor4Points(const Segment& segment, float tilt, bool ignoreY) {
    const auto& p = segment.points;
    const Vector3 heading = Flattened(PathSplineTools::GetFirstDerivative(p[0], p[1], p[2], p[3], segment.u), ignoreY);
    // The rotation first faces along the heading, then rolls about it by the tilt. With ignoreY
    // the heading is already flat, so it has no pitch.
    return (Quaternion::AngleAxis(-tilt, heading) * Quaternion::LookRotation(heading)).EulerAngles();
}

Vector3 MyBezier::GetPointAtTime(float t, bool fullLoop, bool ignoreY) const {
    return waypointList.empty() ? Vector3::Zero() : DoBezierFor4Points(SegmentAt(t, fullLoop), ignoreY);
}

// Takes the direction of the chord between two points slightly before and after t. On a loop the
// wrapping of time carries this across the join.
Vector3 MyBezier::GetTangentAtTime(float t, bool fullLoop, bool ignoreY) const {
    float before = Wrap(t, 1) - TANGENT_STEP;
    float after = Wrap(t, 1) + TANGENT_STEP;
    if (!fullLoop) {
        // Past either end lies the other end.
        before = std::max(before, 0.0f);
        after = std::min(after, std::nextafter(1.0f, 0.0f));
    }
    return (GetPointAtTime(after, fullLoop, ignoreY) - GetPointAtTime(before, fullLoop, ignoreY)).Normalized();
}

Vector3 MyBezier::GetAnglesAtTime(float t, bool fullLoop, bool ignoreY) const {
    if (waypointList.empty()) return Vector3::Zero();
    const Segment segment = SegmentAt(t, fullLoop);
    // The cosine easing makes the tilt level off at the waypoints: a quarter of the way from 0 to
    // 20 degrees it is about 2.9, not 5.
    const float tilt = LerpAngle(segment.from->tiltAngle(), segment.to->tiltAngle(), EaseInOut(segment.u));
    return DoBezierAnglesFor4Points(segment, tilt, ignoreY);
}

void MyBezier::SetUpDistanceLists(bool fullLoop, bool ignoreY) {
    distanceArray = timeArray = std::vector<float>(NumberOfArray);
    pointArray = tangentArray = std::vector<Vector3>(NumberOfArray);
    Vector3 previous = GetPointAtTime(0, fullLoop);
    for (int k = 0; k < NumberOfArray; ++k) {
        // On a loop the last row has time 1, which wraps to the start, so the closing stretch is
        // measured too. An open curve stops at 511/512, since time 1 would jump back to its first
        // point.
        timeArray[k] = k * (fullLoop ? OneOverNumMinusOne : OneOverNum);
        pointArray[k] = GetPointAtTime(timeArray[k], fullLoop, ignoreY);
        tangentArray[k] = GetTangentAtTime(timeArray[k], fullLoop, ignoreY);
        if (k == 0) continue;
        // Adds up straight chords between samples; the first row stays at distance 0.
        distanceArray[k] = distanceArray[k - 1] + Distance(previous, pointArray[k]);
        previous = pointArray[k];
    }
    MaxDistance = distanceArray.back();
    _hasSetUpDistanceLists = true;
}

void MyBezier::RequireTable(const char* operation) const {
    if (_hasSetUpDistanceLists) return;
    throw std::logic_error(fmt::format("In order to use {}, SetUpDistanceLists must first be called", operation));
}

float MyBezier::FindTimePointAlongeSplineAtDistance(float distance) const {
    // Distances beyond the end start over: on a curve of length 300, 310 is read as 10.
    return Interpolate(distanceArray, timeArray, Wrap(distance, MaxDistance));
}

float MyBezier::LookupDistanceOfExistingTime(float time) const {
    return Interpolate(timeArray, distanceArray, Wrap(time, 1));
}

Vector3 MyBezier::GetPositionAtDistance(float distance, bool fullLoop, bool ignoreY) const {
    RequireTable("GetPositionAtDistance");
    return GetPointAtTime(FindTimePointAlongeSplineAtDistance(distance), fullLoop, ignoreY);
}

Vector3 MyBezier::GetAnglesAtDistance(float distance, bool fullLoop, bool ignoreY) const {
    RequireTable("GetAnglesAtDistance");
    return GetAnglesAtTime(FindTimePointAlongeSplineAtDistance(distance), fullLoop, ignoreY);
}

Vector3 MyBezier::FindClosestPointOnCurve(Vector3 point, float lookAhead, Vector3& tangent, float& distance) const {
    RequireTable("FindClosestPointOnCurve");
    // Compares all the samples, so the result is as fine as the table and not the exact nearest
    // point of the curve. Of equally near samples the first is taken.
    const auto nearest =
        std::ranges::min_element(pointArray, {}, [&](Vector3 sample) { return (sample - point).LengthSquared(); });
    const size_t k = nearest - pointArray.begin();
    tangent = tangentArray[k];
    // Not wrapped: a sample at 290 on a curve of 300 with 20 to look ahead reports 310, while the
    // point returned is the one at 10.
    distance = distanceArray[k] + lookAhead;
    return lookAhead == 0 ? *nearest : GetPositionAtDistance(distance, true);
}
