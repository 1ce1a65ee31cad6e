/// The SQLite file behind the key-value store.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

using StoredValue = std::variant<int32_t, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// What kept the file from being read or written.
enum class StoreFault {
    /// The file itself is at fault: not a database, corrupt, or its table is not ours.
    Damage,
    /// Another connection holds its lock.
    Locked,
    /// Its permissions, or the folder's, keep it from being opened or written.
    Denied,
    /// Anything that may pass, such as a full disk.
    Passing,
};

struct StoreError : std::runtime_error {
    StoreError(const std::string& message, StoreFault fault) : std::runtime_error(message), fault(fault) {}

    StoreFault fault;
};

/// Every operation throws StoreError when it fails.
class StoreFile {
public:
    /// Creates the file when it is missing. A lock held elsewhere is waited for that long.
    explicit StoreFile(const std::filesystem::path& path, int lockWaitMilliseconds = 200);

    /// Integers are read whole and clamped into 32 bits, reals into the range of a float.
    StoredValues Read();
    /// Brings those keys into line with the values, in one transaction.
    void Write(const StoredValues& values, const std::set<std::string>& keys);

    /// Renames the file and its journal to a name that is free, and gives that name.
    static std::filesystem::path SetAside(const std::filesystem::path& path);

private:
    /// Makes the table when the file has none, and refuses a file whose table has another shape.
    void CheckTable();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

}  // namespace engine
