/*
 * Compares the engine's reader, which hands a PNG over in bands of rows, with stb_image, which
 * decodes the whole picture at once. Both results are brought into the same form, RGBA with the
 * bottom row first, so that they can be compared byte by byte. Files that are damaged or of
 * another size than asked for have to be refused.
 */
#include "engine/render/ImageReader.h"

#include <stb_image.h>

#include "engine/assets/Resources.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using ImageReaderTest = EngineTest;

std::vector<uint8_t> Bytes(const std::string& name) {
    const std::string read = Resources::FindFile(name, ".png")->ReadAll();
    return {read.begin(), read.end()};
}

/// RGBA rows from the bottom up, as the image reader hands them over.
std::vector<uint8_t> RowsFromTheBottom(std::span<const uint8_t> file, int width, int height) {
    // Filled with a value other than zero, so that rows that were never handed over do not pass
    // for transparent black.
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, 0xcd);
    const bool isRead = ReadImageRows(file, width, height, [&](int first, int count, const uint8_t* rows) {
        EXPECT_TRUE(first >= 0 && count > 0 && first + count <= height) << first << " " << count;
        // A band's first row is counted from the bottom, so it can be copied to its place whatever
        // order the bands come in.
        std::copy(rows, rows + count * width * 4, pixels.begin() + first * width * 4);
    });
    // An empty result stands for a refused file, whatever rows arrived before the failure.
    return isRead ? pixels : std::vector<uint8_t>();
}

}  // namespace

// Each fixture is one 5x70 picture, more than a band of rows, saved as another kind of PNG.
TEST_F(ImageReaderTest, EveryKindOfPngReadsAsTheWholeImageDecoderReadsIt) {
    for (const ResourceFile& file : Resources::List("images")) {
        const std::vector<uint8_t> bytes = Bytes(file.name);
        int width = 0, height = 0, channels = 0;
        // The 4 asks for RGBA whatever the file holds, and the memory has to go back through stb's
        // own function.
        const std::unique_ptr<uint8_t, void (*)(void*)> whole(
            stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4),
            stbi_image_free);
        ASSERT_TRUE(whole) << file.name;
        std::vector<uint8_t> expected;
        // The decoder puts the top row first, so the rows are taken from the last to the first.
        for (int row = height - 1; row >= 0; --row) {
            expected.insert(expected.end(), whole.get() + row * width * 4, whole.get() + (row + 1) * width * 4);
        }
        EXPECT_EQ(RowsFromTheBottom(bytes, width, height), expected) << file.name;
    }
}

TEST_F(ImageReaderTest, AFileOfAnotherSizeOrCutShortIsRefused) {
    const std::vector<uint8_t> rgba = Bytes("images/rgba"), interlaced = Bytes("images/interlaced");
    for (const auto& file : {rgba, interlaced}) {
        EXPECT_FALSE(RowsFromTheBottom(file, 5, 70).empty());
        EXPECT_TRUE(RowsFromTheBottom(file, 5, 69).empty());
        EXPECT_TRUE(RowsFromTheBottom(file, 6, 70).empty());
        // The closing chunk of a PNG has 12 bytes, so cutting 20 off also damages the chunk before
        // it.
        EXPECT_TRUE(RowsFromTheBottom(std::span(file).first(file.size() - 20), 5, 70).empty());
    }
    // These bytes do not start with the PNG signature.
    EXPECT_TRUE(RowsFromTheBottom(std::vector<uint8_t>(100, 7), 5, 70).empty());
}
