/*
 * Turns names and sizes into display text and matches text against wildcard patterns. A pattern is
 * split once into the parts between its wildcards, and the overload that takes those parts can
 * reuse them for many texts. The search helpers return -1 or false for a start outside the text.
 */
#include "core/text/TextUtils.h"

#include <array>
#include <cmath>

#include "engine/base/Global.h"
#include "engine/base/Text.h"

using namespace engine;

namespace {

constexpr std::array<std::string_view, 5> _fileSizeSuffixes = {"B", "KB", "MB", "GB", "TB"};

bool IsUpper(int c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(int c) { return c >= 'a' && c <= 'z'; }

// An upper-case letter starts a word after a lower-case one or before one, so "maxHTTPSize" breaks
// before the H and before the S, but not inside "HTTP".
bool StartsWord(char previous, char current, char next) {
    return previous != '_' && next != '_' && IsUpper(current) && (IsLower(next) || IsLower(previous));
}

}  // namespace

std::string Utils::MakeSafeIDStr(std::string_view text, int maxLength) {
    // One character a 16-bit unit, so that each unit outside ASCII becomes one '_'.
    std::string units;
    for (const char16_t unit : ToUtf16(text)) units += unit < 0x80 ? static_cast<char>(unit) : '\x7f';
    const std::string id = std::regex_replace(units, engine::Global<MakeSafeIDStrVars>()._invalidCharRegex, "_");
    // A negative maxLength means no limit, while 0 gives an empty string.
    return maxLength < 0 ? id : id.substr(0, maxLength);
}

std::string Utils::MemSizeToString(int64_t bytes, std::string_view numberFormat, int minSuffixLength) {
    double size = static_cast<float>(bytes);
    size_t unit = 0;
    // Stops at the last suffix, however large the number. 1536 becomes 1.5 with "KB", and the
    // absolute value lets negative sizes scale too.
    for (; std::abs(size) >= 1024 && unit + 1 < _fileSizeSuffixes.size(); ++unit) size /= 1024;
    return ToText(size, numberFormat, Culture::Current()) + " " + PadRight(_fileSizeSuffixes[unit], minSuffixLength);
}

std::string Utils::FormatLikeInspectorVariable(std::string_view name) {
    const std::string bare = TrimStart(name, "_");
    std::string label = ToUpper(bare.substr(0, 1));
    for (size_t i = 1; i < bare.size(); ++i) {
        // The space stands in for the character after the last one, so a final capital starts a
        // word only after a lower-case letter: "itemA" becomes "Item A".
        if (StartsWord(bare[i - 1], bare[i], i + 1 < bare.size() ? bare[i + 1] : ' ')) label += ' ';
        label += bare[i];
    }
    return label;
}

std::optional<std::vector<std::string>> Utils::GetWildcardPatternParts(std::optional<std::string_view> pattern,
                                                                       char wildcard) {
    return pattern ? std::optional(Split(*pattern, wildcard)) : std::nullopt;
}

// Each part is matched after the one before it, so that "ab" does not match "abab", nor "a*a" the text "a".
bool Utils::TextMatchesWildcardPattern(std::string_view text, const std::optional<std::vector<std::string>>& parts) {
    if (!parts || parts->empty() || !text.starts_with(parts->front())) return false;
    text.remove_prefix(parts->front().size());
    // A single part means the pattern had no wildcard, so nothing may be left over.
    if (parts->size() == 1) return text.empty();
    for (size_t i = 1; i + 1 < parts->size(); ++i) {
        // Taking the first match leaves the most text for later parts, so no other position needs
        // trying. For the parts "a", "b", "c" and the text "aXbYc", "XbYc" shrinks to "Yc", which
        // ends with "c".
        const size_t at = text.find((*parts)[i]);
        if (at == text.npos) return false;
        text.remove_prefix(at + (*parts)[i].size());
    }
    return text.ends_with(parts->back());
}

bool Utils::TextMatchesWildcardPattern(std::string_view text, std::string_view pattern, char wildcard) {
    return TextMatchesWildcardPattern(text, GetWildcardPatternParts(pattern, wildcard));
}

int Extensions::SafeIndexOf(std::string_view text, std::string_view searched, int start) {
    // A start equal to the length is refused too, so even an empty search in an empty text gives
    // -1, where find would give 0.
    if (start < 0 || start >= std::ssize(text)) return -1;
    const size_t at = text.find(searched, start);
    return at == text.npos ? -1 : static_cast<int>(at);
}

bool Extensions::SafeContains(std::string_view text, std::string_view searched, int start) {
    return SafeIndexOf(text, searched, start) >= 0;
}

std::string Extensions::PrintFormatXML(std::string_view text) {
    // Neither replacement contains an angle bracket, so the second pass cannot alter what the
    // first one wrote.
    return Replace(Replace(text, "<", "&lt;"), ">", "&gt;");
}
