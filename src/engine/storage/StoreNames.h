/// The names of the store's file and of what lies beside it: its journal and the journal's index, the note of which
/// file the journal was written for, and the names that files set aside take. Nothing here reads the files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Which file a name leads to: two are equal only for the very same file, not for a copy of it.
struct FileIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t birth = 0;  // nanoseconds, where the file system keeps the time a file was made; else 0

    bool operator==(const FileIdentity&) const = default;
    /// What the path leads to now, or none.
    static std::optional<FileIdentity> Of(const std::filesystem::path& path);
};

/// The journal beside the file, and the file that it was written for. A journal copied with its file, or made
/// afresh, is another file than the one noted.
struct JournalNote {
    FileIdentity file;
    FileIdentity journal;  // all 0 before it is made

    bool operator==(const JournalNote&) const = default;
};

/// Each throws StoreError when it fails.
namespace StoreNames {

std::string Journal(const std::filesystem::path& file);
std::string JournalIndex(const std::filesystem::path& file);
/// Whether anything has that name, even a link that leads nowhere or into a loop.
bool IsTaken(const std::string& name);

/// Renames the file and its journal to names that nothing has, not even a link that leads nowhere,
/// "store.db.{why}-1" and so on, and gives the file's.
std::filesystem::path SetAside(const std::filesystem::path& file, std::string_view why);
/// Renames the journal beside the file and its index, never deleting them, to "store.db.stray-1-wal" and so on, and
/// gives the journal's new name, or none where there was none. Throws where the journal stays.
std::optional<std::string> SetAsideJournal(const std::filesystem::path& file);
/// Gives the file at the path a name of its own, "store.db.replaced-1" and so on, and the journal beside it too. The
/// path goes on naming the file where the file system lets a file have two names.
std::filesystem::path Keep(const std::filesystem::path& file);
/// Puts the file built under the other name in place of whatever has the path, and makes the rename last.
void PutInPlace(const std::string& built, const std::filesystem::path& file);
/// Deletes the file and whatever SQLite may have made beside it, as a build cut short leaves them.
void RemoveWithJournals(const std::string& file);

/// "store.db-id": which file the journal beside the path was written for.
std::optional<JournalNote> ReadNote(const std::filesystem::path& file);
/// Whole or not at all, and lasting before anything is written for that file.
void WriteNote(const std::filesystem::path& file, const JournalNote& note);
/// Deletes the note, unless there is none.
void ForgetNote(const std::filesystem::path& file);
/// Whether the journal beside the path holds anything, and is the very one that the note says was written for
/// another file: the file was replaced under it.
bool IsJournalStray(const std::filesystem::path& file);
bool HasJournal(const std::filesystem::path& file);

/// Gives the journal and its index beside a file that may be written the file's permissions, where they have fewer:
/// SQLite makes them with the file's, so that those made while it could only be read would keep it from being
/// written for good.
void MatchJournalPermissions(const std::filesystem::path& file);
/// Whether the file, or the folder where it is missing, may be written; else why not.
std::optional<std::string> WhyUnwritable(const std::filesystem::path& file);

}  // namespace StoreNames
}  // namespace engine
