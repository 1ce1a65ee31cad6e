/// The lines of the asset report: each stands for all loaded assets that look alike.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"

namespace engine {
class Asset;
class AudioClip;
class Material;
class Mesh;
class Shader;
class Texture;
}  // namespace engine

namespace AssetLogger {

using FormatNumber = std::function<std::string(int64_t)>;
using FormatString = std::function<std::string(std::string)>;

std::string DontFormatNumber(int64_t number);
inline std::string DontFormatString(std::string text) { return text; }
/// An empty function leaves the number or the text as it is.
std::string GetNumberString(int64_t number, FormatNumber formatNumber, FormatString formatString, bool asDiff);
/// With its sign, and coloured by it.
std::string FormatNumberAsDiff(int64_t number, const FormatNumber& formatNumber, const FormatString& formatString);
/// A count, padded to the width of its column.
std::string GetCountColumn(int64_t count, const std::string& suffix, bool asDiff);
/// A size in bytes, likewise.
std::string GetMemoryColumn(int64_t bytes, bool asDiff);
/// Empty for none.
std::string GetTextureFormat(engine::Ref<const engine::Texture> texture);

/// Each kind adds its AssetType and Matches. Memory sizes play no part in matching.
struct AssetInfo {
    explicit AssetInfo(const engine::Asset& asset);
    AssetInfo(const AssetInfo& other) { other.ProcessGetClone(*this); }
    AssetInfo& operator=(const AssetInfo& other) {
        other.ProcessGetClone(*this);
        return *this;
    }
    virtual ~AssetInfo() = default;

    virtual float SizeForComparison() const { return static_cast<float>(_memSize); }
    /// Negative when this one's total is the larger, so that it sorts first.
    int CompareTo(const AssetInfo& other) const;
    std::string NameString() const { return "name: " + (_name.empty() ? "[no name]" : _name); }
    std::string GetCountString(bool asDiff) const { return GetCountColumn(_count, " x", asDiff); }
    std::string GetMemSizeString() const { return GetMemoryColumn(_memSize, false); }
    std::string ToString(bool asDiff = false) const;

    std::string _name;
    int64_t _memSize;  // bytes, of one asset
    int _count = 1;    // in a difference, the signed change

protected:
    /// Copies what every kind has; each kind's copy adds its own fields.
    void ProcessGetClone(AssetInfo& clone) const {
        clone._name = _name;
        clone._memSize = _memSize;
        clone._count = _count;
    }

private:
    /// What follows the count and the size.
    virtual std::string Details() const = 0;
};

struct AssetInfo_Texture : AssetInfo {
    using AssetType = engine::Texture;

    explicit AssetInfo_Texture(const AssetType& texture);
    /// Whether this line stands for that asset too.
    bool DoesAssetBelong(const AssetType& asset) const { return Matches(AssetInfo_Texture(asset)); }
    bool Matches(const AssetInfo_Texture& other) const;
    std::string Details() const override;

    std::string _type;
    std::pair<int, int> _dimensions;
    std::string _format;
};

struct AssetInfo_Shader : AssetInfo {
    using AssetType = engine::Shader;

    explicit AssetInfo_Shader(const AssetType& shader);
    /// Whether this line stands for that asset too.
    bool DoesAssetBelong(const AssetType& asset) const { return Matches(AssetInfo_Shader(asset)); }
    bool Matches(const AssetInfo_Shader& other) const { return _name == other._name; }
    std::string Details() const override { return NameString(); }
};

struct AssetInfo_AudioClip : AssetInfo {
    using AssetType = engine::AudioClip;

    explicit AssetInfo_AudioClip(const AssetType& clip);
    /// Whether this line stands for that asset too.
    bool DoesAssetBelong(const AssetType& asset) const { return Matches(AssetInfo_AudioClip(asset)); }
    bool Matches(const AssetInfo_AudioClip& other) const;
    float SizeForComparison() const override { return _length; }
    std::string Details() const override;

    float _length;  // seconds
    int _channels;
    std::string _loadType = "Decoded";  // the engine streams nothing
};

struct AssetInfo_Mesh : AssetInfo {
    using AssetType = engine::Mesh;

    explicit AssetInfo_Mesh(const AssetType& mesh);
    /// Whether this line stands for that asset too.
    bool DoesAssetBelong(const AssetType& asset) const { return Matches(AssetInfo_Mesh(asset)); }
    bool Matches(const AssetInfo_Mesh& other) const;
    std::string Details() const override;

    int _vertexCount;
    int _subMeshCount;
};

struct AssetInfo_Material : AssetInfo {
    using AssetType = engine::Material;

    explicit AssetInfo_Material(const AssetType& material);
    /// Whether this line stands for that asset too.
    bool DoesAssetBelong(const AssetType& asset) const { return Matches(AssetInfo_Material(asset)); }
    bool Matches(const AssetInfo_Material& other) const;
    std::string Details() const override;

    std::string _shader;
    int _passCount;
};

}  // namespace AssetLogger
