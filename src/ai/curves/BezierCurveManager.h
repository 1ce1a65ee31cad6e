/// Makes one curve of the waypoints below it.
#pragma once

#include <optional>

#include "ai/curves/MyBezier.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

/// Whatever goes by distance throws std::logic_error unless EnableDistanceCalculations was set before it woke.
class BezierCurveManager : public engine::Component {
public:
    using InitReturnFunction = std::function<void()>;

    static void Describe(engine::Type<BezierCurveManager>& type);

    float length() const { return bezier.MaxDistance; }
    engine::Vector3 GetPositionAtDistance(float distance, bool ignoreY = false) const;
    engine::Vector3 GetAnglesAtDistance(float distance, bool ignoreY = false) const;
    /// The heading over the stretch just before, which is smoother than the angles at one point.
    engine::Vector3 GetRotationAtDistance(float distance, bool ignoreY = false) const;
    /// How far the heading turns over the stretch just ahead, in degrees.
    float GetAngleAtDistance(float distance) const;
    // These treat the curve as open.
    engine::Vector3 GetPointAtTime(float time) const { return bezier.GetPointAtTime(time, false); }
    engine::Vector3 GetAnglesAtTime(float time, bool ignoreY = false) const {
        return bezier.GetAnglesAtTime(time, false, ignoreY);
    }
    /// A curve of its own through the complete waypoints among the direct children, if there are any.
    std::optional<MyBezier> CreateGizmoBezier(bool distanceCalculations) const;

    bool EnableDistanceCalculations = false;
    bool DrawGizmos = true;
    bool DrawControlPoints = true;
    bool IsFullLoop = false;
    engine::Color lineColour = engine::Color::Yellow();
    InitReturnFunction OnInitCallback;

private:
    void OnWake() override;
    void OnLateFrame() override;
    float TimeAtDistance(float distance, const char* operation) const;

    bool _editorOnly = false;
    MyBezier bezier{{}};
};
