#include "engine/platform/CodePages.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace engine::CodePages {
namespace {

/// One mapping of the process, from /proc/self/smaps.
struct Mapping {
    uintptr_t start = 0;
    uintptr_t end = 0;
    std::string permissions;
    std::string path;
    size_t residentKb = 0;
    size_t copiedKb = 0;  // pages written to, which became the process's own copies and differ from the file

    /// Dropped, a written page would read back as the file holds it.
    bool IsReleasable() const {
        return path.starts_with('/') && permissions.size() == 4 && permissions[2] == 'x' && permissions[1] != 'w' &&
               copiedKb == 0 && residentKb > 0;
    }
};

std::vector<Mapping> Mappings() {
    std::vector<Mapping> mappings;
    std::ifstream smaps("/proc/self/smaps");
    for (std::string line; std::getline(smaps, line);) {
        const size_t colon = line.find(':');
        const size_t dash = line.find('-');
        // A mapping's line opens with its range; the lines of its figures open with a name and a colon.
        if (dash != std::string::npos && (colon == std::string::npos || dash < colon)) {
            Mapping& mapping = mappings.emplace_back();
            std::istringstream fields(line);
            char separator = 0;
            std::string offset, device, inode;
            fields >> std::hex >> mapping.start >> separator >> mapping.end >> mapping.permissions >> offset >>
                device >> inode;
            std::getline(fields >> std::ws, mapping.path);
            continue;
        }
        if (mappings.empty() || colon == std::string::npos) continue;
        const std::string name = line.substr(0, colon);
        const size_t kb = std::strtoull(line.c_str() + colon + 1, nullptr, 10);
        if (name == "Rss") mappings.back().residentKb = kb;
        // Dirty pages may also be the file's own, written but not yet saved, which the cache keeps.
        // Private huge pages are left out of Rss, and hold bytes that exist nowhere else.
        if (name == "Anonymous" || name == "Swap" || name == "Private_Hugetlb") mappings.back().copiedKb += kb;
    }
    return mappings;
}

}  // namespace

size_t Release() {
    size_t released = 0;
    for (const Mapping& mapping : Mappings()) {
        if (!mapping.IsReleasable()) continue;
        if (madvise(reinterpret_cast<void*>(mapping.start), mapping.end - mapping.start, MADV_DONTNEED) == 0) {
            released += mapping.residentKb * 1024;
        }
    }
    return released;
}

}  // namespace engine::CodePages
