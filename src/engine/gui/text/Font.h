/// A typeface from a TrueType file.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

/// Rows run from the bottom up, one byte of coverage for each pixel.
struct GlyphBitmap {
    int left = 0, bottom = 0;  // from the pen on the baseline
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

/// Measures are fractions of the font size, so that a layout is the same on every screen.
class Font : public Asset {
public:
    struct Glyph {
        uint32_t index = 0;  // 0 when the font lacks the character
        float advance = 0;
    };

    /// Throws when the bytes are no scalable font.
    explicit Font(std::string file);
    ~Font() override;

    /// The fonts that come with the engine. Symbols stands in for characters that another font lacks.
    static Ref<Font> Regular();
    static Ref<Font> Bold();
    static Ref<Font> Monospace();
    static Ref<Font> Symbols();

    float LineHeight() const;
    float CapHeight() const;
    Glyph Find(char32_t character);
    float Kerning(uint32_t leftIndex, uint32_t rightIndex) const;
    /// An outline widens the shape by that many pixels all round.
    GlyphBitmap Rasterise(uint32_t index, int pixelSize, int outline);

    const std::string& FileBytes() const { return _file; }
    size_t MemorySize() const override { return _file.size(); }

private:
    struct Face;

    std::string _file;
    std::unique_ptr<Face> _face;
};

}  // namespace engine
