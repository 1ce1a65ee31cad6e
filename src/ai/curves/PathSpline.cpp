/*
 * Keeps a chain of cubic curves in its owner's frame, evaluates it in the world, and lays linked
 * path nodes along it. Neighbouring curves share a joint, so n curves have 3n + 1 points and n + 1
 * modes. Edits go through SetControlPoint and SetControlPointMode, which end in EnforceMode to
 * keep a joint's handles tied and the two ends of a loop together. PlotNodes deletes the former
 * group, measures the spline, then makes a new group and fills it from evenly spaced times.
 */
#include "ai/curves/PathSpline.h"

#include "ai/curves/PathSplineTools.h"
#include "ai/paths/PathNodeGroup.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/physics/Physics.h"
#include "engine/reflection/Type.h"

using namespace engine;

namespace {

void Report(const std::string& text) { Log::Info(PathSpline::DEBUG_LOG_PREFIX + text); }

}  // namespace

void PathSpline::Describe(Type<PathSpline>& type) {
    type.Field("_points", &PathSpline::_points)
        .Field("_modes", &PathSpline::_modes)
        .Field("_loop", &PathSpline::_loop)
        .Field("_twoWay", &PathSpline::_twoWay)
        .Field("_traverseNodeBehaveDefault", &PathSpline::_traverseNodeBehaveDefault)
        .Field("_nodeSpacing", &PathSpline::_nodeSpacing)
        .Field("_heightOffFloor", &PathSpline::_heightOffFloor)
        .Field("_nodeGroupClassName", &PathSpline::_nodeGroupClassName)
        .Field("_groundLayers", &PathSpline::_groundLayers)
        .Field("_nodeGroup", &PathSpline::_nodeGroup);
}

void PathSpline::Reset() {
    _points.assign(std::begin(DEFAULT_START_POINTS), std::end(DEFAULT_START_POINTS));
    // Four points are one curve with a joint at each end, hence two modes.
    _modes.assign(2, ePointControlMode::FREE);
}

void PathSpline::_pLoop(bool value) {
    _loop = value;
    if (!_loop || _modes.empty()) return;
    _modes.back() = _modes.front();
    // Setting the first point to its own value moves nothing there, but copies it onto the last
    // point and ties the handles across the join. That needs _loop to be set already.
    SetControlPoint(0, _points.at(0));
}

int PathSpline::FindCurve(float& t) const {
    if (t >= 1) {
        t = 1;
        // The end belongs to the last curve at its own time 1, not to the start of a further one.
        return _pControlPointCount() - 4;
    }
    const float scaled = Clamp01(t) * _pCurveCount();
    // With 7 points there are 2 curves: t = 0.75 scales to 1.5, so curve 1 is used at time 0.5 and
    // its points begin at index 3.
    const int curve = std::min(ToInt(scaled), _pCurveCount() - 1);
    t = scaled - curve;
    return curve * 3;
}

Vector3 PathSpline::GetPoint(float t) const {
    if (_pCurveCount() == 0) return Owner()->Position();
    // FindCurve also changes t to the time within the curve, so it has to run before t is used
    // below.
    const Vector3* p = &_points[FindCurve(t)];
    return Owner()->TransformPoint(PathSplineTools::GetPoint(p[0], p[1], p[2], p[3], t));
}

Vector3 PathSpline::GetVelocity(float t) const {
    if (_pCurveCount() == 0) return Vector3::Zero();
    // The derivative is taken over the time within one curve, not over the whole spline.
    const Vector3* p = &_points[FindCurve(t)];
    return Owner()->TransformVector(PathSplineTools::GetFirstDerivative(p[0], p[1], p[2], p[3], t));
}

void PathSpline::SetControlPoint(int index, Vector3 point) {
    // An index out of range throws here, before anything has changed.
    const Vector3 delta = point - _points.at(index);
    const int last = _pControlPointCount() - 1;
    if (index % 3 == 0 && _loop && (index == 0 || index == last)) {
        // The first and last points of a loop are one joint, whose handles are the second point
        // and the second to last.
        _points.at(1) += delta;
        _points.at(last - 1) += delta;
        _points.front() = _points.back() = point;
    } else if (index % 3 == 0) {
        // A joint takes its handles along by the same amount, which keeps the bend around it. The
        // end joints of an open spline have one handle each.
        if (index > 0) _points[index - 1] += delta;
        if (index < last) _points[index + 1] += delta;
    }
    _points[index] = point;
    EnforceMode(index);
}

void PathSpline::SetControlPointMode(int index, ePointControlMode mode) {
    // A joint and its two handles share one mode: points 2, 3 and 4 all belong to joint 1.
    const int joint = JointOf(index);
    _modes.at(joint) = mode;
    if (_loop && (joint == 0 || joint == std::ssize(_modes) - 1)) _modes.front() = _modes.back() = mode;
    EnforceMode(index);
}

void PathSpline::EnforceMode(int index) {
    const int joint = JointOf(index);
    const ePointControlMode mode = _modes.at(joint);
    // A free joint ties nothing, and an end of an open spline has no second handle to tie.
    if (mode == ePointControlMode::FREE || (!_loop && (joint == 0 || joint == std::ssize(_modes) - 1))) return;

    const int middle = joint * 3;
    // At the join of a loop the handles wrap around: with 7 points, both joint 0 and joint 2 lie
    // between points 5 and 1.
    const int before = middle > 0 ? middle - 1 : _pControlPointCount() - 2;
    const int after = middle + 1 < _pControlPointCount() ? middle + 1 : 1;
    // The handle named by index stays put and the opposite one gives way. When index is the joint
    // itself, the handle before it stays.
    const Vector3 fixed = _points.at(index <= middle ? before : after);
    Vector3& enforced = _points.at(index <= middle ? after : before);
    Vector3 offset = _points.at(middle) - fixed;
    // With the fixed handle 2 units from the joint and the other 5, ALIGNED puts the other
    // opposite at 5, while MIRRORED puts it at 2.
    if (mode == ePointControlMode::ALIGNED) offset = offset.Normalized() * Distance(_points[middle], enforced);
    enforced = _points[middle] + offset;
}

void PathSpline::AddCurve() {
    if (_points.empty() || _modes.empty()) return Reset();
    for (int i = 0; i < 3; ++i) _points.push_back(_points.back() + Vector3::Right());
    _modes.push_back(_modes.back());
    // This is the former last joint, now with a handle on each side that its mode can tie.
    EnforceMode(_pControlPointCount() - 4);
    if (!_loop) return;
    // The new end is moved onto the first point to close the loop again, and the join is then tied
    // anew.
    _points.back() = _points.front();
    _modes.back() = _modes.front();
    EnforceMode(0);
}

void PathSpline::WrapToFloor() {
    for (Vector3& point : _points) {
        // The ray starts 500 above the point and is 1000 long, so it finds ground up to 500 above
        // or below. A point without a hit stays where it is, and handles are dropped one by one
        // just like joints.
        const Vector3 above = Owner()->TransformPoint(point) + Vector3::Up() * DIST_RAYCAST_OFFSET;
        if (const auto hit = Physics::Raycast(above, Vector3::Down(), DIST_RAYCAST, _groundLayers)) {
            point = Owner()->InverseTransformPoint(hit->point + Vector3::Up() * _heightOffFloor);
        }
    }
}

// Sets the length alone, as the sum of 100 straight chords, which cuts corners slightly on bends.
// The node count is worked out in CalculateTotalLength.
void PathSpline::CalculateTotalNodesToMake() {
    Report("Calculating Current Length of Spline with step size of: " + ToText(DIST_CHECK_STEP));
    _length = 0;
    for (int step = 0; step < RoundToInt(1 / DIST_CHECK_STEP); ++step) {
        _length += Distance(GetPoint(step * DIST_CHECK_STEP), GetPoint((step + 1) * DIST_CHECK_STEP));
    }
    Report("Spline estimated to be: " + ToText(_length));
}

void PathSpline::CalculateTotalLength() {
    CalculateTotalNodesToMake();
    Report("Node Spacing Set to be: " + ToText(_nodeSpacing));
    // Cleared first, so that the early returns leave PlotNodes with nothing to place.
    _nodesToPlace = 0;
    if (_nodeSpacing <= 0) return Report("Node spacing is either 0 or negative, can not create nodes.");
    if (_length < _nodeSpacing) return Report("Spline is shorter than node spacing, no nodes will be made.");
    const float ratio = _length / _nodeSpacing;
    // Rounds down: a length of 25 with a spacing of 10 gives 2 nodes.
    _nodesToPlace = FloorToInt(ratio);
    Report(fmt::format("Spacing and Lenth will allow for {} nodes. ({})", _nodesToPlace, ToText(ratio)));
}

void PathSpline::DeleteNodes() {
    Report("Deleting Old Nodes");
    if (_nodeGroup) DestroyNow(_nodeGroup->Owner());
}

void PathSpline::PlotNodes() {
    Report("Request To Plot New Nodes");
    // The old group goes even when the spline turns out too short for new nodes.
    DeleteNodes();
    CalculateTotalLength();
    if (_nodesToPlace < 1) return;
    Report(fmt::format("Nodes will have 2 way links: {}", _twoWay ? "True" : "False"));

    const std::string className = _nodeGroupClassName.empty() ? DEFAULT_NODE_GROUP_CLASS_NAME : _nodeGroupClassName;
    const auto object = SceneObject::Create(NODE_GROUP_NAME_PREFIX + Owner()->Name(), Owner()->Parent());
    object->SetPosition(Owner()->Position());
    if (const TypeInfo* groupClass = FindClass(className)) {
        _nodeGroup = object->AddComponent(*groupClass).As<PathNodeGroup>();
    }
    if (!_nodeGroup) {
        // Reached when the class is unknown or gives no node group; the new object is removed so
        // that no empty one stays in the scene.
        DestroyNow(object);
        return Log::Error(fmt::format("{}{} is not a class of node group", DEBUG_LOG_PREFIX, className), this);
    }

    for (int i = 0; i < _nodesToPlace; ++i) {
        // Four nodes come at 0, 0.25, 0.5 and 0.75. Time 1 is left out, so on a loop no node lands
        // on the first. The steps are equal in time, so actual gaps can differ from the spacing
        // asked for.
        const float t = static_cast<float>(i) / _nodesToPlace;
        _nodeGroup->EditorMakeNode(GetPoint(t), GetDirection(t));
        if (i > 0) LinkNodes(i - 1, i);
    }
    if (_loop) LinkNodes(_nodesToPlace - 1, 0);
    Report("Node creation complete.");
}

void PathSpline::LinkNodes(int from, int to) {
    const auto link = [&](int start, int end) {
        const Ref<NodeLink> made = _nodeGroup->EditorMakeLink(start, end);
        // A link may not have been made, so it is checked before its behaviour is set.
        if (made && _traverseNodeBehaveDefault != 0) made->_traverseLinkBehaviour = _traverseNodeBehaveDefault;
    };
    link(from, to);
    if (_twoWay) link(to, from);
}
