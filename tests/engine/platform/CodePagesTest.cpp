/*
 * Maps one temporary file three times as private memory, as untouched code, as code with a changed
 * page and as read-only data, then checks which pages CodePages::Release takes out of memory. What
 * is resident is read from the kernel's page map before and after the call. The contents are
 * compared only after the second reading, because touching a released page brings it back from the
 * file.
 */
#include "engine/platform/CodePages.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include <fmt/format.h>

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// Whether each page of the range is in the process's memory, from the flags of /proc/self/pagemap.
std::vector<bool> PresentPages(const uint8_t* start, size_t pages) {
    const auto pageSize = static_cast<size_t>(getpagesize());
    std::vector<uint64_t> entries(pages);
    const int pagemap = open("/proc/self/pagemap", O_RDONLY);
    // The page map holds one 64-bit entry for each virtual page, so with pages of 4096 bytes the
    // address 0x5000 has entry 5, at byte 40.
    const auto first = static_cast<off_t>(reinterpret_cast<uintptr_t>(start) / pageSize * sizeof(uint64_t));
    EXPECT_EQ(pread(pagemap, entries.data(), pages * sizeof(uint64_t), first), pages * sizeof(uint64_t));
    close(pagemap);
    std::vector<bool> present;
    // Bit 63 is set while the page is in RAM.
    for (const uint64_t entry : entries) present.push_back((entry >> 63) != 0);
    return present;
}

TEST(CodePagesTest, ReleasesCodeAsItIsInItsFileAndKeepsWhatDiffersOrIsData) {
    constexpr size_t Pages = 4;
    const auto pageSize = static_cast<size_t>(getpagesize());
    const std::filesystem::path file = std::filesystem::temp_directory_path() / fmt::format("code-{}", getpid());
    std::ofstream(file, std::ios::binary) << std::string(Pages * pageSize, 'f');
    const int descriptor = open(file.c_str(), O_RDONLY);
    ASSERT_GE(descriptor, 0);

    struct Case {
        const char* what;
        int protection;
        bool isWritten;  // before it became code, as a loader does when it fixes addresses up
        bool isReleased;
    };
    const Case cases[] = {{"code", PROT_READ | PROT_EXEC, false, true},
                          {"code written to", PROT_READ | PROT_EXEC, true, false},
                          {"read-only data", PROT_READ, false, false}};
    std::vector<uint8_t*> mappings;
    for (const Case& each : cases) {
        void* mapped = mmap(nullptr, Pages * pageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE, descriptor, 0);
        ASSERT_NE(mapped, MAP_FAILED);
        auto* bytes = static_cast<uint8_t*>(mapped);
        // Writing to a private mapping gives page 1 a copy that the file does not have, so
        // dropping it would lose the 'w'. It has to happen before mprotect takes the right to
        // write away.
        if (each.isWritten) bytes[pageSize] = 'w';
        ASSERT_EQ(mprotect(bytes, Pages * pageSize, each.protection), 0);
        // Reading a byte brings each page into memory. The second byte is used because the first
        // one of page 1 may be 'w'.
        for (size_t page = 0; page < Pages; ++page) EXPECT_EQ(bytes[page * pageSize + 1], 'f');
        EXPECT_EQ(PresentPages(bytes, Pages), std::vector(Pages, true)) << each.what;
        mappings.push_back(bytes);
    }
    // The mappings keep the file open for themselves.
    close(descriptor);

    // A lower bound, since the process has other code mapped besides the first case's four pages.
    EXPECT_GE(CodePages::Release(), Pages * pageSize);
    for (size_t i = 0; i < std::size(cases); ++i) {
        // One changed page keeps all four pages of its mapping. This comes before the reads below,
        // which fault released pages in again.
        EXPECT_EQ(PresentPages(mappings[i], Pages), std::vector(Pages, !cases[i].isReleased)) << cases[i].what;
        EXPECT_EQ(mappings[i][pageSize], cases[i].isWritten ? 'w' : 'f') << cases[i].what;
        EXPECT_EQ(mappings[i][Pages * pageSize - 1], 'f') << cases[i].what;
        munmap(mappings[i], Pages * pageSize);
    }
    std::filesystem::remove(file);
}

}  // namespace
