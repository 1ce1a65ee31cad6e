/*
 * Decodes an image by one of two routes and hands its rows out as RGBA. A PNG without interlacing
 * is read through libpng in small bands, and everything else, interlaced PNGs included, is decoded
 * whole by stb_image. Both routes refuse an image whose size is not the expected one, and both
 * turn the rows over so that each band starts with its lowest row.
 */
#include "engine/render/ImageReader.h"

#include <png.h>
#include <stb_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace engine {

namespace {

// Bounds the memory for a PNG's rows: at a width of 4096 the buffer takes 512 KiB, whatever the
// height.
constexpr int BandRows = 32;

constexpr std::array<uint8_t, 8> PngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr size_t InterlaceByte = 28;  // in the header, which comes first

/// A PNG file whose rows come in order: its passes would have to meet in a whole image.
bool IsPlainPng(std::span<const uint8_t> file) {
    // The size test comes first, as it makes the later reads of the signature and the interlace
    // byte stay inside the file. Zero there means no interlacing.
    return file.size() > InterlaceByte && std::equal(PngSignature.begin(), PngSignature.end(), file.begin()) &&
           file[InterlaceByte] == 0;
}

struct Reading {
    std::span<const uint8_t> file;
    size_t offset = 0;
};

void ReadBytes(png_structp png, png_bytep to, size_t count) {
    Reading& reading = *static_cast<Reading*>(png_get_io_ptr(png));
    // Compares with what remains, since adding count to the offset could wrap. The offset never
    // passes the size, so the subtraction cannot. The error call does not return, so nothing is
    // copied after it.
    if (count > reading.file.size() - reading.offset) png_error(png, "the file ends early");
    std::memcpy(to, reading.file.data() + reading.offset, count);
    reading.offset += count;
}

// libpng requires that its error handler never returns. This one jumps back to ReadPng, which
// reports the failure as false, and drops the message.
[[noreturn]] void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }

void Ignore(png_structp, png_const_charp) {}

/// Every object is made before the jump point, which a failure returns to.
bool ReadPng(std::span<const uint8_t> file, int width, int height, const ImageBand& band) {
    const size_t rowSize = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> rows(rowSize * std::min(BandRows, height));
    Reading reading{file};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Without both structures there is no jump point to set, so the test for them comes first. A
    // later failure arrives here a second time with a value other than zero and frees what was
    // made.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &reading, ReadBytes);
    png_read_info(png, info);
    // The row buffer was sized from the expected width, so a different image must not get any
    // further.
    if (png_get_image_width(png, info) != static_cast<png_uint_32>(width) ||
        png_get_image_height(png, info) != static_cast<png_uint_32>(height)) {
        png_error(png, "not the expected size");
    }
    // To 8-bit RGBA, as the other decoder gives it: palettes and transparent colours become alpha, and 16-bit
    // channels keep their high byte.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Gives opaque alpha to images that have none; those with alpha keep their own.
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    // Must follow the conversions above, as it makes the row size checked next the size after
    // conversion. That size is what each row read writes into the buffer.
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != rowSize) png_error(png, "not RGBA");
    for (int top = 0; top < height; top += BandRows) {
        const int count = std::min(BandRows, height - top);
        // Rows arrive from the top, so each band is filled from its end. A height of 70 gives
        // bands that start at row 38, 6 and 0, with 32, 32 and 6 rows.
        for (int row = count - 1; row >= 0; --row) png_read_row(png, rows.data() + row * rowSize, nullptr);
        band(height - top - count, count, rows.data());
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

bool ReadWhole(std::span<const uint8_t> file, int width, int height, const ImageBand& band) {
    int fileWidth = 0, fileHeight = 0, channels = 0;
    // The last argument asks for four channels whatever the file has. The pointer frees the pixels
    // on every way out.
    const std::unique_ptr<uint8_t, void (*)(void*)> pixels(
        stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &fileWidth, &fileHeight, &channels, 4),
        stbi_image_free);
    if (!pixels || fileWidth != width || fileHeight != height) return false;
    // Turned over in place, to start from the bottom row.
    const size_t rowSize = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> spare(rowSize);
    // An odd height leaves the middle row in place: of 5 rows, 0 and 4 change places, then 1 and
    // 3.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* const top = pixels.get() + y * rowSize;
        uint8_t* const bottom = pixels.get() + (height - 1 - y) * rowSize;
        std::memcpy(spare.data(), top, rowSize);
        std::memcpy(top, bottom, rowSize);
        std::memcpy(bottom, spare.data(), rowSize);
    }
    band(0, height, pixels.get());
    return true;
}

}  // namespace

bool ReadImageRows(std::span<const uint8_t> file, int width, int height, const ImageBand& band) {
    // Both readers turn these into unsigned sizes, where a negative number would become huge.
    if (width <= 0 || height <= 0) return false;
    return IsPlainPng(file) ? ReadPng(file, width, height, band) : ReadWhole(file, width, height, band);
}

}  // namespace engine
