#include "engine/storage/StoreHome.h"

#include <fmt/core.h>

namespace engine {

void StoreHome::Claim(const std::filesystem::path& store, ProfileLock& lock) {
    const std::filesystem::path folder = store.has_parent_path() ? store.parent_path() : ".";
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder, ignored)) {
        throw StoreError(fmt::format("its folder {} is gone. The changes are kept, and saved there once it is back, "
                                     "or when the game closes, which makes it again",
                                     folder.string()),
                         StoreFault::Gone);
    }
    try {
        lock.Follow(folder);
    } catch (const ProfileInUse&) {
        throw StoreError(fmt::format("another copy of the game is running on {}, which is now its folder. The "
                                     "changes are kept, and saved once that copy has closed, without writing over "
                                     "its progress",
                                     folder.string()),
                         StoreFault::InUse);
    }
}

StoreFile StoreHome::Rehomed(const StoreFile& left, const std::filesystem::path& store, ProfileLock& lock,
                             const StoredValues& values, std::optional<std::filesystem::path>& kept) {
    Claim(store, lock);
    if (left.Identity() && FileIdentity::Of(store) == left.Identity()) {
        StoreFile file(store, 0);
        file.Read();
        return file;
    }
    return StoreFile::PutInPlace(store, values, kept);
}

}  // namespace engine
