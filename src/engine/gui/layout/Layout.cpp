/*
 * Sizes objects to their content and places their children in stacks or grids. Arrange gathers the
 * children that take part, calls MeasureContent for each fitted axis, then lets PlaceContent
 * position the children through Place. Both steps record resizes in one flag, and ArrangeAll
 * repeats its passes while a layout reports one, up to a fixed limit. The item list and the
 * rectangle that Place relies on are set by Arrange, so the virtual methods must run within it.
 */
#include "engine/gui/layout/Layout.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/reflection/Type.h"

namespace engine {
namespace {

// Bounds the work when layouts keep resizing one another and would never settle.
constexpr int MaxPasses = 4;
// Smaller differences in size count as none, so that rounding alone does not bring on another
// pass.
constexpr float Tolerance = 0.01f;

struct EnabledLayouts {
    std::vector<Ref<Layout>> all;
};

/// True when that changed the size.
bool Resize(RectTransform& rect, int axis, float size) {
    if (std::abs(rect.Size()[axis] - size) < Tolerance) return false;
    rect.SetSize(static_cast<Axis>(axis), size);
    return true;
}

// Spacing lies only between items: 3 of 100 with spacing 10 take 3 * 110 - 10 = 320. No items take
// 0, not a negative spacing.
float RunLength(int count, float length, float spacing) { return count > 0 ? count * (length + spacing) - spacing : 0; }
// Undoes RunLength: a room of 320 for 3 items with spacing 10 gives 330 / 3 - 10 = 100. The count
// must not be 0; ItemSize runs only for an existing item, and ColumnCount returns at least 1.
float EqualPart(float room, int count, float spacing) { return std::max(0.0f, (room + spacing) / count - spacing); }

}  // namespace

void Layout::Describe(Type<Layout>& type) {
    type.Field("padding", &Layout::_padding)
        .Field("align", &Layout::_alignment)
        .Field("fitWidth", &Layout::_fitWidth)
        .Field("fitHeight", &Layout::_fitHeight);
}

void Layout::ArrangeAll() {
    // A copy keeps the iterators valid if a layout is enabled or disabled during the passes.
    const std::vector<Ref<Layout>> all = Global<EnabledLayouts>().all;
    bool hasResized = true;
    for (int pass = 0; pass < MaxPasses && hasResized; ++pass) {
        hasResized = false;
        // Children are enabled after their parents.
        for (auto layout = all.rbegin(); layout != all.rend(); ++layout) {
            Guarded(*layout, [&] { hasResized |= (*layout)->Arrange(); });
        }
    }
}

void Layout::OnEnable() { Global<EnabledLayouts>().all.push_back(this); }
void Layout::OnDisable() { std::erase(Global<EnabledLayouts>().all, this); }

bool Layout::Arrange() {
    RectTransform& own = *RectTransform::Of(Owner());
    _items.clear();
    for (SceneObject* child : Owner()->RawChildren()) {
        RectTransform* item = child->IsActive() ? child->GetComponent<RectTransform>().Get() : nullptr;
        if (item && !item->IgnoresLayout()) _items.push_back(item);
    }

    _hasResized = false;
    // Width comes before height, because the height is measured in the width just set: a grid may
    // wrap into more rows when it gets narrower.
    for (const int axis : {0, 1}) {
        if (!Fits(static_cast<Axis>(axis))) continue;
        const Vector2 size = MeasureContent(_padding.Shrink(own.LocalRect()).Size()) + _padding.Low() + _padding.High();
        _hasResized |= Resize(own, axis, size[axis]);
    }
    // Read again after fitting, since the children are placed in the final rectangle.
    _rect = own.LocalRect();
    PlaceContent(_padding.Shrink(_rect));
    return _hasResized;
}

void Layout::Place(RectTransform& item, Vector2 corner, Vector2 size) {
    constexpr Vector2 TopLeft{0, 1};
    // With both anchors on one point, the child's size does not follow this object's, and its
    // position counts from the top left corner.
    item.SetAnchors(TopLeft, TopLeft);
    for (const int axis : {0, 1}) _hasResized |= Resize(item, axis, size[axis]);
    // Finds the pivot's point and takes it from the top left corner. With that corner at (-100,
    // 50), a 50 by 20 item with a centred pivot and its lower left at (-90, 20) has its pivot at
    // (-65, 30), so the position is (35, -20).
    const Vector2 position = corner + Scale(size, item.Pivot()) - Vector2(_rect.x, _rect.YMax());
    if (item.AnchoredPosition() != position) item.SetAnchoredPosition(position);
}

Vector2 Layout::Align(Vector2 size, const Rect& room) const {
    // Splits the free space by the anchor's fraction: at 0.5, content of 60 in a room of 100
    // starts 20 in. Content larger than the room makes the free space negative and sticks out by
    // the same rule.
    return room.Min() + Scale(room.Size() - size, AnchorFraction(_alignment));
}

void StackLayout::Describe(Type<StackLayout>& type) {
    type.Base<Layout>()
        .Field("axis", &StackLayout::_axis)
        .Field("portraitAxis", &StackLayout::_portraitAxis)
        .Field("spacing", &StackLayout::_spacing)
        .Field("stretch", &StackLayout::_stretch)
        .Field("share", &StackLayout::_share)
        .Field("shrink", &StackLayout::_shrink);
}

// The result indexes vectors: 0 runs along x, 1 along y.
int StackLayout::MainAxis() const {
    return static_cast<int>(_portraitAxis && Screen::IsPortrait() ? *_portraitAxis : _axis);
}

Vector2 StackLayout::ItemSize(RectTransform& item, Vector2 room) const {
    const int along = MainAxis(), across = 1 - along;
    Vector2 size = item.Size();
    // For 3 items in 320 with spacing 10 the part is 100. Shrinking then leaves an item of 80
    // alone and cuts one of 150 to 100; sharing gives both 100, after which shrinking changes
    // nothing.
    const float part = EqualPart(room[along], Items().size(), _spacing);
    if (_share) size[along] = part;
    if (_shrink) size[along] = std::min(size[along], part);
    if (_stretch) size[across] = room[across];
    return size;
}

Vector2 StackLayout::MeasureContent(Vector2 room) {
    const int along = MainAxis(), across = 1 - along;
    Vector2 total;
    for (RectTransform* item : Items()) {
        const Vector2 size = ItemSize(*item, room);
        total[along] += size[along] + (item == Items().front() ? 0 : _spacing);
        total[across] = std::max(total[across], size[across]);
    }
    return total;
}

void StackLayout::PlaceContent(const Rect& room) {
    const Vector2 total = MeasureContent(room.Size());
    // Align yields the lower left corner of the whole block; adding its height moves the pen to
    // the top left.
    Vector2 pen = Align(total, room) + Vector2(0, total.y);
    for (RectTransform* item : Items()) {
        const Vector2 size = ItemSize(*item, room.Size());
        // Across the axis each item is aligned on its own, so Place takes one coordinate from here
        // and the other from the pen.
        const Vector2 aligned = Align(size, room);
        Place(*item, MainAxis() == 0 ? Vector2(pen.x, aligned.y) : Vector2(aligned.x, pen.y - size.y), size);
        pen += {size.x + _spacing, -size.y - _spacing};
    }
}

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Base<Layout>()
        .Field("cell", &GridLayout::_cellSize)
        .Field("spacing", &GridLayout::_spacing)
        .Field("columns", &GridLayout::_columns)
        .Field("portraitColumns", &GridLayout::_portraitColumns);
}

int GridLayout::ColumnCount(float width) const {
    const int columns = _portraitColumns && Screen::IsPortrait() ? *_portraitColumns : _columns;
    if (columns > 0) return columns;
    const float pitch = _cellSize.x + _spacing.x;
    // The last column needs no spacing after it, hence the added spacing: a width of 320 with
    // cells of 100 and spacing 10 gives 330 / 110 = 3. The tolerance keeps rounding from losing a
    // column that just fits.
    return _cellSize.x > 0 && pitch > 0 ? std::max(1, FloorToInt((width + _spacing.x + Tolerance) / pitch)) : 1;
}

Vector2 GridLayout::CellIn(float width) const {
    return {_cellSize.x > 0 ? _cellSize.x : EqualPart(width, ColumnCount(width), _spacing.x), _cellSize.y};
}

Vector2 GridLayout::MeasureContent(Vector2 room) {
    // No more columns than items are counted, so a short row is not measured too wide, yet at
    // least 1, because the row count divides by it.
    const int count = Items().size(), columns = std::min(ColumnCount(room.x), std::max(count, 1));
    const Vector2 cell = CellIn(room.x);
    // Rows round up: 7 items in 3 columns make (7 + 2) / 3 = 3 rows.
    return {RunLength(std::min(columns, count), cell.x, _spacing.x),
            RunLength((count + columns - 1) / columns, cell.y, _spacing.y)};
}

void GridLayout::PlaceContent(const Rect& room) {
    const int columns = ColumnCount(room.width);
    const Vector2 cell = CellIn(room.width), total = MeasureContent(room.Size());
    const Vector2 first = Align(total, room) + Vector2(0, total.y - cell.y);
    int index = 0;
    for (RectTransform* item : Items()) {
        // Item 4 in 3 columns falls in column 1 of row 1, one step right and one step down from
        // the first cell.
        Place(*item, first + Scale(cell + _spacing, Vector2(index % columns, -(index / columns))), cell);
        ++index;
    }
}

}  // namespace engine
