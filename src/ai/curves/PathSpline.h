/// A spline of control points, three to a curve, that can lay a network of path nodes along itself.
#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

class PathNodeGroup;

/// Every third point is a joint, and its neighbours are its handles. Indices out of range throw std::out_of_range.
class PathSpline : public engine::Component {
public:
    /// How a joint's two handles are tied together.
    ENGINE_NESTED_ENUM(ePointControlMode, FREE, ALIGNED, MIRRORED);

    static constexpr const char* DEBUG_LOG_PREFIX = "Path Spline - ";
    static constexpr const char* NODE_GROUP_NAME_PREFIX = "PathNodeGroup_";
    static constexpr const char* DEFAULT_NODE_GROUP_CLASS_NAME = "PathNodeGroup";
    static constexpr float DIST_CHECK_STEP = 0.01f;
    static constexpr float DIST_RAYCAST = 1000;
    static constexpr float DIST_RAYCAST_OFFSET = 500;
    static constexpr engine::Vector3 DEFAULT_START_POINTS[] = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};

    static void Describe(engine::Type<PathSpline>& type);

    PathSpline() { Reset(); }

    int _pControlPointCount() const { return static_cast<int>(_points.size()); }
    int _pCurveCount() const { return _points.empty() ? 0 : (_pControlPointCount() - 1) / 3; }
    bool _pLoop() const { return _loop; }
    void _pLoop(bool value);
    bool _pTwoWay() const { return _twoWay; }
    void _pTwoWay(bool value) { _twoWay = value; }
    /// 0 leaves the links their own default.
    int _pNodeTraverseBehaveDefault() const { return _traverseNodeBehaveDefault; }
    void _pNodeTraverseBehaveDefault(int value) { _traverseNodeBehaveDefault = value; }
    float _pNodeSpacing() const { return _nodeSpacing; }
    void _pNodeSpacing(float value) { _nodeSpacing = value; }
    float _pHeightOffFloor() const { return _heightOffFloor; }
    void _pHeightOffFloor(float value) { _heightOffFloor = value; }
    const std::string& _pNodeGroupClassName() const { return _nodeGroupClassName; }
    void _pNodeGroupClassName(std::string value) { _nodeGroupClassName = std::move(value); }
    int _pGroundLayers() const { return _groundLayers; }
    void _pGroundLayers(int mask) { _groundLayers = mask; }
    engine::Ref<PathNodeGroup> _pNodeGroup() const { return _nodeGroup; }

    // In the world, for t from 0 to 1.
    engine::Vector3 GetPoint(float t) const;
    engine::Vector3 GetVelocity(float t) const;
    engine::Vector3 GetDirection(float t) const { return GetVelocity(t).Normalized(); }

    // In the spline's own frame.
    engine::Vector3 GetControlPoint(int index) const { return _points.at(index); }
    void SetControlPoint(int index, engine::Vector3 point);
    ePointControlMode GetControlPointMode(int index) const { return _modes.at(JointOf(index)); }
    void SetControlPointMode(int index, ePointControlMode mode);
    void Reset();
    void AddCurve();
    void WrapToFloor();

    /// Also works out how many nodes fit.
    void CalculateTotalLength();
    void CalculateTotalNodesToMake();
    /// Makes the group beside the spline. It gets its nodes only when both are part of a template.
    void PlotNodes();
    void DeleteNodes();

private:
    static int JointOf(int index) { return (index + 1) / 3; }

    /// The index of the first point of the curve at t, which becomes the time within that curve.
    int FindCurve(float& t) const;
    void EnforceMode(int index);
    void LinkNodes(int from, int to);

    std::vector<engine::Vector3> _points;
    std::vector<ePointControlMode> _modes;  // one for each joint
    bool _loop = false;
    bool _twoWay = false;
    int _traverseNodeBehaveDefault = 0;
    float _nodeSpacing = 0;
    float _heightOffFloor = 0;
    std::string _nodeGroupClassName;
    int _groundLayers = 0;
    engine::Ref<PathNodeGroup> _nodeGroup;
    int _nodesToPlace = 0;
    float _length = 0;
};
