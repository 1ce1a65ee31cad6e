/// Writing, reading and cutting text, the same way whatever the machine's locale. All text is UTF-8.
#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Enum.h"

namespace engine {

struct Color;
struct Color32;
struct Quaternion;
struct Vector2;
struct Vector3;

/// The marks that numbers are written with. Everything below is invariant unless it is handed another culture.
struct Culture {
    char decimalSeparator = '.';
    char groupSeparator = ',';

    /// The culture of the device: invariant until it is assigned to.
    static Culture& Current();
};

namespace detail {

std::string IntegerText(bool negative, uint64_t magnitude, size_t bytes, std::string_view format, Culture culture);

}  // namespace detail

/// A number format is a letter with an optional count of digits ("F2" fixed, "n0" grouped, "D3" padded, "X2"
/// hexadecimal, "P1" per cent, "G9" general, "R" the shortest that reads back exactly) or a picture ("0.##", "00",
/// "#,0"). Halves round away from zero. Without a format, floats have up to 7 significant digits and doubles 15, as in
/// "61.5", "1000" and "1E+20".
std::string ToText(float value, std::string_view format = {}, Culture culture = {});
std::string ToText(double value, std::string_view format = {}, Culture culture = {});
template <std::integral T>
std::string ToText(T value, std::string_view format = {}, Culture culture = {}) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else {
        const auto bits = static_cast<uint64_t>(value);
        return detail::IntegerText(value < 0, value < 0 ? 0 - bits : bits, sizeof(T), format, culture);
    }
}
inline std::string ToText(std::string_view text) { return std::string(text); }
template <NamedEnum E>
std::string ToText(E value) {
    return EnumName(value);
}
/// As "(1.00, 2.00)".
std::string ToText(const Vector2& value, std::string_view format = {});
std::string ToText(const Vector3& value, std::string_view format = {});
std::string ToText(const Quaternion& value, std::string_view format = {});
std::string ToText(const Color& value, std::string_view format = {});
/// As "RGBA(0, 255, 0, 255)".
std::string ToText(const Color32& value);

namespace detail {

using FormatArgument = std::function<std::string(std::string_view format)>;

std::string FormatText(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

template <class T>
FormatArgument MakeFormatArgument(const T& value) {
    return [&value]([[maybe_unused]] std::string_view format) {
        if constexpr (requires { ToText(value, format); }) {
            return ToText(value, format);
        } else {
            return ToText(value);
        }
    };
}

}  // namespace detail

/// Fills "{0}", "{1:0.0}" and "{0,-8}" with ToText of the arguments; doubled braces give single ones. Patterns come
/// from translations, so a place that cannot be filled stays as it is written.
template <class... Arguments>
std::string FormatText(std::string_view pattern, const Arguments&... arguments) {
    return detail::FormatText(pattern, {detail::MakeFormatArgument(arguments)...});
}

/// All of these allow blanks around the text, and give none for a value out of range.
std::optional<bool> TryParseBool(std::string_view text);
std::optional<int32_t> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseLong(std::string_view text);
std::optional<uint64_t> TryParseULong(std::string_view text);
/// These also read group separators, exponents, "NaN" and "Infinity".
std::optional<float> TryParseFloat(std::string_view text, Culture culture = {});
std::optional<double> TryParseDouble(std::string_view text, Culture culture = {});
/// Invariant, and also reads a trailing sign, brackets for a negative number and the currency sign.
std::optional<double> TryParseDoubleAnyStyle(std::string_view text);

inline constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

std::string Trim(std::string_view text, std::string_view characters = WhiteSpace);
std::string TrimStart(std::string_view text, std::string_view characters = WhiteSpace);
std::string TrimEnd(std::string_view text, std::string_view characters = WhiteSpace);
/// Keeps empty pieces: n separators give n + 1 of them.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// Every occurrence, from left to right.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

/// Only ASCII letters have a case here.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// Dictionary order: by letter whatever the case, then lower case first. Negative, zero or positive.
int Collate(std::string_view a, std::string_view b);

/// Malformed input becomes U+FFFD.
std::u32string ToUtf32(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(std::u16string_view text);
/// The length in 16-bit units.
int Utf16Length(std::string_view text);
/// The width counts characters, not bytes.
std::string PadLeft(std::string_view text, int width, char fill = ' ');
std::string PadRight(std::string_view text, int width, char fill = ' ');

/// The candidates fewest edits of one letter away from the text, in their order, when they are near enough to be a
/// slip of the pen; none otherwise, and for the text itself.
std::vector<std::string> NearestSpellings(std::string_view text, const std::vector<std::string>& candidates);
/// The first of them.
std::optional<std::string> NearestSpelling(std::string_view text, const std::vector<std::string>& candidates);
/// "; did you mean \"Name\"?", or nothing when no candidate is near.
std::string DidYouMean(std::string_view text, const std::vector<std::string>& candidates);

}  // namespace engine
