/// Why the store's file could not be read or written.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// What kept the file from being read or written.
enum class StoreFault {
    /// The file itself is at fault: not a database, corrupt, or its table is not ours.
    Damage,
    /// Another connection holds its lock.
    Locked,
    /// Its permissions, or the folder's, keep it from being opened or written.
    Denied,
    /// Its path cannot be opened whatever its permissions, such as one too long.
    Unreachable,
    /// The disk has no room for what is written.
    Full,
    /// Anything else that may pass.
    Passing,
    /// The folder that holds it is gone.
    Gone,
    /// Another copy of the game holds the folder that holds it.
    InUse,
};

struct StoreError : std::runtime_error {
    StoreError(const std::string& message, StoreFault fault) : std::runtime_error(message), fault(fault) {}

    StoreFault fault;
};

/// The fault that the system's error names.
StoreFault FaultOfSystem(int systemError);
/// Throws a StoreError saying what failed, and the system's reason.
[[noreturn]] void ThrowSystemError(const std::string& what, int systemError);

}  // namespace engine
