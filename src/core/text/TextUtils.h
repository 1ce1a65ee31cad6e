/// Safe identifiers, memory sizes, wildcards, labels and forgiving searches.
#pragma once

#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace Utils {

inline constexpr char DEFAULT_WILD_CARD_CHAR = '*';

/// What MakeSafeIDStr needs, made on its first call.
struct MakeSafeIDStrVars {
    std::regex _invalidCharRegex{"[^a-zA-Z0-9_]"};
};

/// Puts '_' for each 16-bit unit that is not an ASCII letter or digit. A negative length is no limit.
std::string MakeSafeIDStr(std::string_view text, int maxLength = -1);
/// As "1.5 KB".
std::string MemSizeToString(int64_t bytes, std::string_view numberFormat, int minSuffixLength = 0);
/// "_maxHealth" gives "Max Health".
std::string FormatLikeInspectorVariable(std::string_view name);

/// None for no pattern.
std::optional<std::vector<std::string>> GetWildcardPatternParts(std::optional<std::string_view> pattern,
                                                                char wildcard = DEFAULT_WILD_CARD_CHAR);
bool TextMatchesWildcardPattern(std::string_view text, const std::optional<std::vector<std::string>>& parts);
bool TextMatchesWildcardPattern(std::string_view text, std::string_view pattern,
                                char wildcard = DEFAULT_WILD_CARD_CHAR);

}  // namespace Utils

namespace Extensions {

/// In bytes; -1 when it is absent or the start is outside the text.
int SafeIndexOf(std::string_view text, std::string_view searched, int start = 0);
bool SafeContains(std::string_view text, std::string_view searched, int start = 0);
/// Escapes angle brackets, so that rich text shows them.
std::string PrintFormatXML(std::string_view text);

}  // namespace Extensions
