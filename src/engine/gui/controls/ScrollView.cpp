/*
 * Scrolls the content by changing its anchored position, one axis at a time. Pointer drags move it
 * at once and add up in _dragged, which the late frame turns into a velocity; after the release,
 * Coast spends that velocity and the remaining wheel distance. Everything rests on Measure, which
 * tells how far the view is from the content's low end. Moving the content by a positive distance
 * lowers that figure by as much.
 */
#include "engine/gui/controls/ScrollView.h"

#include "engine/gui/layout/Layout.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// A fling at 1000 units a second is down to 135 after one second.
constexpr float SpeedKeptPerSecond = 0.135f;
constexpr float RestSpeed = 2;  // units a second
constexpr float RestDistance = 0.1f;
constexpr float SpringTime = 0.1f;   // seconds
constexpr float EdgeResistance = 8;  // how much stiffer dragging is when a whole view past the end
constexpr float VelocityRate = 20;   // how quickly the velocity follows the pointer, a second
constexpr float WheelStep = 0.18f;   // of the view, for each notch
constexpr float WheelRate = 18;      // a second

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::_content)
        .Field("viewport", &ScrollView::_viewport)
        .Field("thumb", &ScrollView::_thumb)
        .Field("horizontal", &ScrollView::_horizontal)
        .Field("vertical", &ScrollView::_vertical)
        .Field("inertia", &ScrollView::_inertia)
        .Field("onDrag", &ScrollView::_dragActions)
        .Field("onDragEnd", &ScrollView::_dragEndActions);
}

// Without content both figures are 0, so callers see nothing to scroll.
ScrollView::Travel ScrollView::Measure(int axis) const {
    if (!_content) return {};
    const Rect view = Viewport()->LocalRect(), content = _content->LocalRect();
    // Summed from local positions, which stay exact while the screen is scaled by a transition.
    float low = content.Min()[axis];
    for (Ref<SceneObject> object = _content->Owner(); object && object != Viewport()->Owner();
         object = object->Parent()) {
        low += object->LocalPosition()[axis];
    }
    const float range = content.Size()[axis] - view.Size()[axis];
    // Content smaller than the view rests where its pivot puts it.
    const float spare = std::max(0.0f, -range) * _content->Pivot()[axis];
    return {view.Min()[axis] - low + spare, std::max(0.0f, range)};
}

void ScrollView::MoveContent(int axis, float distance) {
    if (distance == 0) return;
    Vector2 position = _content->AnchoredPosition();
    position[axis] += distance;
    _content->SetAnchoredPosition(position);
}

float ScrollView::NormalizedPosition(int axis) const {
    // Sizes may have changed since the last layout, and the measurement depends on them.
    Layout::ArrangeAll();
    const Travel travel = Measure(axis);
    // When everything fits, the answer is 0 (left) for the horizontal axis and 1 (top) for the
    // vertical one, which are the axis numbers themselves.
    return travel.range > 0 ? travel.at / travel.range : axis;
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    if (!_content) return;
    Layout::ArrangeAll();
    const Travel travel = Measure(axis);
    // At 30 of a range of 200, asking for 0.5 moves the content by 30 - 100 = -70, which puts the
    // view at 100.
    MoveContent(axis, travel.at - position * travel.range);
    _velocity[axis] = _wheelDistance[axis] = 0;
}

// Pressing on moving content stops it.
void ScrollView::OnGrab(const PointerEvent&) { _velocity = _wheelDistance = {}; }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // The first pointer to drag keeps the content until it lets go; others are ignored meanwhile.
    if (!_dragPointer) _dragPointer = event.pointerId;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (_dragPointer != event.pointerId) return;
    const Ref<RectTransform> viewport = Viewport();
    const auto from = viewport->ScreenToLocal(event.position - event.delta);
    const auto to = viewport->ScreenToLocal(event.position);
    if (!from || !to) return;
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        const float overshoot = std::abs(Measure(axis).Overshoot()) / std::max(viewport->Size()[axis], 1.0f);
        // Past an end the pointer's movement is at least halved: half a view beyond it, 60 units
        // of pointer move the content by 10.
        const float distance = (*to - *from)[axis] / (overshoot > 0 ? 2 + overshoot * EdgeResistance : 1);
        MoveContent(axis, distance);
        _dragged[axis] += distance;
    }
    _dragActions();
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (_dragPointer != event.pointerId) return;
    _dragPointer.reset();
    _dragged = {};
    _dragEndActions();
}

void ScrollView::OnWheel(Vector2 notches) {
    const int axis = _vertical ? 1 : 0;
    _velocity = {};
    // The distance is added up, so quick notches carry further. A horizontal view also follows an
    // ordinary vertical wheel.
    _wheelDistance[axis] += (_vertical ? -notches.y : notches.y - notches.x) * WheelStep * Viewport()->Size()[axis];
}

void ScrollView::OnWake() { RectTransform::Of(Owner()); }

void ScrollView::OnDisable() {
    _dragPointer.reset();
    _velocity = _wheelDistance = _dragged = {};
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    if (!_content || seconds <= 0) return;
    if (_dragPointer) {
        // Taking _dragged and clearing it lets a pointer held still pull the velocity down towards
        // 0 before the release.
        _velocity = Lerp(_velocity, std::exchange(_dragged, {}) / seconds, VelocityRate * seconds);
    } else {
        for (const int axis : {0, 1}) {
            if (Scrolls(axis)) Coast(axis, seconds);
        }
    }
    if (_thumb) PlaceThumb();
}

void ScrollView::Coast(int axis, float seconds) {
    const Travel travel = Measure(axis);
    const float overshoot = travel.Overshoot();
    float& speed = _velocity[axis];
    // Beyond an end, a spring replaces both the fling and the wheel. SmoothDamp also updates the
    // speed, so a fling runs on smoothly into its bounce.
    if (std::abs(overshoot) > RestDistance) {
        _wheelDistance[axis] = 0;
        return MoveContent(axis, SmoothDamp(0, overshoot, speed, SpringTime, Infinity, seconds));
    }
    // The power makes the slowdown the same at any frame rate.
    speed = _inertia && std::abs(speed) > RestSpeed ? speed * std::pow(SpeedKeptPerSecond, seconds) : 0;

    // The wheel stops at the ends, where a fling bounces.
    float& wheel = _wheelDistance[axis];
    // At 30 of a range of 200, the wheel may still move the content by -170 to 30.
    wheel = std::abs(wheel) > RestDistance ? Clamp(wheel, travel.at - travel.range, travel.at) : 0;
    const float wheelStep = wheel * Clamp01(WheelRate * seconds);
    wheel -= wheelStep;
    // The overshoot is at most RestDistance here, and adding it closes that last gap. The speed is
    // not clamped, so a fling can pass the end and spring back in later frames.
    MoveContent(axis, overshoot + speed * seconds + wheelStep);
}

void ScrollView::PlaceThumb() {
    const int axis = _vertical ? 1 : 0;
    const Travel travel = Measure(axis);
    const float view = Viewport()->Size()[axis], whole = view + travel.range;
    _thumb->Owner()->SetActive(travel.range > 0);
    if (travel.range <= 0) return;
    Vector2 min = _thumb->AnchorMin(), max = _thumb->AnchorMax();
    // With a view of 100 at 50 of a range of 300, the thumb spans 0.125 to 0.375 of its parent.
    // Past an end the clamping shortens it.
    min[axis] = Clamp01(travel.at / whole);
    max[axis] = Clamp01((travel.at + view) / whole);
    _thumb->SetAnchors(min, max);
}

}  // namespace engine
