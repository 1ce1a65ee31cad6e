/*
 * Reads a font from memory through FreeType and yields measures as fractions of the font size and
 * glyph bitmaps in pixels. Measures come from unscaled font units, so the pixel size that
 * Rasterise sets does not affect them. Find and Rasterise load into the same glyph slot of the
 * face, so one font must not be used from two threads at once.
 */
#include "engine/gui/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "engine/assets/Resources.h"

namespace engine {
namespace {

// FreeType counts outline distances in 64ths of a pixel.
constexpr int Subpixels = 64;

Ref<Font> Bundled(const std::string& name) {
    const Ref<Font> font = Resources::Load<Font>(name);
    if (!font) throw DataError(name + ".ttf: the font cannot be loaded");
    return font;
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    const int width = source.width, height = source.rows;
    // FreeType gives the top edge above the baseline; a top of 10 and a height of 14 put the
    // bottom at -4.
    GlyphBitmap bitmap{glyph.left, glyph.top - height, width, height};
    // The source rows run from the top down, so the last is copied first. The step between rows
    // may exceed the width, and that padding is left out.
    for (int row = height - 1; row >= 0; --row) {
        const uint8_t* start = source.buffer + row * source.pitch;
        bitmap.pixels.insert(bitmap.pixels.end(), start, start + width);
    }
    return bitmap;
}

}  // namespace

struct Font::Face {
    ~Face() { FT_Done_FreeType(library); }  // and the face with it

    // In a font of 2048 units per em, 1024 units become 0.5.
    float InEms(FT_Pos units) const { return static_cast<float>(units) / face->units_per_EM; }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    float capHeight = 0.7f;
    std::unordered_map<char32_t, Glyph> glyphs;
};

Font::Font(std::string file) : _file(std::move(file)), _face(std::make_unique<Face>()) {
    // FreeType does not copy these bytes, so _file must stay unchanged as long as the face lives.
    // It is declared before _face and therefore destroyed after it.
    const auto* bytes = reinterpret_cast<const FT_Byte*>(_file.data());
    if (FT_Init_FreeType(&_face->library) || FT_New_Memory_Face(_face->library, bytes, _file.size(), 0, &_face->face) ||
        !FT_IS_SCALABLE(_face->face)) {
        // _face is already built here, so its destructor closes the library on this path too.
        throw std::runtime_error("not a scalable font");
    }
    // FreeType returns 0 for success. If the load fails, the default cap height stays.
    if (!FT_Load_Char(_face->face, 'H', FT_LOAD_NO_SCALE)) {
        _face->capHeight = _face->InEms(_face->face->glyph->metrics.horiBearingY);
    }
}

Font::~Font() = default;

Ref<Font> Font::Regular() { return Bundled("fonts/Regular"); }
Ref<Font> Font::Bold() { return Bundled("fonts/Bold"); }
Ref<Font> Font::Monospace() { return Bundled("fonts/Monospace"); }
Ref<Font> Font::Symbols() { return Bundled("fonts/Symbols"); }

float Font::LineHeight() const { return _face->InEms(_face->face->height); }
float Font::CapHeight() const { return _face->capHeight; }

Font::Glyph Font::Find(char32_t character) {
    // A glyph that fails to load is remembered too, with an advance of 0, and is not tried again.
    const auto [entry, isNew] = _face->glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (isNew) {
        glyph.index = FT_Get_Char_Index(_face->face, character);
        if (!FT_Load_Glyph(_face->face, glyph.index, FT_LOAD_NO_SCALE)) {
            glyph.advance = _face->InEms(_face->face->glyph->metrics.horiAdvance);
        }
    }
    return glyph;
}

float Font::Kerning(uint32_t leftIndex, uint32_t rightIndex) const {
    FT_Vector kerning{};
    FT_Get_Kerning(_face->face, leftIndex, rightIndex, FT_KERNING_UNSCALED, &kerning);
    return _face->InEms(kerning.x);
}

GlyphBitmap Font::Rasterise(uint32_t index, int pixelSize, int outline) {
    FT_Glyph glyph = nullptr;
    // Light hinting sharpens level strokes and leaves the widths as they were measured.
    if (FT_Set_Pixel_Sizes(_face->face, 0, pixelSize) ||
        FT_Load_Glyph(_face->face, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(_face->face->glyph, &glyph)) {
        return {};
    }
    FT_Stroker stroker = nullptr;
    // Without a stroker the glyph is still drawn, just with no outline.
    if (outline > 0 && !FT_Stroker_New(_face->library, &stroker)) {
        FT_Stroker_Set(stroker, outline * Subpixels, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes the outer border alone, which when filled covers the letter and its rim. The call
        // frees the old glyph and puts the new one in its place.
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
    GlyphBitmap bitmap;
    // Success replaces the glyph with a bitmap glyph, which makes the cast valid. Either way the
    // one left is freed below.
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        bitmap = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

}  // namespace engine
