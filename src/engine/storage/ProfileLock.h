/// Keeps a second copy of the game off the data folder that this one uses.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace engine {

struct ProfileInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An advisory lock on a file in the folder, held until the engine shuts down; the system drops it when the process
/// dies. A folder in which the file can be neither made nor opened goes unlocked, with a warning.
class ProfileLock {
public:
    ProfileLock() = default;
    ProfileLock(const ProfileLock&) = delete;
    ~ProfileLock();

    /// Throws ProfileInUse while another process holds the folder.
    void Take(const std::filesystem::path& folder);

private:
    int _descriptor = -1;
};

}  // namespace engine
