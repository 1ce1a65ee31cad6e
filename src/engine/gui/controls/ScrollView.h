/// Moves a large rectangle behind a small one by dragging, flinging and the wheel.
#pragma once

#include "engine/gui/RectTransform.h"
#include "engine/gui/input/Actions.h"
#include "engine/gui/input/Pointer.h"

namespace engine {

/// It does not clip: give the viewport a ClipMask. It runs in unscaled time.
class ScrollView : public Component, public DragListener {
public:
    static void Describe(Type<ScrollView>& type);

    Ref<RectTransform> Content() const { return _content; }
    void SetContent(Ref<RectTransform> content) { _content = content; }
    /// Its own rectangle unless another is set.
    Ref<RectTransform> Viewport() const { return _viewport ? _viewport : RectTransform::Of(Owner()); }
    void SetViewport(Ref<RectTransform> viewport) { _viewport = viewport; }
    bool IsHorizontal() const { return _horizontal; }
    void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
    bool IsVertical() const { return _vertical; }
    void SetVertical(bool vertical) { _vertical = vertical; }
    void SetInertia(bool inertia) { _inertia = inertia; }

    /// Of the content, in units a second.
    Vector2 Velocity() const { return _velocity; }
    /// 0 shows the content's left or bottom end, 1 its right or top end. Setting one stops the motion along it.
    float HorizontalNormalizedPosition() const { return NormalizedPosition(0); }
    float VerticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }

    void OnGrab(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vector2 notches) override;

private:
    /// Along one axis: how far the view is from the content's low end, and the most that this can be.
    struct Travel {
        float at = 0;
        float range = 0;

        float Overshoot() const { return at - Clamp(at, 0, range); }
    };

    void OnWake() override;
    void OnDisable() override;
    void OnLateFrame() override;

    bool Scrolls(int axis) const { return _content && (axis == 0 ? _horizontal : _vertical); }
    Travel Measure(int axis) const;
    void MoveContent(int axis, float distance);
    void Coast(int axis, float seconds);
    void PlaceThumb();
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float position);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    Ref<RectTransform> _thumb;  // shows, within its parent, which part is in view
    bool _horizontal = false;
    bool _vertical = true;
    bool _inertia = true;
    Actions _dragActions;
    Actions _dragEndActions;

    Vector2 _velocity;
    Vector2 _dragged;        // in this frame
    Vector2 _wheelDistance;  // still to go
    std::optional<int> _dragPointer;
};

}  // namespace engine
