/// A text with its style: the part that a label and a text in the world share.
#pragma once

#include "engine/gui/text/TextLayout.h"

namespace engine {

class Painter;
template <class T>
class Type;

/// Rich text knows <b>, <i>, <u>, <color=#rrggbbaa>, <#rrggbb>, <size=40>, <size=80%>, <link="id"> and <br>.
class TextBlock : protected TextStyle {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float FontSize() const { return fontSize; }
    void SetFontSize(float size) { fontSize = size; }
    /// Whether tags are read.
    void SetRich(bool rich) { isRich = rich; }

    /// The room it takes at its full size, in lines no longer than the width if it wraps and that is above 0.
    Vector2 Measure(float width = 0);

protected:
    template <class T>
    static void DescribeText(Type<T>& type) {
        type.Field("text", &TextBlock::_text)
            .Field("font", Own(&TextBlock::font))
            .Field("size", Own(&TextBlock::fontSize))
            .Field("align", Own(&TextBlock::alignment))
            .Field("bold", Own(&TextBlock::isBold))
            .Field("italic", Own(&TextBlock::isItalic))
            .Field("upperCase", Own(&TextBlock::isUpperCase))
            .Field("rich", Own(&TextBlock::isRich))
            .Field("wrap", Own(&TextBlock::wraps))
            .Field("shrink", Own(&TextBlock::shrinks))
            .Field("letterSpacing", Own(&TextBlock::letterSpacing))
            .Field("lineSpacing", Own(&TextBlock::lineSpacing))
            .Field("outline", &TextBlock::_outline)
            .Field("outlineColor", &TextBlock::_outlineColor)
            .Field("shadow", &TextBlock::_shadow)
            .Field("shadowColor", &TextBlock::_shadowColor);
    }

    const TextLayout& LayoutIn(Vector2 box) { return Cached(_shown, *this, box); }
    /// Glyphs are made for that many pixels to the unit. Snapped ones are drawn pixel for pixel.
    void PaintText(Painter& painter, const Rect& box, Color color, float pixelsPerUnit, bool snap);

private:
    struct Cache {
        std::string text;
        TextStyle style;
        Vector2 box;
        TextLayout layout;
    };

    /// A field of the style, as one of this class.
    template <class F>
    static F TextBlock::*Own(F TextStyle::*field) {
        return field;
    }
    const TextLayout& Cached(Cache& cache, const TextStyle& style, Vector2 box);

    std::string _text;
    float _outline = 0;  // width, in units
    Color _outlineColor = Color::Black();
    Vector2 _shadow;  // offset, in units
    Color _shadowColor{0, 0, 0, 0.6f};
    Cache _shown;
    Cache _measured;
};

}  // namespace engine
