/*
 * Names, moves and deletes the store's file and its companions through system calls, and tells
 * files apart by device, inode and birth time. Setting aside looks for a free name, then renames,
 * and looks again when the name was taken in between. The file or journal a call is about moves
 * first and throws on failure; its companions then follow as far as they can. The note records two
 * identities, which the stray check later compares with what the paths lead to.
 */
#include "engine/storage/StoreNames.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/storage/StoreError.h"

namespace engine {

// The fault steers the retries: at opening, StoreWriter gives up at once on Denied, but tries
// again after Full or Passing until its patience ends. An error not listed here counts as Passing.
StoreFault FaultOfSystem(int systemError) {
    switch (systemError) {
        case EACCES:
        case EPERM:
        case EROFS: return StoreFault::Denied;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return StoreFault::Full;
        default: return StoreFault::Passing;
    }
}

void ThrowSystemError(const std::string& what, int systemError) {
    throw StoreError(fmt::format("{}: {}", what, std::strerror(systemError)), FaultOfSystem(systemError));
}

// Follows symbolic links, so a link and its target give the same identity. Any failure gives none,
// not just a missing file.
std::optional<FileIdentity> FileIdentity::Of(const std::filesystem::path& path) {
    struct statx status = {};
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_INO | STATX_BTIME, &status) != 0) return std::nullopt;
    FileIdentity identity{makedev(status.stx_dev_major, status.stx_dev_minor), status.stx_ino, 0};
    // Not every file system reports a birth time, so the mask is checked first. 5 s and 7 ns
    // become 5000000007. The birth tells a new file from a deleted one whose inode number it was
    // given.
    if (status.stx_mask & STATX_BTIME) {
        identity.birth = status.stx_btime.tv_sec * int64_t{1'000'000'000} + status.stx_btime.tv_nsec;
    }
    return identity;
}

namespace {

/// "{path}.{why}-{number}", the first that nothing has, nor its journal.
std::string FreeName(const std::filesystem::path& path, std::string_view why) {
    for (int number = 1;; ++number) {
        std::string name = fmt::format("{}.{}-{}", path.string(), why, number);
        // The companions' names count too: with only "store.db.replaced-1-wal" left over, the file
        // gets number 2, so it never lands beside a journal that isn't its own.
        if (!StoreNames::IsTaken(name) && !StoreNames::IsTaken(name + "-wal") && !StoreNames::IsTaken(name + "-shm")) {
            return name;
        }
    }
}

/// Renames, unless something has the new name by then: gives 0, or the system's error, EEXIST for that.
int MoveToFree(const std::string& from, const std::string& to) {
    // The kernel checks and renames in one step, so a name taken after FreeName looked is not
    // overwritten.
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // Only these two errors lead to the fallbacks; any other is the answer itself.
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system that cannot rename so. A link cannot take a name that is taken either.
    if (link(from.c_str(), to.c_str()) == 0) return unlink(from.c_str()) == 0 ? 0 : errno;
    // Must return before the plain rename below, which would replace whatever has the new name.
    if (errno == EEXIST || errno == ENOENT) return errno;
    // Nor link, as for a folder: the name was free a moment ago.
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

/// The journal and its index follow the file, where they can.
void MoveJournal(const std::filesystem::path& from, const std::string& to) {
    // Results are dropped on purpose: often there is no journal to move, and the file has its new
    // name already.
    MoveToFree(StoreNames::Journal(from), to + "-wal");
    MoveToFree(StoreNames::JournalIndex(from), to + "-shm");
}

std::string NoteName(const std::filesystem::path& path) { return path.string() + "-id"; }

void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

std::string StoreNames::Journal(const std::filesystem::path& file) { return file.string() + "-wal"; }

std::string StoreNames::JournalIndex(const std::filesystem::path& file) { return file.string() + "-shm"; }

bool StoreNames::IsTaken(const std::string& name) {
    struct stat status = {};
    if (lstat(name.c_str(), &status) == 0) return true;
    // Only a certain absence counts as free. Other errors, such as a folder that may not be
    // searched, throw instead of passing a name off as free.
    if (errno == ENOENT) return false;
    ThrowSystemError(fmt::format("{} cannot be looked at", name), errno);
}

std::filesystem::path StoreNames::SetAside(const std::filesystem::path& file, std::string_view why) {
    std::string aside;
    int failure = EEXIST;
    while (failure == EEXIST) {  // taken since it was looked at
        aside = FreeName(file, why);
        failure = MoveToFree(file.string(), aside);
    }
    if (failure != 0) {
        // Only Denied is kept apart: a full disk, Full elsewhere, is reported as Passing here.
        throw StoreError(std::strerror(failure),
                         FaultOfSystem(failure) == StoreFault::Denied ? StoreFault::Denied : StoreFault::Passing);
    }
    MoveJournal(file, aside);
    return aside;
}

std::optional<std::string> StoreNames::SetAsideJournal(const std::filesystem::path& file) {
    std::string aside;
    int failure = EEXIST;
    while (failure == EEXIST) {
        aside = FreeName(file, "stray");
        // The journal goes before its index, so ENOENT here means there was no journal, and the
        // index is left alone.
        failure = MoveToFree(Journal(file), aside + "-wal");
    }
    if (failure == ENOENT) return std::nullopt;
    if (failure != 0) ThrowSystemError("its journal, written for another file, cannot be set aside", failure);
    MoveToFree(JournalIndex(file), aside + "-shm");
    // StoreHome cuts the four characters of "-wal" off this name to find the index again, so the
    // suffix must stay last.
    return aside + "-wal";
}

std::filesystem::path StoreNames::Keep(const std::filesystem::path& file) {
    while (true) {
        const std::string aside = FreeName(file, "replaced");
        // A second hard link keeps the path naming the old file until PutInPlace renames the new
        // one over it, so the path is never empty in between.
        if (link(file.c_str(), aside.c_str()) == 0) {
            MoveJournal(file, aside);
            return aside;
        }
        if (errno == EEXIST) continue;
        // A folder, or a file system that keeps one name for each file: the path names nothing until the new file
        // takes it.
        return SetAside(file, "replaced");
    }
}

void StoreNames::PutInPlace(const std::string& built, const std::filesystem::path& file) {
    // The rename swaps the file in one step; syncing the folder afterwards is what makes the new
    // name outlast a power cut.
    if (std::rename(built.c_str(), file.c_str()) != 0) ThrowSystemError("it cannot be put in place", errno);
    SyncFolder(file.parent_path());
}

void StoreNames::RemoveWithJournals(const std::string& file) {
    // The empty suffix stands for the file itself. Failures are ignored, as some of these names
    // are usually missing.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) unlink((file + suffix).c_str());
}

std::optional<JournalNote> StoreNames::ReadNote(const std::filesystem::path& file) {
    std::ifstream text(NoteName(file));
    // Keeps a global locale with digit grouping from changing how the numbers are read.
    text.imbue(std::locale::classic());
    JournalNote note;
    for (FileIdentity* identity : {&note.file, &note.journal}) {
        // A note cut short or garbled counts as no note, and without a note no journal is held to
        // be stray.
        if (!(text >> identity->device >> identity->inode >> identity->birth)) return std::nullopt;
    }
    return note;
}

void StoreNames::WriteNote(const std::filesystem::path& file, const JournalNote& note) {
    const std::string name = NoteName(file);
    // Written under another name, synced, then renamed, so a reader finds the old note or the new
    // one, never half of one.
    const std::string written = name + ".new";
    std::string text;
    for (const FileIdentity& identity : {note.file, note.journal}) {
        text += fmt::format("{} {} {}\n", identity.device, identity.inode, identity.birth);
    }
    const int descriptor = open(written.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool isWritten =
        descriptor >= 0 && write(descriptor, text.data(), text.size()) == std::ssize(text) && fsync(descriptor) == 0;
    // Saved now because close may change errno.
    const int failure = errno;
    if (descriptor >= 0) close(descriptor);
    if (isWritten && std::rename(written.c_str(), name.c_str()) == 0) return;
    const int renameFailure = isWritten ? errno : failure;
    unlink(written.c_str());
    ThrowSystemError(fmt::format("its note {} cannot be written", name), renameFailure);
}

void StoreNames::ForgetNote(const std::filesystem::path& file) {
    if (unlink(NoteName(file).c_str()) != 0 && errno != ENOENT) {
        ThrowSystemError(fmt::format("its note {} cannot be deleted", NoteName(file)), errno);
    }
}

bool StoreNames::HasJournal(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(Journal(file), error);
    // An emptied journal counts as none, as does one whose size cannot be read.
    return !error && size > 0;
}

bool StoreNames::IsJournalStray(const std::filesystem::path& file) {
    if (!HasJournal(file)) return false;
    const std::optional<JournalNote> note = ReadNote(file);
    // Noted file A and journal J: file B beside J is stray, but B beside its own journal K is not.
    // With J there and the file missing, the empty identity differs from A, so J is stray too.
    return note && FileIdentity::Of(Journal(file)) == note->journal && FileIdentity::Of(file) != note->file;
}

void StoreNames::MatchJournalPermissions(const std::filesystem::path& file) {
    struct stat status = {};
    if (stat(file.c_str(), &status) != 0 || access(file.c_str(), W_OK) != 0) return;
    for (const std::string& beside : {Journal(file), JournalIndex(file)}) {
        struct stat own = {};
        // chmod follows links, so anything but a regular file is skipped, lest the change reach a
        // file elsewhere.
        if (lstat(beside.c_str(), &own) != 0 || !S_ISREG(own.st_mode) || access(beside.c_str(), W_OK) == 0) continue;
        // Bits are only added: 0444 beside a file of 0644 becomes 0644. The mask drops the file
        // type and execute bits.
        chmod(beside.c_str(), (own.st_mode | status.st_mode) & 0666);  // fails unless the player owns it: then told
    }
}

std::optional<std::string> StoreNames::WhyUnwritable(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    struct statvfs disk = {};
    // Asked first, since on a read-only disk the access checks below would fail as well and blame
    // the permissions.
    if (statvfs(folder.c_str(), &disk) == 0 && (disk.f_flag & ST_RDONLY)) return "the disk that holds it is read-only";
    // The journal is made beside the file, so the folder too must be writable.
    const bool isFileWritable = access(file.c_str(), W_OK) == 0 || errno == ENOENT;
    if (!isFileWritable || access(folder.c_str(), W_OK) != 0) {
        return "its permissions, or its folder's, let the game read it but not write it";
    }
    for (const std::string& beside : {Journal(file), JournalIndex(file)}) {
        // A missing journal or index is no obstacle, as it can be made in the folder just found
        // writable.
        if (access(beside.c_str(), W_OK) != 0 && errno != ENOENT) {
            return fmt::format("the permissions of {} beside it let the game read it but not write it", beside);
        }
    }
    return std::nullopt;
}

}  // namespace engine
