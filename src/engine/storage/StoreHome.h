/// Where the store's file goes after another program replaced, moved or deleted it, and which folder it may write to.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/storage/ProfileLock.h"
#include "engine/storage/StoreFile.h"

namespace engine::StoreHome {

/// Readies the folder of the store's file to be written to: this copy of the game must hold its locks, which follow
/// the path to another folder. Throws StoreError, with the fault Gone while the folder is missing, and InUse while
/// another copy of the game holds it.
void Claim(const std::filesystem::path& store, ProfileLock& lock);

/// Puts a file holding those values under the path of the one that was left, and gives it open: the left one itself
/// where it is back under its name, else a new one, whole from its first moment. A file found there is set aside,
/// and `kept` gives its name.
StoreFile Rehomed(const StoreFile& left, const std::filesystem::path& store, ProfileLock& lock,
                  const StoredValues& values, std::optional<std::filesystem::path>& kept);

}  // namespace engine::StoreHome
