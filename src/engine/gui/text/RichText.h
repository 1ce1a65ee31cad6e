/// Reads the tags of a rich text into the look of each character.
#pragma once

#include "engine/gui/text/TextLayout.h"

namespace engine {

struct StyledCharacter {
    char32_t character = 0;
    float size = 0;
    std::optional<Color> color;
    int link = -1;
    bool isBold = false;
    bool isItalic = false;
    bool isUnderlined = false;
};

/// Whatever is not a known tag stays in the text.
struct RichText {
    static RichText Parse(std::string_view text, const TextStyle& style);

    std::vector<StyledCharacter> characters;
    std::vector<std::string> links;
};

}  // namespace engine
