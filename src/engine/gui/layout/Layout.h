/// Components that place their object's active children, or size their object to what it holds.
#pragma once

#include "engine/gui/RectTransform.h"
#include "engine/gui/text/TextAnchor.h"

namespace engine {

class Layout : public Component {
public:
    static void Describe(Type<Layout>& type);

    /// Arranges every enabled layout, inner ones first.
    static void ArrangeAll();

    /// True when it changed a size, which other layouts may have to follow.
    bool Arrange();

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The room that the content takes, given the room inside the padding.
    virtual Vector2 MeasureContent(Vector2 room) = 0;
    virtual void PlaceContent(const Rect& /*room*/) {}

    /// The rectangles of the children that take part.
    const std::vector<RectTransform*>& Items() const { return _items; }
    /// Puts a child's lower left corner at a point of this object's space.
    void Place(RectTransform& item, Vector2 corner, Vector2 size);
    /// The lower left corner of content of that size.
    Vector2 Align(Vector2 size, const Rect& room) const;
    bool Fits(Axis axis) const { return axis == Axis::Horizontal ? _fitWidth : _fitHeight; }

private:
    Edges _padding;
    TextAnchor _alignment = TextAnchor::Top;
    bool _fitWidth = false;
    bool _fitHeight = false;

    std::vector<RectTransform*> _items;  // only while arranging
    Rect _rect;
    bool _hasResized = false;
};

/// Children side by side from the left, or one below another from the top, each at its own size.
class StackLayout final : public Layout {
public:
    static void Describe(Type<StackLayout>& type);

private:
    Vector2 MeasureContent(Vector2 room) override;
    void PlaceContent(const Rect& room) override;
    int MainAxis() const;
    Vector2 ItemSize(RectTransform& item, Vector2 room) const;

    Axis _axis = Axis::Vertical;
    std::optional<Axis> _portraitAxis;
    float _spacing = 0;
    bool _stretch = false;  // across the axis, to the room there is
    bool _share = false;    // along the axis, the room in equal parts
    bool _shrink = false;   // along the axis, no more than an equal part of the room, so that all of them fit
};

/// Children in cells of one size, row by row from the top left.
class GridLayout final : public Layout {
public:
    static void Describe(Type<GridLayout>& type);

    /// A width of 0 shares the room among the columns.
    void SetCellSize(Vector2 size) { _cellSize = size; }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { _spacing = spacing; }

private:
    Vector2 MeasureContent(Vector2 room) override;
    void PlaceContent(const Rect& room) override;
    int ColumnCount(float width) const;
    Vector2 CellIn(float width) const;

    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    int _columns = 0;  // 0 for as many as fit
    std::optional<int> _portraitColumns;
};

}  // namespace engine
