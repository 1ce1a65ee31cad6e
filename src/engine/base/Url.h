/// Escaping of the values in URL queries and form bodies.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A blank becomes '+'; unprintable bytes and reserved punctuation become '%' and two lower-case hexadecimal digits.
std::string UrlEscape(std::string_view text);
/// A '%' without two hexadecimal digits is kept.
std::string UrlUnescape(std::string_view text);

}  // namespace engine
