/// Keeps a second copy of the game off the data folder that this one uses.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {

struct ProfileInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Advisory locks held until the engine shuts down; the system drops them when the process dies. One is on the folder
/// itself, which nothing done to the files inside can undo; the other is on its file profile.lock, which copies of the
/// game that came before it look for. A folder in which neither can be taken goes unlocked, with a warning for the
/// caller to log, since the store's writer follows the folder on a thread of its own.
/// The copy that writes to a folder holds it: where the data folder's path comes to name another folder, the locks
/// follow it.
class ProfileLock {
public:
    ProfileLock() = default;
    ProfileLock(const ProfileLock&) = delete;
    ~ProfileLock();

    /// This run's: shared with the store's writer, which keeps it while it may still write, past the engine's
    /// shutdown too.
    static const std::shared_ptr<ProfileLock>& Held();

    /// Throws ProfileInUse while another process holds the folder. Gives the warning where neither lock was taken.
    [[nodiscard]] std::optional<std::string> Take(const std::filesystem::path& folder);
    /// Takes the locks of the folder that the path names now, where that is another than the one held, and lets go
    /// of those. Throws ProfileInUse while another process holds it, and then keeps what it held.
    [[nodiscard]] std::optional<std::string> Follow(const std::filesystem::path& folder);
    /// Take found no way to lock the folder, so another copy could play on it at the same time.
    bool IsUnguarded() const { return _isUnguarded; }

private:
    void Release();

    int _folder = -1;  // descriptors
    int _file = -1;
    dev_t _device = 0;  // of the folder held
    ino_t _inode = 0;
    std::atomic<bool> _isUnguarded = false;  // read by the screens while the store may follow another folder
};

}  // namespace engine
