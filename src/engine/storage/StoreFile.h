/// The SQLite file behind the key-value store.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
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
    /// Its path cannot be opened whatever its permissions, such as one too long.
    Unreachable,
    /// The disk has no room for what is written.
    Full,
    /// Anything else that may pass.
    Passing,
};

struct StoreError : std::runtime_error {
    StoreError(const std::string& message, StoreFault fault) : std::runtime_error(message), fault(fault) {}

    StoreFault fault;
};

/// Every operation throws StoreError when it fails.
class StoreFile {
public:
    /// Creates the file when it is missing. A lock held elsewhere is waited for that long. A file that can be read but
    /// not written, as on a read-only disk, is opened to be read only.
    explicit StoreFile(const std::filesystem::path& path, int lockWaitMilliseconds = 200);

    bool IsReadOnly() const { return _isReadOnly; }
    /// Read as the file stands, without the journal beside it, which may hold its latest saves.
    bool MayLackItsJournal() const { return _mayLackItsJournal; }
    void SetLockWait(int milliseconds);

    /// Integers are read whole and clamped into 32 bits, reals into the range of a float.
    StoredValues Read();
    /// Brings those keys into line with the values, in one transaction. Where the disk is full, the journal is first
    /// folded into the file to make room.
    void Write(const StoredValues& values, const std::set<std::string>& keys);

    /// Whether the path no longer names the file that was opened: it was replaced, renamed or deleted.
    bool HasMoved();
    /// Folds the journal into the file that was opened and empties it, so that nothing of it can reach another file
    /// that now has that name, then closes the file.
    void Leave();

    /// Renames the file and its journal to a name that is free, "store.db.{why}-1" and so on, and gives that name.
    static std::filesystem::path SetAside(const std::filesystem::path& path, std::string_view why);
    /// Whether the file, or the folder where it is missing, may be written; else why not.
    static std::optional<std::string> WhyUnwritable(const std::filesystem::path& path);

private:
    void Connect(const std::filesystem::path& path, int lockWaitMilliseconds);
    void ConnectToRead(const std::filesystem::path& path, int lockWaitMilliseconds, bool isImmutable);
    /// Makes the table when the file has none, and refuses a file whose table has another shape.
    void CheckTable();
    void WriteOnce(const StoredValues& values, const std::set<std::string>& keys);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
    bool _isReadOnly = false;
    bool _mayLackItsJournal = false;
    bool _hasTable = true;
};

}  // namespace engine
