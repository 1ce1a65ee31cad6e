/*
 * Rasterises glyphs when they are first asked for and packs them in rows, called shelves, on
 * square texture pages. Find answers from a map and turns to Store for a new key; Store gets room
 * from ShelfFor and writes the bitmap there. The shelves describe the last page alone, so earlier
 * pages take no more glyphs.
 */
#include "engine/gui/text/GlyphAtlas.h"

namespace engine {
namespace {

constexpr int PageSize = 1024;
constexpr size_t MaxPages = 6;
constexpr int ShelfStep = 8;
constexpr int Margin = 1;  // blank pixels round each glyph, for smooth edges when it is scaled

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(Font& font, uint32_t index, int pixelSize, int outline) {
    // The size and the outline get 8 bits apiece and must stay within them, or keys would collide.
    // Index 5 at 40 pixels with outline 2 gives 0x52802 in the lower half.
    const uint64_t key =
        static_cast<uint64_t>(font.InstanceId()) << 32 | (index & 0xffff) << 16 | pixelSize << 8 | outline;
    const auto [entry, isNew] = _entries.try_emplace(key);
    // Blank results are stored too, so a space is rasterised once.
    if (isNew) entry->second = Store(font.Rasterise(index, pixelSize, outline));
    return entry->second;
}

void GlyphAtlas::Tidy() {
    // This drops the entries along with their pages, so a reference from Find must not be kept
    // across it.
    if (_pages.size() > MaxPages) *this = {};
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphBitmap& bitmap) {
    const int width = bitmap.width + 2 * Margin, height = bitmap.height + 2 * Margin;
    if (bitmap.pixels.empty() || std::max(width, height) > PageSize) return {};

    // Heights go up in steps of 8 so that similar glyphs share a shelf: 13 pixels and two margins
    // make 15, hence 16.
    Shelf& shelf = ShelfFor(width, (height + ShelfStep - 1) / ShelfStep * ShelfStep);
    const int x = std::exchange(shelf.used, shelf.used + width);
    _pages.back()->WritePixels(x + Margin, shelf.y + Margin, bitmap.width, bitmap.height, bitmap.pixels);
    const Vector2 corner(x, shelf.y), size(width, height);
    return {_pages.back().get(), Rect::FromMinMax(corner / PageSize, (corner + size) / PageSize),
            Rect(bitmap.left - Margin, bitmap.bottom - Margin, width, height)};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height) {
    for (Shelf& shelf : _shelves) {
        if (shelf.height == height && shelf.used + width <= PageSize) return shelf;
    }
    // Without shelves the page counts as full, which makes the first glyph open a page.
    const int top = _shelves.empty() ? PageSize : _shelves.back().y + _shelves.back().height;
    if (top + height <= PageSize) return _shelves.emplace_back(top, height);

    _pages.push_back(std::make_unique<Texture>(PageSize, PageSize, TextureFormat::Alpha8));
    _shelves.clear();
    return _shelves.emplace_back(0, height);
}

}  // namespace engine
