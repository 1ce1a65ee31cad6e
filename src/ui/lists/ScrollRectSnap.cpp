/*
 * Turns the end of a drag into a glide towards one entry of `points`, which holds normalised
 * scroll positions. OnDrag notes the stop where a drag began and halts a running glide; DragEnd
 * picks `target` and raises LerpH or LerpV; OnFrame then moves the view through Glide until the
 * flag falls. DragEnd also sets dragInit again, without which the next drag would keep the old
 * starting stop.
 */
#include "ui/lists/ScrollRectSnap.h"

#include "engine/gui/controls/ScrollView.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"

using namespace engine;

void ScrollRectSnap::Describe(Type<ScrollRectSnap>& type) {
    type.Field("screens", &ScrollRectSnap::screens)
        .Field("snapSpeed", &ScrollRectSnap::snapSpeed)
        .Field("inertiaCutoffMagnitude", &ScrollRectSnap::inertiaCutoffMagnitude)
        .Field("snapInH", &ScrollRectSnap::snapInH)
        .Field("snapInV", &ScrollRectSnap::snapInV)
        .Field("points", &ScrollRectSnap::points)
        .Method("SnapTo", &ScrollRectSnap::SnapTo)
        .Method("OnDrag", &ScrollRectSnap::OnDrag)
        .Method("DragEnd", &ScrollRectSnap::DragEnd);
}

int ScrollRectSnap::FindNearest(float value, const std::vector<float>& values) {
    return static_cast<int>(std::ranges::min_element(values, {}, [=](float other) { return std::abs(other - value); }) -
                            values.begin());
}

void ScrollRectSnap::OnStart() {
    scroll = GetComponent<ScrollView>();
    scroll->SetInertia(true);
    if (screens > 0) {
        // Three screens give a step of 0.5 and stops at 0, 0.5 and 1; a single screen has the one
        // stop 0, with no division by zero.
        stepSize = screens > 1 ? 1.0f / (screens - 1) : 0;
        points.resize(screens);
        for (int i = 0; i < screens; i++) points[i] = stepSize * i;
    } else if (!points.empty()) {
        points[0] = 0;
    }
}

void ScrollRectSnap::OnFrame() {
    if (LerpH) scroll->SetHorizontalNormalizedPosition(Glide(scroll->HorizontalNormalizedPosition(), targetH, LerpH));
    if (LerpV) scroll->SetVerticalNormalizedPosition(Glide(scroll->VerticalNormalizedPosition(), targetV, LerpV));
}

float ScrollRectSnap::Glide(float position, float goal, bool& isGliding) const {
    // The view keeps its position in canvas units, too coarsely for a glide ever to get closer than this.
    constexpr float Arrived = 1e-4f;
    position = Lerp(position, goal, snapSpeed * Time::Delta());
    if (std::abs(position - goal) > Arrived) return position;
    // The flag falls before the listener runs, and OnFrame puts the view on the exact goal after
    // the listener has returned.
    isGliding = false;
    if (_onTarget) _onTarget(target);
    return goal;
}

void ScrollRectSnap::SnapTo(int stop) {
    if (stop >= 0 && stop < std::ssize(points)) scroll->SetVerticalNormalizedPosition(points[stop]);
}

bool ScrollRectSnap::IsDraggedVertically() const {
    return scroll->IsVertical() && (snapInV || !scroll->IsHorizontal());
}

float ScrollRectSnap::DragPosition() const {
    return IsDraggedVertically() ? scroll->VerticalNormalizedPosition() : scroll->HorizontalNormalizedPosition();
}

void ScrollRectSnap::OnDrag() {
    // dragInit holds for the first event of a drag, so later events leave the starting stop alone.
    if (std::exchange(dragInit, false)) dragStartNearest = FindNearest(DragPosition(), points);
    LerpH = LerpV = false;
}

void ScrollRectSnap::DragEnd() {
    dragInit = true;
    if (points.empty()) return;
    target = FindNearest(DragPosition(), points);
    const Vector2 velocity = scroll->Velocity();
    // A drag that already reached another stop keeps it; a quick flick that ended nearest its
    // starting stop can still move one stop on. With three stops, a fast enough negative velocity
    // leads from stop 1 to stop 2, while at stop 2 the clamp holds it there.
    if (target == dragStartNearest && velocity.LengthSquared() > inertiaCutoffMagnitude * inertiaCutoffMagnitude) {
        const float flick = IsDraggedVertically() ? velocity.y : velocity.x;
        target = Clamp(target + (flick < 0 ? 1 : flick > 1 ? -1 : 0), 0, static_cast<int>(points.size()) - 1);
    }

    const float horizontal = scroll->HorizontalNormalizedPosition(), vertical = scroll->VerticalNormalizedPosition();
    LerpH = scroll->IsHorizontal() && snapInH && horizontal > 0 && horizontal < 1;
    LerpV = scroll->IsVertical() && snapInV && vertical >= 0 && vertical <= 1;
    targetH = targetV = points[target];
}
