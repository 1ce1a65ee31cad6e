/*
 * Turns a text and its style into glyphs at their places in a box. Make has the tags read, and the
 * Typesetter's constructor makes a piece of each character, with its font, advance and kerning at
 * full size. Break cuts the pieces into lines and may run again for another width, since it leaves
 * the pieces as they are. Place comes last and applies the scale, so the lines must by then have
 * been broken for that scale.
 */
#include "engine/gui/text/TextLayout.h"

#include "engine/gui/text/RichText.h"

namespace engine {
namespace {

constexpr float MinShrink = 0.25f;
constexpr float ShrinkStep = 0.95f;
constexpr float Slack = 1.001f;  // lets a text fit a box that was sized to it

/// A character at its full size, not yet on a line.
struct Piece {
    bool IsSpace() const { return character == ' '; }

    char32_t character = 0;
    PlacedGlyph glyph;
    float gapAfter = 0;  // kerning and letter spacing
};

// The pieces from first up to but without end. Line breaks and trailing spaces belong to no line.
struct Line {
    size_t first = 0, end = 0;
    float width = 0;
    float size = 0;  // of its largest character
};

class Typesetter {
public:
    Typesetter(const RichText& text, const TextStyle& style)
        : _style(style), _font(style.font ? *style.font : *Font::Regular()) {
        // If the style brings its own font, bold characters are set in that one too.
        Font& bold = style.font ? _font : *Font::Bold();
        for (const StyledCharacter& styled : text.characters) Add(styled, styled.isBold ? bold : _font);
    }

    /// Breaks lines at that width, between words where it can.
    void Break(float maxWidth) {
        _lines.clear();
        _splitsWords = false;
        size_t first = 0, lastBreak = 0;
        float x = 0;
        for (size_t i = 0; i < _pieces.size(); ++i) {
            const Piece& piece = _pieces[i];
            // The first piece of a line never overflows, so each line takes at least one and the
            // loop moves on even in a very narrow box. Spaces may pass the edge because AddLine
            // trims them.
            const bool overflows = i > first && !piece.IsSpace() && x + piece.glyph.advance > maxWidth * Slack;
            if (piece.character == '\n') {
                AddLine(first, i);
                first = i + 1;
                x = 0;
            } else if (overflows) {
                // No break since the start of the line means that a word has to be cut. Make
                // shrinks the text to avoid this.
                _splitsWords |= lastBreak <= first;
                const size_t end = lastBreak > first ? lastBreak : i;
                AddLine(first, end);
                first = end;
                // Goes back to measure the carried word again on its new line. In "ab cd" with
                // advances of 10 and a width of 45, d overflows at i = 4; the line ends at 3, and
                // the loop resumes there with c.
                i = end - 1;
                x = 0;
            } else {
                if (piece.IsSpace() || piece.character == '-') lastBreak = i + 1;
                x += piece.glyph.advance + piece.gapAfter;
            }
        }
        // A text that ends in a line break gets an empty last line.
        if (!_pieces.empty()) AddLine(first, _pieces.size());
    }

    bool SplitsWords() const { return _splitsWords; }

    Vector2 Size() const {
        Vector2 size;
        for (const Line& line : _lines) size = {std::max(size.x, line.width), size.y + Height(line)};
        return size;
    }

    /// The factor by which the lines just fit the box. The blank above the first and below the last may stick out.
    float FitFactor(Vector2 box) const {
        const Vector2 size = Size() - Vector2(0, std::max(0.0f, _font.LineHeight() - 1) * _style.fontSize);
        float factor = Infinity;
        for (const int i : {0, 1}) {
            // Sides of 0 set no limit; if neither side does, the factor stays infinite.
            if (box[i] > 0 && size[i] > 0) factor = std::min(factor, box[i] * Slack / size[i]);
        }
        return factor;
    }

    void Place(TextLayout& layout, Vector2 box, float scale) const {
        const Vector2 anchor = AnchorFraction(_style.alignment);
        layout.size = Size() * scale;
        layout.lineCount = _lines.size();
        float top = layout.size.y + (box.y - layout.size.y) * anchor.y;
        for (const Line& line : _lines) {
            // Capitals sit in the middle of their line.
            Vector2 pen{(box.x - line.width * scale) * anchor.x,
                        top - (Height(line) + _font.CapHeight() * line.size) * scale / 2};
            for (size_t i = line.first; i < line.end; ++i) {
                PlacedGlyph& glyph = layout.glyphs.emplace_back(_pieces[i].glyph);
                glyph.pen = pen;
                glyph.size *= scale;
                // The gap becomes part of the advance, so an underline runs through it.
                glyph.advance = (glyph.advance + _pieces[i].gapAfter) * scale;
                pen.x += glyph.advance;
            }
            top -= Height(line) * scale;
        }
    }

private:
    void Add(const StyledCharacter& styled, Font& preferred) {
        const char32_t character = styled.character == '\t' ? ' ' : styled.character;
        Font* font = &preferred;
        // Index 0 means that the font lacks the character, which is then looked up in the symbol
        // font.
        if (character != '\n' && font->Find(character).index == 0) font = Font::Symbols().Get();
        const Font::Glyph glyph = font->Find(character);
        if (!_pieces.empty() && _pieces.back().glyph.font == font) {
            // Kerning is known only once the next glyph is, so it is added to the piece before.
            // Pieces from two fonts get none.
            _pieces.back().gapAfter += font->Kerning(_pieces.back().glyph.index, glyph.index) * styled.size;
        }
        _pieces.push_back({character,
                           {font,
                            glyph.index,
                            {},
                            glyph.advance * styled.size,
                            styled.size,
                            styled.color,
                            styled.link,
                            styled.isItalic,
                            styled.isUnderlined},
                           _style.letterSpacing * styled.size});
    }

    // Trailing spaces count neither as glyphs nor as width, so a right-aligned line ends at its
    // last visible character.
    void AddLine(size_t first, size_t end) {
        while (end > first && _pieces[end - 1].IsSpace()) --end;
        // An empty line has no character to give it a size, so it takes the style's and keeps its
        // height.
        Line& line = _lines.emplace_back(first, end, 0, first == end ? _style.fontSize : 0);
        for (size_t i = first; i < end; ++i) {
            // The gap after the last piece is left out, or letter spacing would push centred lines
            // to one side.
            line.width += _pieces[i].glyph.advance + (i + 1 < end ? _pieces[i].gapAfter : 0);
            line.size = std::max(line.size, _pieces[i].glyph.size);
        }
    }

    float Height(const Line& line) const { return line.size * _font.LineHeight() * _style.lineSpacing; }

    // Held by reference, so the style must outlive the typesetter.
    const TextStyle& _style;
    Font& _font;
    std::vector<Piece> _pieces;
    std::vector<Line> _lines;
    bool _splitsWords = false;
};

}  // namespace

TextLayout TextLayout::Make(const std::string& text, const TextStyle& style, Vector2 box) {
    RichText rich = RichText::Parse(text, style);
    Typesetter typesetter(rich, style);
    const bool wraps = style.wraps && box.x > 0;
    typesetter.Break(wraps ? box.x : Infinity);

    float scale = 1;
    if (style.shrinks && wraps) {
        // A smaller scale lets more text onto a line: at 0.95, a box 190 wide breaks at 200. That
        // can change the line count, so the scale is found by trial. It takes at most 28 steps and
        // may end just below MinShrink, at about 0.24.
        while ((typesetter.SplitsWords() || typesetter.FitFactor(box) < scale) && scale > MinShrink) {
            scale *= ShrinkStep;
            typesetter.Break(box.x / scale);
        }
    } else if (style.shrinks) {
        // Without wrapping the breaks do not depend on the scale, so one division is enough. The
        // upper limit of 1 keeps short texts from growing.
        scale = Clamp(typesetter.FitFactor(box), MinShrink, 1);
    }

    TextLayout layout{.links = std::move(rich.links)};
    typesetter.Place(layout, box, scale);
    return layout;
}

}  // namespace engine
