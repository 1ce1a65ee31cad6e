/// The SQLite file behind the key-value store.
#pragma once

#include <cstdint>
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
    /// The folder that holds it is gone.
    Gone,
    /// Another copy of the game holds the folder that holds it.
    InUse,
};

/// Which file a name leads to: two are equal only for the very same file, not for a copy of it.
struct FileIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t birth = 0;  // nanoseconds, where the file system keeps the time a file was made; else 0

    bool operator==(const FileIdentity&) const = default;
    /// What the path leads to now, or none.
    static std::optional<FileIdentity> Of(const std::filesystem::path& path);
};

struct StoreError : std::runtime_error {
    StoreError(const std::string& message, StoreFault fault) : std::runtime_error(message), fault(fault) {}

    StoreFault fault;
};

/// Every operation throws StoreError when it fails.
/// Beside the file, "store.db-id" notes its journal, and which file that was written for. That journal found beside
/// another file, as when the file was replaced while the game was killed, is never applied to it: it is set aside as
/// "store.db.stray-1-wal" (then -2, and so on).
class StoreFile {
public:
    /// Creates the file when it is missing. A lock held elsewhere is waited for that long. A file that can be read but
    /// not written, as on a read-only disk, is opened to be read only.
    explicit StoreFile(const std::filesystem::path& path, int lockWaitMilliseconds = 200);
    /// Puts a file holding those values under the path, whole from its first moment: it is built beside it, synced,
    /// and renamed into place. A file found there is set aside as "replaced", and its new name given in `kept`.
    static StoreFile PutInPlace(const std::filesystem::path& path, const StoredValues& values,
                                std::optional<std::filesystem::path>& kept);

    bool IsReadOnly() const { return _isReadOnly; }
    /// Read as the file stands, without the journal beside it, which may hold its latest saves.
    bool MayLackItsJournal() const { return _mayLackItsJournal; }
    void SetLockWait(int milliseconds);

    /// Integers are read whole and clamped into 32 bits, reals into the range of a float.
    StoredValues Read();
    /// Brings those keys into line with the values, in one transaction. Where the disk is full, the journal is first
    /// folded into the file to make room.
    void Write(const StoredValues& values, const std::set<std::string>& keys);

    /// Whether the path no longer names the file that was opened: it was replaced, renamed or deleted, or left.
    bool HasMoved();
    /// Folds the journal into the file that was opened and empties it, so that nothing of it can reach another file
    /// that now has that name, then closes the file. Nothing more can be read or written.
    void Leave();
    /// The file that was opened, where it could be told.
    const std::optional<FileIdentity>& Identity() const { return _identity; }

    /// Renames the file and its journal to names that nothing has, not even a link that leads nowhere,
    /// "store.db.{why}-1" and so on, and gives the file's.
    static std::filesystem::path SetAside(const std::filesystem::path& path, std::string_view why);
    /// Whether the file, or the folder where it is missing, may be written; else why not.
    static std::optional<std::string> WhyUnwritable(const std::filesystem::path& path);

private:
    void Connect(const std::filesystem::path& path, int lockWaitMilliseconds);
    void ConnectToRead(const std::filesystem::path& path, int lockWaitMilliseconds, bool isImmutable);
    /// Notes that the journal beside the path is written for the file that was opened.
    void NoteJournalOwner(const std::filesystem::path& path);
    /// Makes the table when the file has none, and refuses a file whose table has another shape.
    void CheckTable();
    void WriteOnce(const StoredValues& values, const std::set<std::string>& keys);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
    bool _isReadOnly = false;
    bool _mayLackItsJournal = false;
    bool _hasTable = true;
    std::optional<FileIdentity> _identity;
};

}  // namespace engine
