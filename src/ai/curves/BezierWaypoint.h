/// A point that a Bezier curve passes through, and the two handles among its children.
#pragma once

#include "ai/curves/IBezierWaypoint.h"
#include "engine/scene/Component.h"

// A handle, expected to be a child of its waypoint's object. It stores no position of its own:
// reading or setting one goes straight to the scene object.
class BezierControlPoint : public engine::Component, public IBezierControlPoint {
public:
    static void Describe(engine::Type<BezierControlPoint>& type);

    BezierControlPointSide Side() const override { return side; }
    engine::Vector3 CurrentPosition() const override { return Owner()->Position(); }
    void CurrentPosition(engine::Vector3 position) override { Owner()->SetPosition(position); }
    engine::Vector3 CurrentPositionLocal() const override;

    // A handle left at None is reported and skipped by SetControlPoints.
    BezierControlPointSide side = BezierControlPointSide::None;
};

// Holds references to its handles that stay empty until SetControlPoints has found them; the
// normals and forward need both or the right one respectively.
class BezierWaypoint : public engine::Component, public IBezierWaypoint {
public:
    static void Describe(engine::Type<BezierWaypoint>& type);

    engine::Ref<IBezierControlPoint> LeftPoint() override { return leftPoint; }
    engine::Ref<IBezierControlPoint> RightPoint() override { return rightPoint; }
    engine::Vector3 CurrentPosition() const override { return Owner()->Position(); }
    engine::Vector3 CurrentPositionLocal() const override { return Owner()->LocalPosition(); }
    engine::Vector3 localNormal() override;
    engine::Vector3 globalNormal() override;
    // Points along the curve where it leaves, so the right handle must have been found.
    engine::Vector3 forward() override { return (rightPoint->CurrentPosition() - CurrentPosition()).Normalized(); }
    float tiltAngle() const override { return _tiltAngle; }
    // To be asked before the waypoint goes into a curve, since a segment reads the handles without
    // checking them.
    bool IsValid() const { return leftPoint && rightPoint; }

    /// Finds its handles.
    void SetControlPoints();
    /// Swings the opposite handle into line with one that was moved.
    void SetPositionOfOther(const IBezierControlPoint& moved, engine::Vector3 fromMovedToWaypoint);
    // Draws just the sphere while a handle is missing.
    void DrawGizmos(bool withControlPoints);

private:
    void OnWake() override { SetControlPoints(); }

    // Rolls the normal about the line of the handles, and is blended between neighbouring
    // waypoints for the curve's angles.
    float _tiltAngle = 0;
    engine::Vector3 _localNormal;  // zero until asked for
    engine::Ref<BezierControlPoint> leftPoint;
    engine::Ref<BezierControlPoint> rightPoint;
};
