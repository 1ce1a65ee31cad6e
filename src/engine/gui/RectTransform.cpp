/*
 * Keeps a rectangle in two forms: the placement given as data, and the anchors, pivot, position
 * and size delta worked out from it. Reads go through Synced, which first applies a pending
 * placement or a turned screen, then takes in a position written to the object from elsewhere.
 * Setters sync too, change a value and write the result back with PlaceIn. Sizes are found by
 * climbing to the nearest rectangle above, while Refresh pushes positions down. _drivenPosition
 * tells a foreign write from its own.
 */
#include "engine/gui/RectTransform.h"

#include "engine/gui/Canvas.h"
#include "engine/platform/Screen.h"
#include "engine/reflection/Type.h"

namespace engine {
namespace {

// Used on an axis whose anchors coincide when no size is given.
constexpr Vector2 DefaultSize{100, 100};
constexpr Vector2 Middle{0.5f, 0.5f};

// The pivot is the origin: 100 by 50 with a centred pivot starts at (-50, -25).
Rect RectIn(Vector2 span, Vector2 sizeDelta, Vector2 pivot) {
    const Vector2 size = span + sizeDelta;
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

bool IsSame(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

}  // namespace

template <class F>
void RectTransform::DescribePlacement(Type<RectTransform>& type, const char* name,
                                      std::optional<F> RectPlacement::*member) {
    type.Property(
        name, [member](RectTransform& rect) { return (rect._placement.*member).value_or(F{}); },
        [member](RectTransform& rect, F value) {
            rect._placement.*member = value;
            rect.OnPlacementChanged();
        });
}

void RectTransform::Describe(Type<RectTransform>& type) {
    DescribePlacement(type, "anchor", &RectPlacement::anchor);
    DescribePlacement(type, "pivot", &RectPlacement::pivot);
    DescribePlacement(type, "offset", &RectPlacement::offset);
    DescribePlacement(type, "size", &RectPlacement::size);
    DescribePlacement(type, "margins", &RectPlacement::margins);
    DescribePlacement(type, "scale", &RectPlacement::scale);
    type.Field("portrait", &RectTransform::_portrait)
        .Field("ignoreLayout", &RectTransform::_ignoresLayout)
        .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);

    // For copies, rather than for data.
    type.Field("_placement", &RectTransform::_placement)
        .Field("_isPlacementPending", &RectTransform::_isPlacementPending)
        .Field("_isPortrait", &RectTransform::_isPortrait)
        .Field("_anchorMin", &RectTransform::_anchorMin)
        .Field("_anchorMax", &RectTransform::_anchorMax)
        .Field("_pivot", &RectTransform::_pivot)
        .Field("_anchoredPosition", &RectTransform::_anchoredPosition)
        .Field("_sizeDelta", &RectTransform::_sizeDelta)
        .Field("_drivenPosition", &RectTransform::_drivenPosition);
}

Ref<RectTransform> RectTransform::Of(Ref<SceneObject> object) {
    const Ref<RectTransform> rect = object->GetComponent<RectTransform>();
    return rect ? rect : object->AddComponent<RectTransform>();
}

Vector2 RectTransform::AnchorMin() { return Synced()._anchorMin; }
Vector2 RectTransform::AnchorMax() { return Synced()._anchorMax; }
Vector2 RectTransform::Pivot() { return Synced()._pivot; }
Vector2 RectTransform::AnchoredPosition() { return Synced()._anchoredPosition; }
Vector2 RectTransform::SizeDelta() { return Synced()._sizeDelta; }
Vector2 RectTransform::OffsetMin() { return AnchoredPosition() - Scale(SizeDelta(), Pivot()); }
Vector2 RectTransform::OffsetMax() { return OffsetMin() + SizeDelta(); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Change(_anchorMin, min);
    Change(_anchorMax, max);
}

void RectTransform::SetPivot(Vector2 pivot) { Change(_pivot, pivot); }
void RectTransform::SetSizeDelta(Vector2 sizeDelta) { Change(_sizeDelta, sizeDelta); }

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Synced()._anchoredPosition = position;
    // Only this object moves: its size stays, so the positions below, being relative to it, still
    // hold.
    PlaceIn(ParentRect());
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // The size goes first, as the position is worked out from it: offsets of 10 and -30 with a
    // centred pivot give a size delta of -40 and a position of 10 - 20 = -10.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + Scale(_sizeDelta, _pivot));
}

void RectTransform::SetSize(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    Vector2 sizeDelta = SizeDelta();
    sizeDelta[i] = size - Span(ParentRect())[i];
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetInsetAndSize(RectEdge edge, float inset, float size) {
    const int i = edge == RectEdge::Left || edge == RectEdge::Right ? 0 : 1;
    const bool isHigh = edge == RectEdge::Right || edge == RectEdge::Top;
    Vector2 anchorMin = AnchorMin(), anchorMax = AnchorMax(), min = OffsetMin(), max = OffsetMax();
    anchorMin[i] = anchorMax[i] = isHigh ? 1 : 0;
    // At a high edge, an inset of 10 and a size of 50 give offsets of -60 and -10.
    min[i] = isHigh ? -inset - size : inset;
    max[i] = min[i] + size;
    SetAnchors(anchorMin, anchorMax);
    SetOffsets(min, max);
}

Rect RectTransform::LocalRect() {
    Synced();
    // Coinciding anchors leave no span whatever the parent's size, so the climb through ParentRect
    // is spared.
    return RectIn(IsSame(_anchorMin, _anchorMax) ? Vector2{} : Span(ParentRect()), _sizeDelta, _pivot);
}

std::array<Vector3, 4> RectTransform::WorldCorners() {
    const Rect rect = PlaceInWorld();
    const auto corner = [&](float x, float y) { return Owner()->TransformPoint({x, y, 0}); };
    return {corner(rect.x, rect.y), corner(rect.x, rect.YMax()), corner(rect.XMax(), rect.YMax()),
            corner(rect.XMax(), rect.y)};
}

Rect RectTransform::ScreenRect() {
    const Ref<Canvas> canvas = RootCanvas();
    Vector2 min{Infinity, Infinity}, max = -min;
    for (const Vector3 corner : WorldCorners()) {
        const Vector2 point = canvas ? canvas->WorldToScreen(corner) : corner.XY();
        min = Min(min, point);
        max = Max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screenPoint) {
    const Ref<Canvas> canvas = RootCanvas();
    PlaceInWorld();
    return MeetPlane(*Owner(),
                     canvas ? canvas->ScreenPointToRay(screenPoint) : Ray(Vector3(screenPoint), Vector3::Forward()));
}

std::optional<Vector2> RectTransform::MeetPlane(const SceneObject& object, const Ray& ray) {
    // Solved without the z axis, which flat things often scale to nothing.
    const Matrix4& matrix = object.LocalToWorld();
    const Vector3 right = matrix.Column(0).XYZ(), up = matrix.Column(1).XYZ();
    const Vector3 offset = ray.origin - matrix.Column(3).XYZ();
    // Cramer's rule, with the distance along the ray eliminated. For axes of length 2 along x and
    // y, a ray along z and an offset of (6, 4, -10), area is 4 and the point is (12, 8) / 4 = (3,
    // 2).
    const float area = Dot(Cross(right, up), ray.direction);
    // Zero when the ray runs along the plane or an axis is scaled to nothing.
    if (area == 0) return std::nullopt;
    return Vector2{Dot(Cross(offset, up), ray.direction), Dot(Cross(right, offset), ray.direction)} / area;
}

Ref<Canvas> RectTransform::RootCanvas() const { return Canvas::RootOf(Owner()); }

void RectTransform::Refresh() { RefreshChildren(*Owner(), PlaceIn(ParentRect())); }

void RectTransform::RefreshChildren(const SceneObject& object, const Rect& rect) {
    for (const SceneObject* child : object.RawChildren()) {
        const Ref<RectTransform> childRect = child->GetComponent<RectTransform>();
        // An object without a rectangle passes its parent's through, just as ParentRect skips it
        // on the way up.
        RefreshChildren(*child, childRect ? childRect->PlaceIn(rect) : rect);
    }
}

Rect RectTransform::PlaceIn(const Rect& parent) {
    Synced();
    SceneObject& object = *Owner();
    const Vector2 position = AnchorPoint(parent) + _anchoredPosition;
    if (!IsSame(position, _drivenPosition) && !object.IsTemplate()) {
        // Recorded before the write, so that a Synced running during it does not take the new
        // position for a foreign one.
        _drivenPosition = position;
        object.SetLocalPosition(Vector3(position, object.LocalPosition().z));
    }
    return RectIn(Span(parent), _sizeDelta, _pivot);
}

Rect RectTransform::PlaceInWorld() {
    // The canvas is fitted first, since ParentRect may end at its rectangle.
    if (const Ref<Canvas> canvas = RootCanvas()) canvas->Fit();
    return PlaceIn(ParentRect());
}

Rect RectTransform::ParentRect() const {
    for (Ref<SceneObject> above = Owner()->Parent(); above; above = above->Parent()) {
        if (const Ref<RectTransform> rect = above->GetComponent<RectTransform>()) return rect->LocalRect();
    }
    const Ref<Canvas> canvas = RootCanvas();
    return canvas ? canvas->LocalRect() : Rect{};
}

Vector2 RectTransform::Span(const Rect& parent) const { return Scale(parent.Size(), _anchorMax - _anchorMin); }

// In a parent from -200 to 200, anchors at 0.25 and 0.75 with a centred pivot give -200 + 100 +
// 100 = 0.
Vector2 RectTransform::AnchorPoint(const Rect& parent) const {
    return parent.Min() + Scale(parent.Size(), _anchorMin) + Scale(Span(parent), _pivot);
}

RectTransform& RectTransform::Synced() {
    // Without a portrait placement a turned screen changes nothing here, which keeps
    // ApplyPlacement from overwriting values set by code.
    const bool isPortrait = _portrait && Screen::IsPortrait();
    if (_isPlacementPending || isPortrait != _isPortrait) ApplyPlacement(isPortrait);
    // Comes after the placement, so a position written to the object wins over the placement's
    // offset.
    if (!IsSame(Owner()->LocalPosition().XY(), _drivenPosition) && !Owner()->IsTemplate()) AdoptLocalPosition();
    return *this;
}

void RectTransform::AdoptLocalPosition() {
    // Set first, or the Synced call below would find the same mismatch and recurse without end.
    _drivenPosition = Owner()->LocalPosition().XY();
    _anchoredPosition = _drivenPosition - Synced().AnchorPoint(ParentRect());
}

void RectTransform::ApplyPlacement(bool isPortrait) {
    _isPlacementPending = false;
    _isPortrait = isPortrait;
    const RectPlacement placement = isPortrait ? _placement.With(*_portrait) : _placement;
    const Anchors anchors = placement.anchor.value_or(placement.size ? Anchors{Middle, Middle} : Anchors{});
    const Edges margins = placement.margins.value_or(Edges{});

    _anchorMin = anchors.min;
    _anchorMax = anchors.max;
    _pivot = placement.pivot.value_or(anchors.pivot);
    _anchoredPosition = placement.offset.value_or(Vector2{});
    _sizeDelta = placement.size.value_or(DefaultSize);
    for (const int i : {0, 1}) {
        if (_anchorMin[i] == _anchorMax[i]) continue;
        // A stretched axis ignores the size. Margins of 10 and 30 with a centred pivot give a
        // delta of -40 and move the position by 10 - 20 = -10.
        _sizeDelta[i] = -margins.Low()[i] - margins.High()[i];
        _anchoredPosition[i] += margins.Low()[i] + _sizeDelta[i] * _pivot[i];
    }
    // A scale given only for portrait has to be undone on turning back, hence the 1. When neither
    // placement gives one, the object's scale is left alone.
    if (placement.scale || (_portrait && _portrait->scale)) {
        Owner()->SetLocalScale(Vector3::One() * placement.scale.value_or(1));
    }
}

void RectTransform::OnPlacementChanged() {
    _isPlacementPending = true;
    // Before waking, the change is only marked; OnWake refreshes and so applies it.
    if (HasWoken()) Refresh();
}

void RectTransform::Change(Vector2& field, Vector2 value) {
    // Synced first, or a pending placement would later overwrite the new value.
    Synced();
    if (IsSame(field, value)) return;
    field = value;
    Refresh();
}

}  // namespace engine
