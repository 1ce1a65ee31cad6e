/// What a Bezier curve asks of its waypoints and their handles.
#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector.h"

ENGINE_ENUM(BezierControlPointSide, None, Left, Right, Up);

/// Local positions are in the frame of the whole curve.
class IBezierControlPoint {
public:
    virtual ~IBezierControlPoint() = default;

    virtual BezierControlPointSide Side() const = 0;
    virtual engine::Vector3 CurrentPosition() const = 0;
    virtual void CurrentPosition(engine::Vector3 position) = 0;
    virtual engine::Vector3 CurrentPositionLocal() const = 0;
};

/// The curve arrives by the left handle and leaves by the right one.
class IBezierWaypoint {
public:
    virtual ~IBezierWaypoint() = default;

    virtual engine::Ref<IBezierControlPoint> LeftPoint() = 0;
    virtual engine::Ref<IBezierControlPoint> RightPoint() = 0;
    virtual engine::Vector3 CurrentPosition() const = 0;
    virtual engine::Vector3 CurrentPositionLocal() const = 0;
    virtual engine::Vector3 localNormal() = 0;
    virtual engine::Vector3 globalNormal() = 0;
    virtual engine::Vector3 forward() = 0;
    /// Degrees.
    virtual float tiltAngle() const = 0;
};
