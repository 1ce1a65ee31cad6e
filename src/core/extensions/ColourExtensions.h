/// Edited copies, texts, ramps and plain textures of colours.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"

namespace engine {
class Texture;
}

namespace Extensions {

[[nodiscard]] constexpr engine::Color SetAlpha(engine::Color colour, float alpha) { return colour.WithAlpha(alpha); }
[[nodiscard]] constexpr engine::Color Brighten(engine::Color colour, float amount) {
    return Lerp(colour, {1, 1, 1, colour.a}, amount);
}
[[nodiscard]] constexpr engine::Color SubtractRGB(engine::Color colour, float value) {
    return colour - engine::Color(value, value, value, 0);
}
/// As "#FF7F00"; the channels are truncated.
std::string ToRGBHash(engine::Color colour);
/// Blends along evenly spaced colours, from the first at progress 0 to the last at 1. White when there are none.
engine::Color GetColourFromArray(const std::optional<std::vector<engine::Color>>& colours, float progress);

}  // namespace Extensions

namespace Utils {

std::unique_ptr<engine::Texture> GetSolidTexture(engine::Color colour, int width, int height);

}  // namespace Utils
