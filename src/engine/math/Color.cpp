/*
 * Reads a colour from hex text and writes one back, with two digits to a channel.
 */
#include "engine/math/Color.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace engine {

std::optional<Color> ParseColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end, so "#12x456" gives nothing although it starts with valid digits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits mean an opaque colour: "#ff8000" becomes 0xff8000ff.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    return Color(Color32(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff));
}

std::string ToHex(Color color) {
    const Color32 bytes = color;
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b, bytes.a);
}

}  // namespace engine
