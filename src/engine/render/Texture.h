/// Images that shaders sample: plain ones, cube maps, and those a camera draws into.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/base/Enum.h"
#include "engine/math/Color.h"
#include "engine/render/ImageReader.h"

namespace engine {

namespace gl {
class TextureObject;
}

/// Alpha8 has one byte a pixel, which shaders see as the alpha of white.
ENGINE_ENUM(TextureFormat, RGBA32, Alpha8);
/// Trilinear also blends between mipmaps.
ENGINE_ENUM(TextureFilter, Point, Bilinear, Trilinear);
ENGINE_ENUM(TextureWrap, Clamp, Repeat);

struct Sampling {
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;
    bool mipmaps = false;
};

/// Pixel (0, 0) and uv (0, 0) are the bottom left. Changes reach the graphics device when it next draws the texture.
/// An image read from a file leaves the device when it has not been drawn for a while, and is read again when it is.
class Texture : public Asset {
public:
    /// Starts transparent.
    Texture(int width, int height, TextureFormat format = TextureFormat::RGBA32, Sampling sampling = {});
    ~Texture() override;

    static Ref<Texture> White();
    /// Reads the bytes of a PNG or JPEG file; null when they are neither.
    static std::unique_ptr<Texture> Decode(std::span<const uint8_t> file, Sampling sampling = {});
    /// The same for a resource file, of which it reads only the size until the pixels are first wanted, and which it
    /// reads again rather than keep when they are wanted back.
    static std::unique_ptr<Texture> Load(const ResourceFile& file, Sampling sampling = {});

    int Width() const { return _width; }
    int Height() const { return _height; }
    TextureFormat Format() const { return _format; }
    size_t MemorySize() const override;
    /// An image read from a file lets go of its pixels, and decodes them again if they are asked for; empty when that
    /// file can no longer be read.
    void Trim() override;

    /// Places outside the image are ignored, and read as transparent.
    void SetPixel(int x, int y, Color color);
    Color GetPixel(int x, int y) const;
    /// Replaces a block with tightly packed rows in the texture's format; the first row is row y.
    void WritePixels(int x, int y, int width, int height, std::span<const uint8_t> pixels);
    std::span<const uint8_t> Pixels() const;
    /// False when the file cannot be written.
    bool SavePng(const std::filesystem::path& file) const;

protected:
    /// A file's image has no pixels until they are wanted.
    enum class Kind { Image, File, Cube, Target };

    Texture(Kind kind, int width, int height, TextureFormat format, Sampling sampling);

    mutable std::vector<uint8_t> _pixels;
    int _depthBits = 0;

private:
    friend class gl::TextureObject;

    int PixelSize() const { return _format == TextureFormat::Alpha8 ? 1 : 4; }
    /// Of the pixels in memory, without mipmaps.
    size_t ByteSize() const {
        return static_cast<size_t>(_width) * _height * PixelSize() * (_kind == Kind::Cube ? 6 : 1);
    }

    static std::unique_ptr<Texture> Sized(std::span<const uint8_t> file, Sampling sampling);
    bool IsFromFile() const { return !_file.empty() || _source; }
    void LeaveDevice();
    /// Hands the file's rows to `band`; false when the file can no longer be read or decoded, which it reports.
    bool ReadFile(const ImageBand& band) const;

    // The image it was read from, for as long as it is unchanged: its bytes, or the resource that holds them.
    std::vector<uint8_t> _file;
    std::optional<ResourceFile> _source;
    Kind _kind;
    int _width;
    int _height;
    TextureFormat _format;
    Sampling _sampling;
    int _firstChangedRow = 0;
    int _endChangedRow = 0;
    std::unique_ptr<gl::TextureObject> _object;
};

class Cubemap : public Texture {
public:
    /// From six squares side by side: +x, -x, +y, -y, +z, -z.
    explicit Cubemap(const Texture& strip);
};

/// What a camera draws into in place of the screen. Its pixels stay on the graphics device.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 16);
};

}  // namespace engine
