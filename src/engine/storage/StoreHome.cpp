#include "engine/storage/StoreHome.h"

#include <fmt/core.h>
#include <unistd.h>

namespace engine {
namespace {

using namespace StoreNames;

std::filesystem::path FolderOf(const std::filesystem::path& store) {
    return store.has_parent_path() ? store.parent_path() : ".";
}

std::string Building(const std::filesystem::path& store) { return store.string() + ".new"; }

StoreError GoneError(const std::filesystem::path& folder) {
    return StoreError(fmt::format("its folder {} is gone. The changes are kept, and saved there once it is back, or "
                                  "when the game closes, which makes it again",
                                  folder.string()),
                      StoreFault::Gone);
}

/// Whatever failed while the folder was being deleted failed for that.
[[noreturn]] void Rethrow(const StoreError& error, const std::filesystem::path& store) {
    std::error_code ignored;
    if (!std::filesystem::is_directory(FolderOf(store), ignored)) throw GoneError(FolderOf(store));
    throw error;
}

StoreFile ReadOpen(const std::filesystem::path& store) {
    StoreFile file(store, 0);
    file.Read();
    return file;
}

/// Puts the built file under the path. The left file's journal goes with neither the file found there nor the new
/// one, nor does any other that could not follow the file found there.
void PutBuiltInPlace(const StoreFile& left, const std::filesystem::path& store, StoreHome::Moved& moved) {
    if (left.JournalIdentity() && FileIdentity::Of(Journal(store)) == left.JournalIdentity()) {
        moved.strayJournal = SetAsideJournal(store);
    }
    if (IsTaken(store.string())) moved.kept = Keep(store);
    SetAsideJournal(store);
    PutInPlace(Building(store), store);
}

/// Leaving folds the left file's journal into it: set aside, it is deleted once nothing of it is left to keep.
void LeaveAndTidy(StoreFile& left, StoreHome::Moved& moved) {
    left.Leave();
    if (!moved.strayJournal) return;
    const std::string stray = moved.strayJournal->substr(0, moved.strayJournal->size() - 4);  // less "-wal"
    if (HasJournal(stray)) return;
    unlink(Journal(stray).c_str());
    unlink(JournalIndex(stray).c_str());
    moved.strayJournal.reset();
}

}  // namespace

std::optional<std::string> StoreHome::Claim(const std::filesystem::path& store, ProfileLock& lock) {
    const std::filesystem::path folder = FolderOf(store);
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder, ignored)) throw GoneError(folder);
    try {
        return lock.Follow(folder);
    } catch (const ProfileInUse&) {
        throw StoreError(fmt::format("another copy of the game is running on {}, which is now its folder. The "
                                     "changes are kept, and saved once that copy has closed, without writing over "
                                     "its progress",
                                     folder.string()),
                         StoreFault::InUse);
    }
}

StoreFile StoreHome::Rehomed(StoreFile& left, const std::filesystem::path& store, ProfileLock& lock,
                             const StoredValues& values, Moved& moved) {
    try {
        moved.lockWarning = Claim(store, lock);
        if (left.Identity() && FileIdentity::Of(store) == left.Identity()) {
            left.Leave();
            return ReadOpen(store);
        }
        StoreFile::Build(Building(store), values);
        try {
            PutBuiltInPlace(left, store, moved);
        } catch (const StoreError&) {
            RemoveWithJournals(Building(store));
            throw;
        }
    } catch (const StoreError& error) {
        // Until a move works, the file stays left, its journal folded into it.
        LeaveAndTidy(left, moved);
        Rethrow(error, store);
    }
    LeaveAndTidy(left, moved);
    try {
        return ReadOpen(store);
    } catch (const StoreError& error) {
        Rethrow(error, store);
    }
}

void StoreHome::Tidy(const std::filesystem::path& store) { RemoveWithJournals(Building(store)); }

}  // namespace engine
