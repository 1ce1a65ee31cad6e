/*
 * Works on UTF-8 text: formatting, trimming, splitting, conversion between encodings and spelling
 * suggestions. Decoding goes through one function that replaces malformed input instead of
 * failing, and padding and both conversions from UTF-8 are built on it. Changes of case touch
 * ASCII letters only, leaving the bytes of other characters as they are. Functions return new
 * strings and keep no state between calls.
 */
#include "engine/base/Text.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

constexpr char32_t Replacement = 0xfffd;
// Bounds the width that a pattern may ask for, so a place cannot demand an enormous string.
constexpr int WidestPlace = 1000;

bool IsSurrogate(char32_t code) { return code >= 0xd800 && code < 0xe000; }

/// Takes one character from the front of the text.
char32_t TakeCharacter(std::string_view& text) {
    // The text must not be empty. At least one byte is taken, so loops that call this come to an
    // end.
    const auto lead = static_cast<unsigned char>(text[0]);
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // Bytes 0x80 to 0xbf only continue a character, 0xc0 and 0xc1 could only start an overlong
    // form, and those above 0xf4 would pass 0x10ffff.
    if (lead < 0xc2 || lead > 0xf4) return Replacement;
    const int following = lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
    // Keeps the payload bits of the lead. For c3 a9, one byte follows, the mask is 0x1f, and 3 <<
    // 6 | 0x29 gives 0xe9.
    char32_t code = lead & (0x3f >> following);
    for (int i = 0; i < following; ++i) {
        // The unexpected byte stays in the text, where it may start the next character.
        if (text.empty() || (text[0] & 0xc0) != 0x80) return Replacement;
        code = code << 6 | (text[0] & 0x3f);
        text.remove_prefix(1);
    }
    // The least code that needs each length. The bytes e0 80 80 decode to 0, below 0x800, and so
    // are rejected as overlong.
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    return code < smallest[following] || code > 0x10ffff || IsSurrogate(code) ? Replacement : code;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    }
    return result;
}

std::string Padding(std::string_view text, int width, char fill) {
    // Width counts code points, not bytes, so a two-byte letter takes one place.
    const auto length = static_cast<int>(ToUtf32(text).size());
    return std::string(width > length ? width - length : 0, fill);
}

/// The text for "index[,width][:format]".
std::optional<std::string> FillPlace(std::string_view place, std::initializer_list<detail::FormatArgument> arguments) {
    // The format is cut off first, so a comma inside it is not taken for the width. "0,-8:F2"
    // gives index 0, width -8 and format "F2"; a negative width pads on the right.
    const size_t colon = place.find(':');
    const std::string_view head = place.substr(0, colon);
    const size_t comma = head.find(',');
    const auto index = TryParseULong(head.substr(0, comma));
    const auto width = comma == head.npos ? 0 : TryParseInt(head.substr(comma + 1));
    // No result tells the caller to keep the brace as plain text.
    if (!index || *index >= arguments.size() || !width || *width < -WidestPlace || *width > WidestPlace) return {};
    const std::string text = arguments.begin()[*index](colon == place.npos ? "" : place.substr(colon + 1));
    return *width < 0 ? PadRight(text, -*width) : PadLeft(text, *width);
}

}  // namespace

std::string detail::FormatText(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    while (!pattern.empty()) {
        const size_t close = pattern[0] == '{' ? pattern.find('}') : pattern.npos;
        // A place that cannot be filled loses only its first character to the output, and scanning
        // resumes just after it, so a bad pattern shows up in the text instead of failing.
        if (const auto text =
                close != pattern.npos ? FillPlace(pattern.substr(1, close - 1), arguments) : std::nullopt) {
            result += *text;
            pattern.remove_prefix(close + 1);
        } else {
            result += pattern[0];
            // A doubled brace stands for one: "{{0}}" comes out as "{0}", since "{0" is not an
            // index.
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return result;
}

std::string Trim(std::string_view text, std::string_view characters) {
    return TrimStart(TrimEnd(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    // When every character is trimmed the search gives npos, which min turns into the length,
    // leaving an empty text.
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    // Here npos + 1 wraps to 0, which also leaves an empty text.
    return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

std::vector<std::string> Split(std::string_view text, char separator) { return Split(text, {&separator, 1}); }

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    while (true) {
        // An empty separator would match at once forever, so the text is returned whole. Otherwise
        // there is one piece more than there are separators: "a,,b" gives "a", "" and "b", and an
        // empty text gives one empty piece.
        const size_t at = separator.empty() ? text.npos : text.find(separator);
        pieces.emplace_back(text.substr(0, at));
        if (at == text.npos) return pieces;
        text.remove_prefix(at + separator.size());
    }
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (size_t i = 0; i < pieces.size(); ++i) result.append(i > 0 ? separator : "").append(pieces[i]);
    return result;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Replacements are not searched again, so "to" may contain "from". An empty "from" changes
    // nothing.
    return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

int Collate(std::string_view a, std::string_view b) {
    const int byLetter = ToLower(a).compare(ToLower(b));
    // Texts that differ only in case are compared the other way round, which puts "a" before "A".
    // The result is 0 only for identical texts, so sorting has a definite order.
    return byLetter != 0 ? byLetter : b.compare(a);
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string result;
    while (!text.empty()) result += TakeCharacter(text);
    return result;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string result;
    for (const char32_t code : ToUtf32(text)) {
        // Codes above 0xffff become a surrogate pair: 0x1f600 gives 0xd83d, then 0xde00. The
        // second half needs no subtraction, since 0x10000 has no bits in the low ten.
        if (code > 0xffff) result += static_cast<char16_t>(0xd800 + ((code - 0x10000) >> 10));
        result += static_cast<char16_t>(code > 0xffff ? 0xdc00 + (code & 0x3ff) : code);
    }
    return result;
}

std::string ToUtf8(std::u32string_view text) {
    constexpr int leads[] = {0, 0xc0, 0xe0, 0xf0};
    std::string result;
    for (char32_t code : text) {
        if (code > 0x10ffff || IsSurrogate(code)) code = Replacement;
        int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // The lead byte takes the bits above the following bytes, which then take six each: 0x20ac
        // becomes e2 82 ac.
        result += static_cast<char>(leads[following] | code >> 6 * following);
        while (following-- > 0) result += static_cast<char>(0x80 | (code >> 6 * following & 0x3f));
    }
    return result;
}

std::string ToUtf8(std::u16string_view text) {
    std::u32string codes;
    for (const char16_t unit : text) {
        // A low surrogate joins a high one directly before it. A joined code is at least 0x10000
        // and cannot match again. Surrogates left alone become the replacement character in the
        // final conversion.
        if ((unit & 0xfc00) == 0xdc00 && !codes.empty() && codes.back() >> 10 == 0xd800 >> 10) {
            codes.back() = 0x10000 + ((codes.back() & 0x3ff) << 10 | (unit & 0x3ff));
        } else {
            codes += unit;
        }
    }
    return ToUtf8(codes);
}

// Counts UTF-16 units, so a character above 0xffff counts as two.
int Utf16Length(std::string_view text) { return static_cast<int>(ToUtf16(text).size()); }

std::string PadLeft(std::string_view text, int width, char fill) { return Padding(text, width, fill).append(text); }

std::string PadRight(std::string_view text, int width, char fill) {
    return std::string(text) + Padding(text, width, fill);
}

namespace {

/// Letters added, removed, changed or swapped with their neighbour, ignoring case.
size_t EditDistance(std::string_view a, std::string_view b) {
    const auto same = [&](size_t i, size_t j) {
        return std::tolower(static_cast<unsigned char>(a[i])) == std::tolower(static_cast<unsigned char>(b[j]));
    };
    // Cell d[i][j] holds the distance between the first i bytes of a and the first j of b. The
    // edges compare with an empty text, where each byte costs one.
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        for (size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (same(i - 1, j - 1) ? 0 : 1)});
            // Swapped neighbours cost one step instead of two changes: "ab" against "ba" takes
            // d[0][0] + 1.
            if (i > 1 && j > 1 && same(i - 1, j - 2) && same(i - 2, j - 1))
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

}  // namespace

std::vector<std::string> NearestSpellings(std::string_view text, const std::vector<std::string>& candidates) {
    // A third of the letters, and at least two, may be wrong.
    const size_t tooFar = std::max<size_t>(2, text.size() / 3) + 1;
    // Starts one past the allowed distance: 12 letters permit 4 errors, so only a distance below 5
    // can become the best.
    size_t best = tooFar;
    std::vector<std::string> nearest;
    for (const std::string& candidate : candidates) {
        // An exact match means the spelling is right, so there is nothing to suggest. One that
        // differs only in case has distance 0 and is still suggested.
        if (candidate == text) return {};
        const size_t distance = EditDistance(text, candidate);
        if (distance < best) {
            best = distance;
            nearest.clear();
        }
        // Ties are kept in the order of the candidates. The second test drops those exactly at the
        // starting limit.
        if (distance == best && distance < tooFar) nearest.push_back(candidate);
    }
    return nearest;
}

std::optional<std::string> NearestSpelling(std::string_view text, const std::vector<std::string>& candidates) {
    const std::vector<std::string> nearest = NearestSpellings(text, candidates);
    return nearest.empty() ? std::nullopt : std::optional(nearest.front());
}

std::string DidYouMean(std::string_view text, const std::vector<std::string>& candidates) {
    const auto nearest = NearestSpelling(text, candidates);
    // Empty when nothing is near, so the result can be appended to a message as it is.
    return nearest ? "; did you mean \"" + *nearest + "\"?" : "";
}

}  // namespace engine
