/*
 * Locks are taken without waiting, on the folder and on a file inside it, and either one is enough
 * to count as guarded. Take also records the folder's device and inode, by which Follow later
 * tells whether the path has come to name another folder.
 */
#include "engine/storage/ProfileLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Global.h"

namespace engine {
namespace {

/// Gives the descriptor, locked, or -1 with the reason in errno. Throws when another process holds it.
int Locked(int descriptor, const std::filesystem::path& folder) {
    if (descriptor < 0) return -1;
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return descriptor;
    // Closing may change errno, so the reason is kept across it.
    const int failure = errno;
    close(descriptor);
    errno = failure;
    // Only this error means that the lock is held elsewhere; others, as from a file system without
    // locks, count as not locked.
    if (failure != EWOULDBLOCK) return -1;
    throw ProfileInUse(
        fmt::format("another copy of the game is running on {}. Close it first, so that neither copy writes over "
                    "the other's progress.",
                    folder.string()));
}

/// Where neither way opens it, errno tells why the first did not.
int OpenFile(const std::filesystem::path& path) {
    int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor >= 0) return descriptor;
    const int failure = errno;
    descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);  // a read-only folder
    if (descriptor < 0) errno = failure;
    return descriptor;
}

struct HeldLock {
    std::shared_ptr<ProfileLock> lock = std::make_shared<ProfileLock>();
};

}  // namespace

const std::shared_ptr<ProfileLock>& ProfileLock::Held() { return Global<HeldLock>().lock; }

ProfileLock::~ProfileLock() { Release(); }

void ProfileLock::Release() {
    for (int* descriptor : {&_folder, &_file}) {
        // The descriptor becomes -1 as it is closed, so releasing twice closes nothing twice.
        if (*descriptor >= 0) close(std::exchange(*descriptor, -1));
    }
}

std::optional<std::string> ProfileLock::Follow(const std::filesystem::path& folder) {
    struct stat now = {};
    // An flock belongs to the open descriptor, not to the process: locking the same folder afresh
    // would be refused by the lock already held here.
    if (stat(folder.c_str(), &now) == 0 && now.st_dev == _device && now.st_ino == _inode) return std::nullopt;
    // The new locks go to a separate object first, so that if Take throws, the present ones are
    // untouched.
    ProfileLock next;
    std::optional<std::string> warning = next.Take(folder);
    Release();
    // After Release both are -1, so the swap leaves next nothing to close when it is destroyed.
    std::swap(_folder, next._folder);
    std::swap(_file, next._file);
    _device = next._device;
    _inode = next._inode;
    _isUnguarded = next._isUnguarded.load();
    return warning;
}

std::optional<std::string> ProfileLock::Take(const std::filesystem::path& folder) {
    struct stat held = {};
    if (stat(folder.c_str(), &held) == 0) {
        _device = held.st_dev;
        _inode = held.st_ino;
    }
    _folder = Locked(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), folder);
    const std::string folderFailure = _folder < 0 ? std::strerror(errno) : "";
    const std::filesystem::path file = folder / "profile.lock";
    try {
        _file = Locked(OpenFile(file), folder);
    } catch (const ProfileInUse&) {
        // The folder's lock may have succeeded before the file's was refused; it is given back so
        // that a refused Take keeps neither.
        if (_folder >= 0) close(std::exchange(_folder, -1));
        throw;
    }
    const int fileFailure = errno;
    _isUnguarded = _folder < 0 && _file < 0;
    if (!_isUnguarded) return std::nullopt;
    return fmt::format("Cannot lock {} ({}) nor {} ({}). Another copy of the game could use them at the same time.",
                       folder.string(), folderFailure, file.string(), std::strerror(fileFailure));
}

}  // namespace engine
