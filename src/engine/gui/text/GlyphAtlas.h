/// The textures that hold every glyph drawn so far, at the sizes asked for.
#pragma once

#include <unordered_map>

#include "engine/gui/text/Font.h"
#include "engine/math/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

class GlyphAtlas {
public:
    static constexpr int MaxPixelSize = 255;
    static constexpr int MaxOutline = 31;

    struct Entry {
        Ref<Texture> texture;  // none for a blank
        Rect uv;
        Rect box;  // pixels from the pen
    };

    const Entry& Find(Font& font, uint32_t index, int pixelSize, int outline);
    /// Starts afresh when it has grown too large. Call it only between pictures.
    void Tidy();

private:
    /// A row of glyphs of about one height on the last page.
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };

    Entry Store(const GlyphBitmap& bitmap);
    Shelf& ShelfFor(int width, int height);

    std::unordered_map<uint64_t, Entry> _entries;
    std::vector<std::unique_ptr<Texture>> _pages;
    std::vector<Shelf> _shelves;
};

}  // namespace engine
