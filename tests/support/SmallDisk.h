/// A disk of a few megabytes with little room left, or none, as a player's nearly full disk is.
#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>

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
