/*
 * Keeps an image's pixels in memory and decodes those of a file only when Pixels is first asked
 * for them. A file's image holds either its encoded bytes or its resource, from which ReadFile can
 * restore what Trim has released. WritePixels cuts that tie, since the file no longer matches, and
 * widens the range of changed rows that the device object has yet to receive. Cube maps and render
 * targets share the class but differ in what they allocate.
 */
#include "engine/render/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/render/gl/TextureObject.h"

namespace engine {

namespace {

/// Far beyond any real image; it stops a forged header from asking for gigabytes.
constexpr int MaxSide = 8192;

struct SharedTextures {
    Texture white{1, 1, TextureFormat::RGBA32, {TextureFilter::Point}};

    SharedTextures() {
        white.SetName("White");
        white.SetPixel(0, 0, Color::White());
    }
};

}  // namespace

Texture::Texture(int width, int height, TextureFormat format, Sampling sampling)
    : Texture(Kind::Image, width, height, format, sampling) {}

Texture::Texture(Kind kind, int width, int height, TextureFormat format, Sampling sampling)
    : _kind(kind), _width(std::max(1, width)), _height(std::max(1, height)), _format(format), _sampling(sampling) {
    // A render target gets no pixels and an empty range of changed rows, so Pixels stays empty,
    // GetPixel gives clear and SavePng gives false.
    if (kind == Kind::Target) return;
    if (kind != Kind::File) _pixels.resize(ByteSize());
    _endChangedRow = _height;
}

// Defined here because the header only declares TextureObject, and unique_ptr needs the complete
// type to delete it.
Texture::~Texture() = default;

Ref<Texture> Texture::White() { return &Global<SharedTextures>().white; }

// Reads just the image header. The result has neither pixels nor a source, so the caller must set
// _file or _source before Pixels can deliver anything.
std::unique_ptr<Texture> Texture::Sized(std::span<const uint8_t> file, Sampling sampling) {
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(file.data(), ToInt(file.size()), &width, &height, &channels)) return nullptr;
    if (width > MaxSide || height > MaxSide) return nullptr;
    return std::unique_ptr<Texture>(new Texture(Kind::File, width, height, TextureFormat::RGBA32, sampling));
}

std::unique_ptr<Texture> Texture::Decode(std::span<const uint8_t> file, Sampling sampling) {
    auto texture = Sized(file, sampling);
    // A trial run that throws the rows away: it finds a damaged body now, without holding the
    // decoded pixels.
    if (!texture || !ReadImageRows(file, texture->_width, texture->_height, [](int, int, const uint8_t*) {})) {
        return nullptr;
    }
    texture->_file.assign(file.begin(), file.end());
    return texture;
}

// Unlike Decode, this checks only the header, so a damaged body shows up in the log when the rows
// are first read. Exceptions from ReadAll go to the caller.
std::unique_ptr<Texture> Texture::Load(const ResourceFile& file, Sampling sampling) {
    const std::string read = file.ReadAll();
    auto texture = Sized({reinterpret_cast<const uint8_t*>(read.data()), read.size()}, sampling);
    if (texture) texture->_source = file;
    return texture;
}

bool Texture::ReadFile(const ImageBand& band) const {
    if (!_source) return ReadImageRows(_file, _width, _height, band);
    try {
        const std::string read = _source->ReadAll();
        if (ReadImageRows({reinterpret_cast<const uint8_t*>(read.data()), read.size()}, _width, _height, band)) {
            return true;
        }
        Log::Error(
            fmt::format("{} cannot be decoded as an image of {}x{} pixels", _source->path.string(), _width, _height));
    } catch (const DataError& error) {
        Log::Error(error.what());
    }
    return false;
}

// The span views _pixels, so it must not be used after Trim on an image from a file. After a
// failed read the buffer is emptied again, and the next call makes a new attempt.
std::span<const uint8_t> Texture::Pixels() const {
    if (!_pixels.empty() || !IsFromFile()) return _pixels;
    const size_t rowSize = static_cast<size_t>(_width) * PixelSize();
    _pixels.resize(ByteSize());
    const bool isRead = ReadFile([this, rowSize](int first, int count, const uint8_t* rows) {
        std::memcpy(&_pixels[first * rowSize], rows, count * rowSize);
    });
    if (!isRead) _pixels = std::vector<uint8_t>();
    return _pixels;
}

void Texture::Trim() {
    // Assigning a new vector gives the memory back, where clear() would keep the capacity. Written
    // or generated pixels have no file to return from and stay.
    if (IsFromFile()) _pixels = std::vector<uint8_t>();
}

void Texture::LeaveDevice() {
    _object.reset();
    // A new device object starts without content, so all rows count as changed again.
    _firstChangedRow = 0;
    _endChangedRow = _height;
}

size_t Texture::MemorySize() const {
    if (_kind == Kind::Target) return static_cast<size_t>(_width) * _height * (4 + _depthBits / 8);
    // Each mipmap has a quarter of the pixels of the one before, which adds up to about 4/3:
    // 262144 bytes become 349525.
    return _sampling.mipmaps ? ByteSize() * 4 / 3 : ByteSize();
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    const Color32 bytes = color;
    const uint8_t pixel[] = {bytes.r, bytes.g, bytes.b, bytes.a};
    // RGBA32 takes all four bytes, Alpha8 only the last one, which is alpha.
    WritePixels(x, y, 1, 1, std::span(pixel).last(PixelSize()));
}

Color Texture::GetPixel(int x, int y) const {
    // The bounds come first, so a place outside does not cause a decode.
    if (x < 0 || y < 0 || x >= _width || y >= _height || Pixels().empty()) return Color::Clear();
    const uint8_t* pixel = &_pixels[(static_cast<size_t>(y) * _width + x) * PixelSize()];
    return _format == TextureFormat::Alpha8 ? Color32(255, 255, 255, pixel[0])
                                            : Color32(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Texture::WritePixels(int x, int y, int width, int height, std::span<const uint8_t> pixels) {
    if (width <= 0 || height <= 0) return;
    const size_t rowSize = static_cast<size_t>(width) * PixelSize();
    // Subtracting from the texture's size, after x and y are known not to be negative, avoids the
    // overflow that x + width could have. Pixels() has to run before the file is let go below,
    // because the block may cover only part of the image and the rest must be loaded.
    if (x < 0 || y < 0 || width > _width - x || height > _height - y || pixels.size() < rowSize * height ||
        Pixels().empty()) {
        Log::Error(fmt::format("{}x{} pixels at ({}, {}) do not fit {}", width, height, x, y, ToString()), this);
        return;
    }
    for (int row = 0; row < height; ++row) {
        std::memcpy(&_pixels[(static_cast<size_t>(y + row) * _width + x) * PixelSize()], &pixels[row * rowSize],
                    rowSize);
    }
    // With the source kept, Trim would drop the edit and the next read would bring the old image
    // back.
    _file.clear();
    _source.reset();
    // One range covers all changes: rows 2 to 3 followed by rows 10 to 11 make 2 up to, but not
    // including, 12.
    _firstChangedRow = std::min(_firstChangedRow, y);
    _endChangedRow = std::max(_endChangedRow, y + height);
}

bool Texture::SavePng(const std::filesystem::path& file) const {
    if (Pixels().empty()) return false;
    std::ofstream stream(file, std::ios::binary);
    const auto write = [](void* context, void* bytes, int size) {
        static_cast<std::ofstream*>(context)->write(static_cast<const char*>(bytes), size);
    };
    const int rowSize = _width * PixelSize();
    // PNG starts with the top row and row 0 is the bottom one, so writing begins at the last row
    // and steps backwards with a negative stride.
    const uint8_t* topRow = &_pixels[static_cast<size_t>(_height - 1) * rowSize];
    return stbi_write_png_to_func(write, &stream, _width, _height, PixelSize(), topRow, -rowSize) && stream.flush();
}

Cubemap::Cubemap(const Texture& strip) : Texture(Kind::Cube, strip.Height(), strip.Height(), strip.Format(), {}) {
    if (strip.Width() != strip.Height() * 6 || strip.Pixels().empty()) {
        throw std::invalid_argument("a cube map is six squares side by side");
    }
    // The faces of a cube map start with their top row.
    const size_t rowSize = strip.Pixels().size() / Height() / 6;
    for (int face = 0; face < 6; ++face) {
        for (int y = 0; y < Height(); ++y) {
            // A strip row holds one row of each of the six faces. In a 12x2 RGBA32 strip a face
            // row has 8 bytes, and the top row of face 1 moves from byte (1 * 6 + 1) * 8 = 56 to
            // byte 16.
            std::memcpy(&_pixels[(face * Height() + y) * rowSize],
                        &strip.Pixels()[((Height() - 1 - y) * 6 + face) * rowSize], rowSize);
        }
    }
}

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture(Kind::Target, width, height, TextureFormat::RGBA32, {}) {
    _depthBits = depthBits;
}

}  // namespace engine
