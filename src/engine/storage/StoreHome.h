/// Where the store's file goes after another program replaced, moved or deleted it, and which folder it may write to.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/storage/ProfileLock.h"
#include "engine/storage/StoreFile.h"

namespace engine::StoreHome {

/// Readies the folder of the store's file to be written to: this copy of the game must hold its locks, which follow
/// the path to another folder. Gives the warning to log where that folder cannot be locked. Throws StoreError, with
/// the fault Gone while the folder is missing, and InUse while another copy of the game holds it.
std::optional<std::string> Claim(const std::filesystem::path& store, ProfileLock& lock);

/// What a move to the path did that the log should tell.
struct Moved {
    std::optional<std::filesystem::path> kept;  // the file found under the path, set aside as "replaced"
    std::optional<std::string> strayJournal;    // the left file's journal, set aside unemptied
    std::optional<std::string> lockWarning;     // from Claim
};

/// Puts a file holding those values under the path of the one that was left, and gives it open: the left one itself
/// where it is back under its name, else a new one, whole from its first moment, which takes the name after one sync
/// of the disk. Only then is the left one left.
StoreFile Rehomed(StoreFile& left, const std::filesystem::path& store, ProfileLock& lock, const StoredValues& values,
                  Moved& moved);

/// Deletes what a move cut short by a kill left beside the path.
void Tidy(const std::filesystem::path& store);

}  // namespace engine::StoreHome
