/*
 * Turns loaded assets into report lines and lays out their text columns. A constructor copies what
 * the line shows out of the asset, Matches decides whether two lines describe like assets, and
 * ToString puts the count and size columns before the text that each kind supplies through
 * Details. Both columns go through GetNumberString, which picks plain output or signed and
 * coloured output.
 */
#include "debug/assets/AssetInfo.h"

#include "core/extensions/ColourExtensions.h"
#include "core/text/TextUtils.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Text.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

using namespace engine;

namespace AssetLogger {

std::string DontFormatNumber(int64_t number) { return ToText(number); }

// Both functions are taken by value, so that an empty one can be replaced here before either path
// calls it.
std::string GetNumberString(int64_t number, FormatNumber formatNumber, FormatString formatString, bool asDiff) {
    if (!formatNumber) formatNumber = DontFormatNumber;
    if (!formatString) formatString = DontFormatString;
    return asDiff ? FormatNumberAsDiff(number, formatNumber, formatString) : formatString(formatNumber(number));
}

std::string FormatNumberAsDiff(int64_t number, const FormatNumber& formatNumber, const FormatString& formatString) {
    const Color colour = number > 0 ? Color::Red() : number < 0 ? Color::White() : Color::Gray();
    // A negative number relies on formatNumber for its minus, so no sign is added to it here.
    const char* sign = number > 0 ? "+" : number < 0 ? "" : "±";
    // formatString pads the signed number before the colour tags go round it, so the tags take up
    // no column width.
    return "<color=" + Extensions::ToRGBHash(colour) + ">" + formatString(sign + formatNumber(number)) + "</color>";
}

std::string GetCountColumn(int64_t count, const std::string& suffix, bool asDiff) {
    // The suffix counts towards the width, and a difference gets one more place for its sign: 12
    // with " x" becomes " 12 x", or " +12 x" as a difference.
    const auto pad = [&](const std::string& text) { return PadLeft(text + suffix, asDiff ? 6 : 5); };
    return GetNumberString(count, nullptr, pad, asDiff);
}

std::string GetMemoryColumn(int64_t bytes, bool asDiff) {
    const auto withUnit = [](int64_t size) { return Utils::MemSizeToString(size, "0.0", 2); };
    return GetNumberString(
        bytes, withUnit, [](const std::string& text) { return PadLeft(text, 9); }, asDiff);
}

std::string GetTextureFormat(Ref<const Texture> texture) { return texture ? ToText(texture->Format()) : ""; }

AssetInfo::AssetInfo(const Asset& asset) : _name(asset.Name()), _memSize(static_cast<int64_t>(asset.MemorySize())) {}

// Compares size times count. In a difference the count is signed, so growth sorts first and the
// greatest loss last: 100 bytes at +2 make 200 and come before 100 bytes at -3, which make -300.
int AssetInfo::CompareTo(const AssetInfo& other) const {
    const float own = SizeForComparison() * _count, others = other.SizeForComparison() * other._count;
    return (others > own) - (others < own);
}

std::string AssetInfo::ToString(bool asDiff) const {
    // The size is that of one asset and stays unsigned even in a difference; only the count shows
    // the change.
    return GetCountString(asDiff) + " " + GetMemSizeString() + " " + Details();
}

AssetInfo_Texture::AssetInfo_Texture(const Texture& texture)
    : AssetInfo(texture),
      _type(texture.ClassName()),
      _dimensions(texture.Width(), texture.Height()),
      _format(GetTextureFormat(&texture)) {}

bool AssetInfo_Texture::Matches(const AssetInfo_Texture& other) const {
    return _dimensions == other._dimensions && _type == other._type && _format == other._format && _name == other._name;
}

std::string AssetInfo_Texture::Details() const {
    return fmt::format("{:<14} {:>4}*{:<4} format: {:<14} {}", _type, _dimensions.first, _dimensions.second, _format,
                       NameString());
}

AssetInfo_Shader::AssetInfo_Shader(const Shader& shader) : AssetInfo(shader) {}

AssetInfo_AudioClip::AssetInfo_AudioClip(const AudioClip& clip)
    : AssetInfo(clip), _length(clip.Length()), _channels(clip.Channels()) {}

bool AssetInfo_AudioClip::Matches(const AssetInfo_AudioClip& other) const {
    return _length == other._length && _channels == other._channels && _name == other._name;
}

std::string AssetInfo_AudioClip::Details() const {
    return fmt::format("length: {:<6} channels: {} loadType: {:<18} {}", ToText(_length, "0.##"), _channels, _loadType,
                       NameString());
}

AssetInfo_Mesh::AssetInfo_Mesh(const Mesh& mesh)
    : AssetInfo(mesh), _vertexCount(mesh.VertexCount()), _subMeshCount(mesh.SubMeshCount()) {}

bool AssetInfo_Mesh::Matches(const AssetInfo_Mesh& other) const {
    return _vertexCount == other._vertexCount && _subMeshCount == other._subMeshCount && _name == other._name;
}

std::string AssetInfo_Mesh::Details() const {
    return fmt::format("vertexCount: {:<5} subMeshCount: {:<4} {}", _vertexCount, _subMeshCount, NameString());
}

// A material without a shader gets an empty shader name, so such materials can still match one
// another.
AssetInfo_Material::AssetInfo_Material(const Material& material)
    : AssetInfo(material),
      _shader(material.GetShader() ? material.GetShader()->Name() : ""),
      _passCount(material.PassCount()) {}

bool AssetInfo_Material::Matches(const AssetInfo_Material& other) const {
    return _passCount == other._passCount && _shader == other._shader && _name == other._name;
}

std::string AssetInfo_Material::Details() const {
    return fmt::format("passCount: {:<2} {:<50} shader: {}", _passCount, NameString(), _shader);
}

}  // namespace AssetLogger
