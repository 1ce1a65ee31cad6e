/// Colours, as floats in [0, 1] and as bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Scalar.h"

namespace engine {

// Channels are not clamped, so sums and differences may leave the range from 0 to 1. A default
// Color is transparent, like Clear(), while one made from three channels is opaque.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    static constexpr Color Clear() { return {}; }
    static constexpr Color White() { return {1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f}; }
    static constexpr Color Red() { return {1, 0, 0}; }
    static constexpr Color Green() { return {0, 1, 0}; }
    static constexpr Color Blue() { return {0, 0, 1}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f}; }
    static constexpr Color Cyan() { return {0, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // The operators treat alpha like the other channels: a colour times 0.5f is half as bright and
    // also half as opaque. WithAlpha can put the old alpha back.
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    friend constexpr Color operator*(float s, Color c) { return c * s; }
    constexpr Color& operator+=(Color c) { return *this = *this + c; }
    constexpr Color& operator*=(Color c) { return *this = *this * c; }
    constexpr Color& operator*=(float s) { return *this = *this * s; }
    /// Approximate, like vectors.
    constexpr bool operator==(const Color& c) const {
        // The limit is on the sum of squares, so a single channel may differ by just under
        // 0.00001. One byte step, about 0.004, counts as a difference.
        const Color d = (*this - c) * (*this - c);
        return d.r + d.g + d.b + d.a < 1e-10f;
    }
};

// The same colour in four bytes. Unlike Color, it compares exactly.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    // This and the operator below convert without a cast, so either type can stand in for the
    // other; going to bytes loses precision.
    constexpr Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;

private:
    // The half is there for rounding: a channel of 0.5 gives 127.5 + 0.5 = 128.
    static constexpr uint8_t ToByte(float channel) { return ToInt<uint8_t>(channel * 255 + 0.5f); }
};

// A t outside 0 to 1 goes past the ends: from 0.2 to 0.6, a t of 1.5 gives 0.8.
constexpr Color LerpUnclamped(Color a, Color b, float t) { return a + (b - a) * t; }
constexpr Color Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

/// Reads "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);
/// Writes "#rrggbbaa".
std::string ToHex(Color color);

}  // namespace engine
