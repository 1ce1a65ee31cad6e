/// A chain of cubic Bezier segments through waypoints, with an optional table for going by distance.
#pragma once

#include <array>
#include <vector>

#include "ai/curves/IBezierWaypoint.h"

/// Time runs from 0 to 1 and wraps, also on an open curve. Angles are Euler degrees.
class MyBezier {
public:
    static constexpr int NumberOfArray = 512;
    static constexpr float OneOverNum = 1.0f / NumberOfArray;
    static constexpr float OneOverNumMinusOne = 1.0f / (NumberOfArray - 1);

    explicit MyBezier(std::vector<engine::Ref<IBezierWaypoint>> waypoints) : waypointList(std::move(waypoints)) {}

    static int CheckWithinArray(int x, int count) { return x < count || count == 0 ? x : x % count; }
    static float EaseInOut(float u) { return (1 - std::cos(engine::Pi * u)) / 2; }

    engine::Vector3 GetPointAtTime(float t, bool fullLoop, bool ignoreY = false) const;
    engine::Vector3 GetTangentAtTime(float t, bool fullLoop, bool ignoreY = false) const;
    engine::Vector3 GetAnglesAtTime(float t, bool fullLoop, bool ignoreY = false) const;

    void SetUpDistanceLists(bool fullLoop, bool ignoreY);
    // Without the table these two give 0,
    float FindTimePointAlongeSplineAtDistance(float distance) const;
    float LookupDistanceOfExistingTime(float time) const;
    // and these throw std::logic_error.
    engine::Vector3 GetPositionAtDistance(float distance, bool fullLoop, bool ignoreY = false) const;
    engine::Vector3 GetAnglesAtDistance(float distance, bool fullLoop, bool ignoreY = false) const;
    /// The point that lies lookAhead beyond the nearest sample, with that sample's tangent and the point's distance.
    engine::Vector3 FindClosestPointOnCurve(engine::Vector3 point, float lookAhead, engine::Vector3& tangent,
                                            float& distance) const;

    float MaxDistance = 0;

private:
    struct Segment {
        engine::Ref<IBezierWaypoint> from;
        engine::Ref<IBezierWaypoint> to;
        std::array<engine::Vector3, 4> points;
        float u = 0;
    };

    static engine::Vector3 DoBezierFor4Points(const Segment& segment, bool ignoreY);
    static engine::Vector3 DoBezierAnglesFor4Points(const Segment& segment, float tilt, bool ignoreY);

    Segment SegmentAt(float t, bool fullLoop) const;
    void RequireTable(const char* operation) const;

    std::vector<engine::Ref<IBezierWaypoint>> waypointList;
    bool _hasSetUpDistanceLists = false;
    std::vector<float> distanceArray;
    std::vector<float> timeArray;
    std::vector<engine::Vector3> pointArray;
    std::vector<engine::Vector3> tangentArray;
};
