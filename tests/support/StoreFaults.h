/// Faults of the store's file as a player's machine has them, and what a kill would leave of it.
#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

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

/// A small disk of its own mounted on a folder, which hides what the folder held, with no more than that much room
/// left. Mounting needs the powers of root; without them IsMounted is false.
class SmallDisk {
public:
    SmallDisk(const std::filesystem::path& folder, uint64_t freeBytes) : _folder(folder), _filler(folder / ".filler") {
        _isMounted = mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=16m,mode=0755") == 0;
        if (_isMounted) Leave(freeBytes);
    }
    SmallDisk(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (_isMounted) umount2(_folder.c_str(), MNT_DETACH);
    }

    bool IsMounted() const { return _isMounted; }

    /// Grows or shrinks what fills the disk, to leave that much room.
    void Leave(uint64_t freeBytes) {
        struct statvfs disk = {};
        statvfs(_folder.c_str(), &disk);
        const uint64_t room = uint64_t{disk.f_bavail} * disk.f_frsize;
        std::error_code ignored;
        const uint64_t filled = std::filesystem::exists(_filler, ignored) ? std::filesystem::file_size(_filler) : 0;
        const uint64_t wanted = filled + room > freeBytes ? filled + room - freeBytes : 0;
        if (wanted < filled) std::filesystem::resize_file(_filler, wanted);
        const int file = open(_filler.c_str(), O_WRONLY | O_CREAT, 0644);
        if (wanted > filled) posix_fallocate(file, 0, static_cast<off_t>(wanted));
        close(file);
    }

    /// Remounts the disk to be read only, or writable again.
    void SetReadOnly(bool isReadOnly) {
        mount(nullptr, _folder.c_str(), nullptr, MS_REMOUNT | (isReadOnly ? MS_RDONLY : 0), "size=16m,mode=0755");
    }

private:
    std::filesystem::path _folder;
    std::filesystem::path _filler;
    bool _isMounted = false;
};

/// The transactions committed to the journal of that store since it was last folded into the file. A process killed
/// between two of them would leave the first without the second.
inline int CommittedTransactions(const std::filesystem::path& store) {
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
