/*
 * Measures a text and paints it with its shadow and outline. Measuring and painting both get their
 * layout from Cached, but with a cache for each, so that they do not push out each other's result.
 * PaintText draws the same layout in up to three layers, and GlyphPainter picks the pixel size of
 * each glyph, fetches it from the shared GlyphAtlas and hands the shapes to the Painter.
 */
#include "engine/gui/text/TextBlock.h"

#include "engine/base/Global.h"
#include "engine/gui/draw/Painter.h"
#include "engine/gui/text/GlyphAtlas.h"

namespace engine {
namespace {

// Of the font size.
constexpr float ItalicSlant = 0.2f;
constexpr float UnderlineDrop = 0.16f;
constexpr float UnderlineThickness = 0.06f;

/// Sizes that change from frame to frame share a few sets of glyphs.
int CoarseSize(float pixels) { return CeilToInt(std::exp2(std::ceil(std::log2(std::max(pixels, 8.0f)) * 2) / 2)); }

/// Paints the glyphs of one text, a layer at a time.
struct GlyphPainter {
    Vector2 Snapped(Vector2 offset) const {
        return snap ? Vector2(Round(offset.x * pixelsPerUnit), Round(offset.y * pixelsPerUnit)) / pixelsPerUnit
                    : offset;
    }

    void Paint(const PlacedGlyph& glyph, Vector2 shift, float outline, Color color) const {
        const float pixels = glyph.size * pixelsPerUnit;
        // Glyphs under one pixel are skipped, their underlines included.
        if (pixels < 1) return;
        const bool isExact = snap && pixels <= GlyphAtlas::MaxPixelSize;
        // Coarse sizes grow by a factor of about 1.41: 20 pixels have a logarithm of 4.32, which
        // goes up to 4.5 and gives 23. The cap keeps the size within its 8 bits of the atlas key.
        const int pixelSize = std::min(isExact ? RoundToInt(pixels) : CoarseSize(pixels), GlyphAtlas::MaxPixelSize);
        // The length of one glyph pixel in units. A glyph of size 10 that was made at 23 pixels is
        // scaled by 10 / 23.
        const float unit = isExact ? 1 / pixelsPerUnit : glyph.size / pixelSize;
        // Even a very thin outline gets one pixel, since 0 would ask for the plain glyph.
        const int outlinePixels = outline > 0 ? Clamp(RoundToInt(outline / unit), 1, GlyphAtlas::MaxOutline) : 0;
        // Pen and shift are rounded apart, so the shadow lies equally far from all glyphs.
        const Vector2 pen = origin + Snapped(glyph.pen) + Snapped(shift);

        const GlyphAtlas::Entry& entry = Global<GlyphAtlas>().Find(*glyph.font, glyph.index, pixelSize, outlinePixels);
        if (entry.texture) {
            // Italics lean about half the height of a capital, so the top moves right, the foot
            // moves left and the middle stays in place.
            const float middle = glyph.font->CapHeight() * glyph.size / 2;
            const auto corner = [&](float x, float y) -> Painter::Corner {
                const Vector2 at = (entry.box.Min() + Scale(entry.box.Size(), {x, y})) * unit;
                return {pen + at + Vector2(glyph.isItalic ? (at.y - middle) * ItalicSlant : 0, 0),
                        entry.uv.Min() + Scale(entry.uv.Size(), {x, y}), color};
            };
            painter.Polygon(std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)}, entry.texture);
        }
        // Underlines belong to layers without an outline: the fill, and also the shadow if the
        // text has no outline.
        if (glyph.isUnderlined && outline == 0) {
            const float thickness = std::max(glyph.size * UnderlineThickness, 1 / pixelsPerUnit);
            // The pen is not snapped here, as the advance is not rounded either; the underlines of
            // neighbouring glyphs thus meet without gaps.
            const float x = origin.x + glyph.pen.x + shift.x;
            painter.Quad({x, pen.y - glyph.size * UnderlineDrop, glyph.advance, thickness}, {}, color,
                         Texture::White());
        }
    }

    Painter& painter;
    Vector2 origin;
    float pixelsPerUnit;
    bool snap;
};

}  // namespace

Vector2 TextBlock::Measure(float width) {
    TextStyle style = *this;
    style.shrinks = false;
    // A text that does not wrap passes 0 for any width, so a new width does not cost it a new
    // layout.
    return Cached(_measured, style, {wraps ? width : 0, 0}).size;
}

const TextLayout& TextBlock::Cached(Cache& cache, const TextStyle& style, Vector2 box) {
    // The returned layout lives in the cache and is replaced by the next call with another text,
    // style or box.
    if (cache.text != _text || cache.box != box || cache.style != style) {
        cache = {_text, style, box, {}};
        if (!_text.empty()) cache.layout = TextLayout::Make(_text, style, box);
    }
    return cache.layout;
}

void TextBlock::PaintText(Painter& painter, const Rect& box, Color color, float pixelsPerUnit, bool snap) {
    Vector2 origin = box.Min();
    if (snap) {
        const Vector3 pixel = painter.Current().transform.MultiplyPoint3x4(Vector3(origin));
        // Moves the corner onto a whole pixel: if it falls at 10.3 with 2 pixels to the unit, the
        // origin moves by -0.15 units.
        origin += Vector2(Round(pixel.x) - pixel.x, Round(pixel.y) - pixel.y) / pixelsPerUnit;
    }
    const GlyphPainter glyphs{painter, origin, pixelsPerUnit, snap};
    const TextLayout& layout = LayoutIn(box.Size());
    const auto paintLayer = [&](Vector2 shift, float outline, std::optional<Color> layerColor) {
        for (const PlacedGlyph& glyph : layout.glyphs) {
            // A colour from a tag still takes on the alpha of the whole text, so both fade
            // together.
            const Color own = glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color;
            glyphs.Paint(glyph, shift, outline, layerColor ? layerColor->WithAlpha(layerColor->a * own.a) : own);
        }
    };
    // Layers go from back to front. The shadow is drawn with the outline's width, to match the
    // full shape above it.
    if (_shadow != Vector2::Zero()) paintLayer(_shadow, _outline, _shadowColor);
    if (_outline > 0) paintLayer({}, _outline, _outlineColor);
    paintLayer({}, 0, std::nullopt);
}

}  // namespace engine
