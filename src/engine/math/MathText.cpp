// The text forms that Text.h declares for the maths types.
#include "engine/base/Text.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

namespace engine {

namespace {

std::string Tuple(std::initializer_list<float> values, std::string_view format, std::string_view defaultFormat) {
    std::vector<std::string> pieces;
    for (const float value : values) pieces.push_back(ToText(value, format.empty() ? defaultFormat : format));
    return "(" + Join(pieces, ", ") + ")";
}

}  // namespace

std::string ToText(const Vector2& value, std::string_view format) { return Tuple({value.x, value.y}, format, "F2"); }

std::string ToText(const Vector3& value, std::string_view format) {
    return Tuple({value.x, value.y, value.z}, format, "F2");
}

std::string ToText(const Quaternion& value, std::string_view format) {
    return Tuple({value.x, value.y, value.z, value.w}, format, "F5");
}

std::string ToText(const Color& value, std::string_view format) {
    return "RGBA" + Tuple({value.r, value.g, value.b, value.a}, format, "F3");
}

std::string ToText(const Color32& value) {
    const auto channel = [](uint8_t byte) { return static_cast<float>(byte); };
    return "RGBA" + Tuple({channel(value.r), channel(value.g), channel(value.b), channel(value.a)}, {}, "F0");
}

}  // namespace engine
