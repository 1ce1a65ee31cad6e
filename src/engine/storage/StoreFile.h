/// The SQLite file behind the key-value store.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "engine/storage/JournalFolder.h"
#include "engine/storage/StoreError.h"
#include "engine/storage/StoreNames.h"

struct sqlite3;

namespace engine {

using StoredValue = std::variant<int32_t, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// Every operation throws StoreError when it fails.
/// Beside the file, "store.db-id" notes its journal, and which file that was written for. That journal found beside
/// another file, as when the file was replaced while the game was killed, is never applied to it: it is set aside as
/// "store.db.stray-1-wal" (then -2, and so on).
class StoreFile {
public:
    /// Creates the file when it is missing. A lock held elsewhere is waited for that long. A file that can be read but
    /// not written, as on a read-only disk, is opened to be read only.
    explicit StoreFile(const std::filesystem::path& path, int lockWaitMilliseconds = 200);
    /// Makes a file under that name holding those values and nothing beside it, synced once, in place of anything
    /// that had the name. Where it fails, nothing has the name.
    static void Build(const std::string& name, const StoredValues& values);

    bool IsReadOnly() const { return _isReadOnly; }
    /// Read as the file stands, without the journal beside it, which may hold its latest saves.
    bool MayLackItsJournal() const { return _mayLackItsJournal; }
    void SetLockWait(int milliseconds);

    /// Integers are read whole and clamped into 32 bits, reals into the range of a float.
    StoredValues Read();
    /// Brings those keys into line with the values, in one transaction. Where the disk is full, the journal is first
    /// folded into the file to make room; where it has grown long, as on a slow disk, it is folded in afterwards.
    void Write(const StoredValues& values, const std::set<std::string>& keys);

    /// Whether the path no longer names the file that was opened: it was replaced, renamed or deleted, or left.
    bool HasMoved();
    /// Folds the journal into the file that was opened, through the files that were opened and not their names,
    /// which may now be another's, and empties it; then closes the file. Nothing more can be read or written.
    void Leave();
    /// The file that was opened, and its journal, where they could be told.
    const std::optional<FileIdentity>& Identity() const { return _identity; }
    const std::optional<FileIdentity>& JournalIdentity() const { return _journal; }

private:
    void Connect(const std::filesystem::path& path, int lockWaitMilliseconds);
    void ConnectToRead(const std::filesystem::path& path, int lockWaitMilliseconds, bool isImmutable);
    /// Notes that the journal beside the path is written for the file that was opened.
    void NoteJournalOwner(const std::filesystem::path& path);
    /// Makes the table when the file has none, and refuses a file whose table has another shape.
    void CheckTable();
    /// Folds all of the journal in on this connection, waiting for the disk, so that the next commit writes it from
    /// its start.
    void FoldWhole();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
    std::unique_ptr<JournalFolder> _folder;  // after the database, so that it closes first
    bool _isReadOnly = false;
    bool _mayLackItsJournal = false;
    bool _hasTable = true;
    std::optional<FileIdentity> _identity;
    std::optional<FileIdentity> _journal;
};

}  // namespace engine
