#include "engine/storage/ProfileLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {

ProfileLock::~ProfileLock() {
    if (_descriptor >= 0) close(_descriptor);
}

void ProfileLock::Take(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / "profile.lock";
    _descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_descriptor < 0) _descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);  // a read-only folder
    if (_descriptor < 0) {
        Log::Warning(fmt::format("Cannot lock {}: {}. Another copy of the game could use it at the same time.",
                                 path.string(), std::strerror(errno)));
        return;
    }
    if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;
    const int failure = errno;
    close(std::exchange(_descriptor, -1));
    if (failure == EWOULDBLOCK) {
        throw ProfileInUse(
            fmt::format("another copy of the game is running on {}. Close it first, so that neither "
                        "copy writes over the other's progress.",
                        folder.string()));
    }
    Log::Warning(fmt::format("Cannot lock {}: {}.", path.string(), std::strerror(failure)));
}

}  // namespace engine
