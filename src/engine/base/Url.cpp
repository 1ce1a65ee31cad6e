/*
 * Escapes text byte by byte and turns it back, so a UTF-8 character outside ASCII takes one escape
 * for each of its bytes.
 */
#include "engine/base/Url.h"

#include <fmt/core.h>

#include <charconv>

namespace engine {

std::string UrlEscape(std::string_view text) {
    constexpr std::string_view reserved = "&;:<>=?'/\\!#%+$,{}|^[]@`\"";
    std::string result;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The plus is among the reserved marks because a blank is written as one.
        if (byte < 32 || byte > 126 || reserved.find(c) != reserved.npos) {
            result += fmt::format("%{:02x}", byte);
        } else {
            result += c == ' ' ? '+' : c;
        }
    }
    return result;
}

std::string UrlUnescape(std::string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // The bounds test comes first, as from_chars reads two characters; in "%4g" it stops after
        // one.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            result += static_cast<char>(byte);
            i += 2;
        } else {
            result += text[i] == '+' ? ' ' : text[i];
        }
    }
    return result;
}

}  // namespace engine
