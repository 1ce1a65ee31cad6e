/// A rectangle anchored in its parent's, which drives the x and y of its object's local position.
#pragma once

#include <array>

#include "engine/base/Enum.h"
#include "engine/gui/layout/RectPlacement.h"
#include "engine/scene/Component.h"
#include "engine/scene/PoseDriver.h"

namespace engine {

class Canvas;

ENGINE_ENUM(Axis, Horizontal, Vertical);
ENGINE_ENUM(RectEdge, Left, Right, Top, Bottom);

/// Units are the canvas's, y up. A new one fills its parent. Writing the object's position moves the anchored position
/// with it. Every value is worked out when asked for, also on inactive objects and templates.
class RectTransform final : public Component, public PoseDriver {
public:
    static void Describe(Type<RectTransform>& type);

    /// The object's rectangle, which is added when it has none.
    static Ref<RectTransform> Of(Ref<SceneObject> object);

    Vector2 AnchorMin();
    Vector2 AnchorMax();
    Vector2 Pivot();
    /// From the anchors' own pivot point to this rectangle's pivot.
    Vector2 AnchoredPosition();
    /// How much larger it is than the space between its anchors.
    Vector2 SizeDelta();
    /// From the lower left anchor to the lower left corner, and likewise for the upper right.
    Vector2 OffsetMin();
    Vector2 OffsetMax();
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 sizeDelta);
    void SetOffsets(Vector2 min, Vector2 max);

    /// Gives it that length and keeps its anchors.
    void SetSize(Axis axis, float size);
    /// Anchors it to one edge of its parent, that far inside and that long.
    void SetInsetAndSize(RectEdge edge, float inset, float size);

    /// In its own space, where the pivot is the origin.
    Rect LocalRect();
    Vector2 Size() { return LocalRect().Size(); }
    float Width() { return Size().x; }
    float Height() { return Size().y; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners();
    /// The box around it, in screen pixels.
    Rect ScreenRect();
    /// The point of its plane that lies under a screen point; none when it has no area to meet.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint);
    /// Where a ray of the world meets the plane of an object's x and y, in its own space.
    static std::optional<Vector2> MeetPlane(const SceneObject& object, const Ray& ray);

    /// Whether a layout on its parent leaves it alone.
    bool IgnoresLayout() const { return _ignoresLayout; }
    /// The outermost canvas at or above it, or null.
    Ref<Canvas> RootCanvas() const;
    /// Brings its object's position, and those of the rectangles below it, up to date.
    void Refresh();
    /// The same for everything below an object that has that rectangle.
    static void RefreshChildren(const SceneObject& object, const Rect& rect);
    /// For walks down the tree: the same for this object alone, given its parent's rectangle. Returns its own.
    Rect PlaceIn(const Rect& parent);

private:
    void OnWake() override { Refresh(); }
    void OnParentChanged() override { Refresh(); }
    void AdoptLocalPosition() override;

    template <class F>
    static void DescribePlacement(Type<RectTransform>& type, const char* name, std::optional<F> RectPlacement::*member);

    /// That of the nearest rectangle above.
    Rect ParentRect() const;
    Rect PlaceInWorld();
    /// The size of the space between its anchors.
    Vector2 Span(const Rect& parent) const;
    Vector2 AnchorPoint(const Rect& parent) const;
    /// Takes in a new placement, a turned screen or a position written to the object.
    RectTransform& Synced();
    void ApplyPlacement(bool isPortrait);
    void OnPlacementChanged();
    void Change(Vector2& field, Vector2 value);

    RectPlacement _placement;
    std::optional<RectPlacement> _portrait;
    bool _ignoresLayout = false;
    bool _isPlacementPending = false;
    bool _isPortrait = false;

    Vector2 _anchorMin{0, 0};
    Vector2 _anchorMax{1, 1};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta;
    /// What was last written to the object: any other position there is the game's doing.
    Vector2 _drivenPosition;
};

}  // namespace engine
