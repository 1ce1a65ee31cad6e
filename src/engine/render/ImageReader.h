/// Decodes image files into RGBA rows a band at a time, so that a large image is never whole in memory twice.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace engine {

/// Takes `count` tightly packed RGBA rows that start at row `first`, counted from the bottom, and go up.
using ImageBand = std::function<void(int first, int count, const uint8_t* rows)>;

/// Hands an image of that size to `band` from its top rows down. A PNG file goes a few rows at a time, any other kind
/// (such as JPEG) whole. False when the bytes are not such an image, which may come after some bands.
bool ReadImageRows(std::span<const uint8_t> file, int width, int height, const ImageBand& band);

}  // namespace engine
