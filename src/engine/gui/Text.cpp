/*
 * Draws a label and answers which link lies under a point. Painting and link lookup both rely on
 * the layout that TextBlock makes for the rectangle's current size, so a link's index belongs to
 * the layout it was found in.
 */
#include "engine/gui/Text.h"

#include "engine/gui/draw/Painter.h"
#include "engine/reflection/Type.h"

namespace engine {
namespace {

// The part of a line that counts as a glyph's own, in font sizes from the baseline.
constexpr float GlyphBottom = -0.3f;
constexpr float GlyphHeight = 1.25f;

}  // namespace

void Text::Describe(Type<Text>& type) { DescribeText(type.Base<Graphic>()); }

const TextLayout& Text::Layout() { return LayoutIn(GetRectTransform()->Size()); }

int Text::FindLinkAt(Vector2 screenPoint) {
    const Ref<RectTransform> rect = GetRectTransform();
    const std::optional<Vector2> local = rect->ScreenToLocal(screenPoint);
    if (!local) return -1;
    // Glyph pens are measured from the rectangle's low corner, while the local point is relative
    // to its pivot.
    const Vector2 point = *local - rect->LocalRect().Min();
    for (const PlacedGlyph& glyph : Layout().glyphs) {
        // A glyph of size 20 with its baseline at 100 is hit from 94 to 119.
        const Rect box{glyph.pen.x, glyph.pen.y + glyph.size * GlyphBottom, glyph.advance, glyph.size * GlyphHeight};
        if (glyph.link >= 0 && box.Contains(point)) return glyph.link;
    }
    return -1;
}

std::string Text::LinkId(int index) { return Layout().links.at(index); }

void Text::Paint(Painter& painter, const Rect& rect) {
    const Matrix4& transform = painter.Current().transform;
    const float pixelsPerUnit = transform.Column(1).XYZ().Length();
    const bool isUpright = transform(0, 1) == 0 && transform(1, 0) == 0 && transform(1, 1) > 0 &&
                           Approximately(transform(0, 0), transform(1, 1));
    // Snapping would make a growing text shiver.
    const float before = std::exchange(_lastPixelsPerUnit, pixelsPerUnit);
    // The first paint has no earlier scale, hence the 0, and counts as steady.
    PaintText(painter, rect, _color, pixelsPerUnit, isUpright && (before == pixelsPerUnit || before == 0));
}

}  // namespace engine
