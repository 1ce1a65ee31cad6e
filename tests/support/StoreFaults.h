/// Faults of the store's file and folder as a player's machine has them, and what a kill would leave of it.
#pragma once

#include <grp.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "engine/storage/KeyValueStore.h"

/// Makes every file of the process stop growing, as a full disk does, until it is destroyed.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_usual);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full = {0, _usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_usual); }

private:
    rlimit _usual = {};
};

/// The transactions committed to the journal of that store since it was last folded into the file, once the saves asked
/// for have been tried. A process killed between two of them would leave the first without the second.
inline int CommittedTransactions(const std::filesystem::path& store) {
    engine::KeyValueStore::Flush();
    std::ifstream journal(store.string() + "-wal", std::ios::binary);
    const auto word = [](const unsigned char* bytes) {
        return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
    };
    unsigned char header[32];
    if (!journal.read(reinterpret_cast<char*>(header), sizeof(header))) return 0;
    const uint32_t pageSize = word(header + 8);
    std::vector<unsigned char> frame(24 + pageSize);
    int commits = 0;
    // A frame belongs to the journal's present contents while it carries the header's salts; the frame that ends a
    // transaction gives the size of the database after it.
    while (journal.read(reinterpret_cast<char*>(frame.data()), static_cast<std::streamsize>(frame.size()))) {
        if (word(frame.data() + 8) != word(header + 16) || word(frame.data() + 12) != word(header + 20)) break;
        if (word(frame.data() + 4) != 0) ++commits;
    }
    return commits;
}

/// Takes away the capabilities of root, which is then held to a file's permissions like any other user.
inline bool DropCapabilities() {
    __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
    return syscall(SYS_capset, &header, none) == 0;
}

/// Runs the check in a child process without the powers of root, which reads any file whatever its permissions.
/// The child owns the data folder, as a player owns theirs. It is whoever owns the build, who can reach the game's
/// files however the folders above the checkout are guarded, while another user may not; on a build of root's, it
/// is root without its capabilities. Gives the child's exit code.
inline int AsPlayer(const std::filesystem::path& folder, const std::function<bool()>& check) {
    struct stat build = {};
    if (stat("/proc/self/exe", &build) != 0) return -1;
    const bool isRoot = geteuid() == 0;
    if (isRoot && chown(folder.c_str(), build.st_uid, build.st_gid) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        const bool isPlayer = !isRoot || (setgroups(1, &build.st_gid) == 0 && setgid(build.st_gid) == 0 &&
                                          setuid(build.st_uid) == 0 && DropCapabilities());
        _exit(!isPlayer ? 2 : check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (isRoot) chown(folder.c_str(), 0, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
