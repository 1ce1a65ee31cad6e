/// Breaks a text into lines and places its glyphs in a box.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/gui/text/Font.h"
#include "engine/gui/text/TextAnchor.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace engine {

/// Everything about a text's look that moves its glyphs.
struct TextStyle {
    bool operator==(const TextStyle&) const = default;

    Ref<Font> font;  // none for the engine's regular and bold
    float fontSize = 36;
    TextAnchor alignment = TextAnchor::Center;
    bool isBold = false;
    bool isItalic = false;
    bool isUpperCase = false;
    bool isRich = true;
    bool wraps = false;
    bool shrinks = true;      // until it fits its box
    float letterSpacing = 0;  // of the font size
    float lineSpacing = 1;
};

struct PlacedGlyph {
    Font* font = nullptr;
    uint32_t index = 0;
    Vector2 pen;  // on the baseline, from the box's lower left corner
    float advance = 0;
    float size = 0;
    std::optional<Color> color;  // from a tag
    int link = -1;
    bool isItalic = false;
    bool isUnderlined = false;
};

struct TextLayout {
    /// A side of the box that is 0 sets no limit, and is a line to align on.
    static TextLayout Make(const std::string& text, const TextStyle& style, Vector2 box);

    std::vector<PlacedGlyph> glyphs;
    std::vector<std::string> links;
    Vector2 size;
    int lineCount = 0;
};

}  // namespace engine
