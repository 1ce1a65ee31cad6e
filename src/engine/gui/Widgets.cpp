/*
 * Finds which widget a screen point hits, and the reverse: a point at which a given widget can be
 * hit. TapPoint brings the layout up to date and then puts candidate points through HitTest,
 * whereas HitTest itself works on the rectangles as they stand.
 */
#include "engine/gui/Widgets.h"

#include "engine/gui/Canvas.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/draw/WidgetWalk.h"
#include "engine/gui/input/Listeners.h"
#include "engine/gui/layout/Layout.h"
#include "engine/platform/Screen.h"

namespace engine::Widgets {
namespace {

// A graphic can block pointers without any listener. An object that merely listens needs a
// RectTransform as well.
bool StopsPointers(const WidgetNode& node) {
    if (node.graphic && node.graphic->IsHitTarget()) return true;
    const bool listens =
        !ListenersOn<PointerListener>(*node.object).empty() || !ListenersOn<DragListener>(*node.object).empty();
    return listens && node.object->GetComponent<RectTransform>();
}

/// Whether a press on the object that was hit is the widget's, and not that of a control inside it.
bool Reaches(Ref<SceneObject> hit, Ref<SceneObject> widget) {
    while (hit && hit != widget && ListenersOn<PointerListener>(*hit).empty()) hit = hit->Parent();
    // A hit on a plain label inside a button climbs to the button. A hit on a nested control stops
    // there, as that control has a pointer listener of its own.
    return hit == widget;
}

}  // namespace

Ref<SceneObject> HitTest(Vector2 screenPoint) {
    Ref<SceneObject> hit;
    for (const Ref<Canvas> canvas : Canvas::Roots()) {
        const Ray ray = canvas->ScreenPointToRay(screenPoint);
        WalkWidgets(*canvas, WalkPurpose::Query, [&](const WidgetNode& node) {
            if (!node.takesPointers || (node.clip && !node.clip->rect.Contains(screenPoint))) return;
            const std::optional<Vector2> point = RectTransform::MeetPlane(*node.object, ray);
            // Later widgets replace earlier ones, so the walk's order, from back to front, decides
            // the result.
            if (point && node.rect.Contains(*point) && StopsPointers(node)) hit = node.object;
        });
    }
    return hit;
}

std::optional<Vector2> TapPoint(Ref<SceneObject> widget) {
    if (!widget || !widget->IsActiveInHierarchy()) return std::nullopt;
    UpdateLayout();
    const Rect rect = RectTransform::Of(widget)->ScreenRect();
    const Rect screen = Rect::FromMinMax({}, Screen::Size());
    // The middle row is tried first, from its middle: in a 200 by 100 rectangle, (100, 50) and
    // then (50, 50).
    constexpr float Fractions[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
    for (const float y : Fractions) {
        for (const float x : Fractions) {
            const Vector2 point = rect.Min() + Scale(rect.Size(), {x, y});
            if (screen.Contains(point) && Reaches(HitTest(point), widget)) return point;
        }
    }
    return std::nullopt;
}

void UpdateLayout() {
    for (const Ref<Canvas> canvas : Canvas::Roots()) canvas->Fit();
    Layout::ArrangeAll();
}

}  // namespace engine::Widgets
