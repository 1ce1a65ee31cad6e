#include "core/extensions/ColourExtensions.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/render/Texture.h"

using namespace engine;

std::string Extensions::ToRGBHash(Color colour) {
    return FormatText("#{0:X2}{1:X2}{2:X2}", ToInt(colour.r * 255), ToInt(colour.g * 255), ToInt(colour.b * 255));
}

Color Extensions::GetColourFromArray(const std::optional<std::vector<Color>>& colours, float progress) {
    if (!colours) Log::Warning("Extensions.GetColourFromArray - no colours passed in. ");
    if (!colours || colours->empty()) return Color::White();
    // The position is scaled, not summed segment by segment, so that the end of the ramp is its last colour.
    const int last = static_cast<int>(colours->size()) - 1;
    const float position = Clamp01(progress) * static_cast<float>(last);
    const int index = FloorToInt(position);
    if (index >= last) return colours->back();
    return Lerp((*colours)[index], (*colours)[index + 1], position - static_cast<float>(index));
}

std::unique_ptr<Texture> Utils::GetSolidTexture(Color colour, int width, int height) {
    auto texture = std::make_unique<Texture>(width, height);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) texture->SetPixel(x, y, colour);
    }
    return texture;
}
