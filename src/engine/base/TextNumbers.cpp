// The half of Text.h that writes and reads numbers.
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/base/Global.h"
#include "engine/base/Text.h"

namespace engine {

namespace {

/// A number as decimal digits. Rounding these, not the binary value, makes 2.675 come out as 2.68.
struct Decimal {
    bool negative = false;
    std::string digits;  // without trailing zeros, so empty for zero
    // The value is 0.digits times ten to this power: 61.5 is "615" with 2, 1200 is "12" with 4 and
    // 0.05 is "5" with -1.
    int point = 0;       // how many of the digits stand before the point

    // Positions outside the stored digits read as zero, which gives callers their leading and
    // trailing zeros without a case of their own.
    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
    // Asked after rounding, so -0.001 with "F2" comes out as "0.00" without a minus.
    std::string Sign() const { return negative && !digits.empty() ? "-" : ""; }

    // Keeps the first count digits. Rounding up drops trailing nines, so the digit raised is below
    // nine. When none is left the carry makes a new first digit: 9.96 to two digits goes from "99"
    // to "" to "1" with the point moved from 1 to 2, which is 10. A negative count leaves zero.
    void RoundToDigits(int count) {
        const bool up = DigitAt(count) >= '5';
        digits.resize(std::clamp<ptrdiff_t>(count, 0, std::ssize(digits)));
        digits = TrimEnd(digits, up ? "9" : "0");
        if (up && digits.empty()) {
            digits = "1";
            ++point;
        } else if (up) {
            ++digits.back();
        }
    }
};

struct Layout {
    int wholeDigits = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
    std::string_view prefix;
    std::string_view suffix;
};

/// A format such as "F2".
struct LetterFormat {
    char letter = 0;  // upper case; 0 for a picture
    std::optional<int> count;
};

// A letter may have at most two digits after it; anything else is taken as a picture. A letter
// alone leaves the count empty, because parsing the empty rest gives none.
LetterFormat ReadLetterFormat(std::string_view format) {
    if (format.empty()) return {'G'};
    const char letter = ToUpper(format)[0];
    const bool onlyDigitsFollow = format.size() <= 3 && format.find_first_not_of("0123456789", 1) == format.npos;
    if (!onlyDigitsFollow || !Contains("DFGNPRX", {&letter, 1})) return {};
    return {letter, TryParseInt(format.substr(1))};
}

// Splits the picture into prefix, body and suffix. In "0.0#" the fraction is "0#": its last '0'
// makes one decimal obligatory, its length allows two. With no '0' in it, rfind gives npos, and
// adding 1 wraps to 0.
Layout ReadPicture(std::string_view picture) {
    const size_t first = std::min(picture.find_first_of("0#."), picture.size());
    const size_t end = std::min(picture.find_first_not_of("0#.,", first), picture.size());
    const std::string_view body = picture.substr(first, end - first);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view fraction = body.substr(std::min(whole.size() + 1, body.size()));
    return {.wholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
            .leastDecimals = static_cast<int>(fraction.rfind('0') + 1),
            .mostDecimals = static_cast<int>(fraction.size()),
            .grouped = Contains(whole, ","),
            .prefix = picture.substr(0, first),
            .suffix = picture.substr(end)};
}

std::string WriteFixed(Decimal number, const Layout& layout, Culture culture) {
    // A per cent sign in the suffix multiplies by 100 before rounding, so 0.125 is rounded as
    // 12.5.
    if (Contains(layout.suffix, "%")) number.point += 2;
    number.RoundToDigits(number.point + layout.mostDecimals);
    // What rounded to zero keeps its old point otherwise: 0.0001 with "F2" has -3 there and would
    // get three decimals.
    if (number.digits.empty()) number.point = 0;

    std::string text = number.Sign().append(layout.prefix);
    // The place counts down to the point, so 1 is the units. Places beyond the number's own digits
    // give a negative index and so the padding zeros.
    for (int place = std::max(number.point, layout.wholeDigits); place > 0; --place) {
        text += number.DigitAt(number.point - place);
        // Separators follow places 4, 7 and so on: 1234567 becomes 1,234,567.
        if (layout.grouped && place > 1 && place % 3 == 1) text += culture.groupSeparator;
    }
    // Trailing zeros are not stored, so the optional decimals end by themselves: 2.5 with "0.##"
    // gets one.
    const int decimals = std::max(static_cast<int>(number.digits.size()) - number.point, layout.leastDecimals);
    if (decimals > 0) text += culture.decimalSeparator;
    for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.point + i);
    return text.append(layout.suffix);
}

// Rounds before it looks at the exponent, since a carry can raise it. The 200 decimals in the
// layout only keep WriteFixed from rounding again.
std::string WriteGeneral(Decimal number, int precision, Culture culture) {
    number.RoundToDigits(precision);
    const Layout layout{.mostDecimals = 200};
    const int exponent = number.point - 1;
    // With precision 7, 0.0001 has exponent -4 and is written out, while 0.00001 has -5 and
    // becomes "1E-05".
    if (exponent > -5 && exponent < precision) return WriteFixed(number, layout, culture);
    number.point = 1;
    return WriteFixed(number, layout, culture) + fmt::format("E{:+03}", exponent);
}

std::string Write(const Decimal& number, std::string_view format, int precision, Culture culture) {
    const auto [letter, count] = ReadLetterFormat(format);
    const int decimals = count.value_or(2);
    switch (letter) {
        case 0: return WriteFixed(number, ReadPicture(format), culture);
        case 'D': return WriteFixed(number, {std::max(count.value_or(1), 1)}, culture);
        case 'F': return WriteFixed(number, {1, decimals, decimals}, culture);
        case 'N': return WriteFixed(number, {1, decimals, decimals, true}, culture);
        case 'P': return WriteFixed(number, {1, decimals, decimals, true, "", " %"}, culture);
        // A missing or zero count falls back on the caller's precision.
        default: return WriteGeneral(number, count > 0 ? *count : precision, culture);
    }
}

template <class Real>
std::string RealText(Real value, int precision, std::string_view format, Culture culture) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

    const auto [letter, count] = ReadLetterFormat(format);
    if (letter == 'G' && count > 0) precision = *count;
    // Holds the longest case: a count has two digits at most, so there are up to 99 digits, a
    // point and an exponent.
    char buffer[128];
    const auto style = std::chars_format::scientific;
    char* end = letter == 'R' ? std::to_chars(buffer, std::end(buffer), std::abs(value), style).ptr
                              : std::to_chars(buffer, std::end(buffer), std::abs(value), style, precision - 1).ptr;
    char* exponent = std::find(buffer, end, 'e');
    // The exponent grows by one because the point moves before the first digit: "6.150000e+01" is
    // trimmed to "6.15" and becomes "615" with point 2.
    Decimal number{value < 0, TrimEnd({buffer, exponent}, "0."), *TryParseInt({exponent + 1, end}) + 1};
    std::erase(number.digits, '.');
    // The shortest exact text can need more digits than the default, up to 17 for a double, and
    // WriteGeneral must not cut them.
    return Write(number, format, std::max(precision, static_cast<int>(number.digits.size())), culture);
}

/// The text as from_chars wants it: no blanks, and no plus sign.
std::string Bare(std::string_view text) {
    std::string bare = Trim(text);
    // "+-5" keeps its plus and so fails to parse; without it the text would pass as -5.
    if (bare.starts_with('+') && !bare.starts_with("+-")) bare.erase(0, 1);
    return bare;
}

template <class Number>
std::optional<Number> ReadWhole(const std::string& text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12a" gives none, as do empty and overflowing texts.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

template <class Real>
std::optional<Real> ReadReal(std::string_view text, Culture culture) {
    using Limits = std::numeric_limits<Real>;
    const std::string bare = Bare(text);
    if (bare == "NaN") return Limits::quiet_NaN();
    if (bare == "Infinity") return Limits::infinity();
    if (bare == "-Infinity") return -Limits::infinity();

    std::string plain;
    for (const char c : bare) {
        if (c == culture.decimalSeparator) {
            plain += '.';
        } else if (Contains("0123456789eE+-", {&c, 1})) {
            // Only these characters get through, so from_chars does not see the "inf" and "nan" it
            // would accept itself.
            plain += c;
        } else if (c != culture.groupSeparator || plain.empty() || plain.find_first_of(".eE") != plain.npos) {
            // Group separators are skipped only after something has been kept and before a point
            // or exponent: "1,234.5" reads as 1234.5, but ",5" and "1.5,0" give none.
            return std::nullopt;
        }
    }
    if (const auto value = ReadWhole<Real>(plain)) return value;
    // Too small is zero; only too large is an error.
    const auto wide = ReadWhole<long double>(plain);
    // from_chars reports both extremes as the same error, and the wider type tells them apart: as
    // a float, "1e-50" becomes 0 and "1e50" gives none.
    return wide && std::abs(*wide) < 1 ? std::optional(static_cast<Real>(*wide)) : std::nullopt;
}

}  // namespace

Culture& Culture::Current() { return Global<Culture>(); }

std::string detail::IntegerText(bool negative, uint64_t magnitude, size_t bytes, std::string_view format,
                                Culture culture) {
    if (const auto [letter, count] = ReadLetterFormat(format); letter == 'X') {
        // Restores the two's complement bits and cuts them to the type's width: -1 in one byte is
        // masked with 0xFF and gives "ff".
        const uint64_t bits = (negative ? 0 - magnitude : magnitude) & UINT64_MAX >> (64 - 8 * bytes);
        const std::string text = PadLeft(fmt::format("{:x}", bits), count.value_or(0), '0');
        return format[0] == 'X' ? ToUpper(text) : text;
    }
    const std::string digits = std::to_string(magnitude);
    // The largest 64-bit value has 20 digits, so at this precision the general form neither rounds
    // nor takes an exponent.
    return Write({negative, TrimEnd(digits, "0"), static_cast<int>(digits.size())}, format, 20, culture);
}

std::string ToText(float value, std::string_view format, Culture culture) {
    return RealText(value, 7, format, culture);
}

std::string ToText(double value, std::string_view format, Culture culture) {
    return RealText(value, 15, format, culture);
}

std::optional<bool> TryParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

std::optional<int32_t> TryParseInt(std::string_view text) { return ReadWhole<int32_t>(Bare(text)); }

std::optional<int64_t> TryParseLong(std::string_view text) { return ReadWhole<int64_t>(Bare(text)); }

std::optional<uint64_t> TryParseULong(std::string_view text) { return ReadWhole<uint64_t>(Bare(text)); }

std::optional<float> TryParseFloat(std::string_view text, Culture culture) { return ReadReal<float>(text, culture); }

std::optional<double> TryParseDouble(std::string_view text, Culture culture) { return ReadReal<double>(text, culture); }

std::optional<double> TryParseDoubleAnyStyle(std::string_view text) {
    std::string number = Trim(Replace(text, "¤", ""));
    if (number.starts_with('(') && number.ends_with(')')) {
        // Moves the sign to the front, where TryParseDouble expects it. "(-5)" turns into "--5"
        // and is refused.
        number = "-" + Trim(number.substr(1, number.size() - 2));
    } else if (number.ends_with('-') || number.ends_with('+')) {
        number = number.back() + number.substr(0, number.size() - 1);
    }
    return TryParseDouble(number);
}

}  // namespace engine
