#include "engine/storage/StoreFile.h"

#include <fcntl.h>
#include <fmt/ranges.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

namespace engine {
namespace {

StoreFault FaultOf(int result, int systemError) {
    switch (result & 0xff) {  // the primary code of an extended one
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: return StoreFault::Damage;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return StoreFault::Locked;
        case SQLITE_FULL: return StoreFault::Full;
        case SQLITE_CANTOPEN:
            switch (systemError) {
                case EACCES:
                case EPERM:
                case EROFS: return StoreFault::Denied;
                case ENAMETOOLONG:
                case ENOTDIR:
                case ELOOP: return StoreFault::Unreachable;
                default: return StoreFault::Passing;
            }
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_AUTH: return StoreFault::Denied;
        default: return StoreFault::Passing;
    }
}

int Check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    std::string message = database ? sqlite3_errmsg(database) : sqlite3_errstr(result);
    // SQLite's own words seldom say which of the system's many reasons it met. It keeps the system's error only for
    // these, and an older one otherwise.
    const bool hasSystemError = (result & 0xff) == SQLITE_CANTOPEN || (result & 0xff) == SQLITE_IOERR;
    const int systemError = database && hasSystemError ? sqlite3_system_errno(database) : 0;
    if (systemError != 0) message += ": " + std::generic_category().message(systemError);
    throw StoreError(message, FaultOf(result, systemError));
}

void Execute(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

constexpr const char* TableSql = "CREATE TABLE entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

StoreFault FaultOfSystem(int systemError) {
    switch (systemError) {
        case EACCES:
        case EPERM:
        case EROFS: return StoreFault::Denied;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return StoreFault::Full;
        default: return StoreFault::Passing;
    }
}

[[noreturn]] void ThrowSystemError(const std::string& what, int systemError) {
    throw StoreError(fmt::format("{}: {}", what, std::strerror(systemError)), FaultOfSystem(systemError));
}

/// Whether anything has that name, even a link that leads nowhere or into a loop.
bool IsTaken(const std::string& name) {
    struct stat status = {};
    if (lstat(name.c_str(), &status) == 0) return true;
    if (errno == ENOENT) return false;
    ThrowSystemError(fmt::format("{} cannot be looked at", name), errno);
}

/// "{path}.{why}-{number}", the first that nothing has, nor its journal.
std::string FreeName(const std::filesystem::path& path, std::string_view why) {
    for (int number = 1;; ++number) {
        std::string name = fmt::format("{}.{}-{}", path.string(), why, number);
        if (!IsTaken(name) && !IsTaken(name + "-wal") && !IsTaken(name + "-shm")) return name;
    }
}

/// Renames, unless something has the new name by then: gives 0, or the system's error, EEXIST for that.
int MoveToFree(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system that cannot rename so. A link cannot take a name that is taken either.
    if (link(from.c_str(), to.c_str()) == 0) return unlink(from.c_str()) == 0 ? 0 : errno;
    if (errno == EEXIST || errno == ENOENT) return errno;
    // Nor link, as for a folder: the name was free a moment ago.
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

/// The journal and its index follow the file; one that cannot stays, and the note keeps it from the next file.
void MoveJournal(const std::string& from, const std::string& to) {
    for (const char* suffix : {"-wal", "-shm"}) MoveToFree(from + suffix, to + suffix);
}

bool HasJournal(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path.string() + "-wal", error);
    return !error && size > 0;
}

std::string NoteName(const std::filesystem::path& path) { return path.string() + "-id"; }

/// The journal beside the file, and the file that it was written for. A journal copied with its file, or made
/// afresh, is another file than the one noted.
struct JournalNote {
    FileIdentity file;
    FileIdentity journal;  // all 0 before it is made

    bool operator==(const JournalNote&) const = default;
};

std::optional<JournalNote> ReadNote(const std::filesystem::path& path) {
    std::ifstream text(NoteName(path));
    text.imbue(std::locale::classic());
    JournalNote note;
    for (FileIdentity* identity : {&note.file, &note.journal}) {
        if (!(text >> identity->device >> identity->inode >> identity->birth)) return std::nullopt;
    }
    return note;
}

/// Whole or not at all, and lasting before anything is written for that file.
void WriteNote(const std::filesystem::path& path, const JournalNote& note) {
    const std::string name = NoteName(path);
    const std::string written = name + ".new";
    std::string text;
    for (const FileIdentity& identity : {note.file, note.journal}) {
        text += fmt::format("{} {} {}\n", identity.device, identity.inode, identity.birth);
    }
    const int descriptor = open(written.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool isWritten =
        descriptor >= 0 && write(descriptor, text.data(), text.size()) == std::ssize(text) && fsync(descriptor) == 0;
    const int failure = errno;
    if (descriptor >= 0) close(descriptor);
    if (isWritten && std::rename(written.c_str(), name.c_str()) == 0) return;
    const int renameFailure = isWritten ? errno : failure;
    unlink(written.c_str());
    ThrowSystemError(fmt::format("its note {} cannot be written", name), renameFailure);
}

/// Whether the journal beside the path holds anything, and is the very one that the note says was written for another
/// file: the file was replaced under it.
bool IsJournalStray(const std::filesystem::path& path) {
    if (!HasJournal(path)) return false;
    const std::optional<JournalNote> note = ReadNote(path);
    return note && FileIdentity::Of(path.string() + "-wal") == note->journal && FileIdentity::Of(path) != note->file;
}

/// Renamed, never deleted, so that SQLite cannot apply it to the file now there.
void SetAsideJournal(const std::filesystem::path& path) {
    const std::string journal = path.string() + "-wal";
    std::string aside;
    int failure = EEXIST;
    while (failure == EEXIST) {
        aside = FreeName(path, "stray");
        failure = MoveToFree(journal, aside + "-wal");
    }
    if (failure != 0 && failure != ENOENT) {
        ThrowSystemError("its journal, written for another file, cannot be set aside", failure);
    }
    MoveToFree(path.string() + "-shm", aside + "-shm");
}

void SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

int32_t ClampedInteger(int64_t value) {
    using Limits = std::numeric_limits<int32_t>;
    return static_cast<int32_t>(std::clamp<int64_t>(value, Limits::min(), Limits::max()));
}

float ClampedReal(double value) {
    const double largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::isfinite(value) ? std::clamp(value, -largest, largest) : value);
}

/// The path as the name of a file in a URI.
std::string Escaped(const std::string& path) {
    std::string escaped;
    for (const char letter : path) {
        if (std::isalnum(static_cast<unsigned char>(letter)) ||
            std::string_view("/._-~").find(letter) != std::string_view::npos) {
            escaped += letter;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        }
    }
    return escaped;
}

std::string Lowered(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : _database(database) {
        Check(database, sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_statement); }

    void Bind(int index, int32_t value) { Check(_database, sqlite3_bind_int(_statement, index, value)); }
    void Bind(int index, float value) { Check(_database, sqlite3_bind_double(_statement, index, value)); }
    void Bind(int index, const std::string& text) {
        Check(_database, sqlite3_bind_text64(_statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    bool NextRow() { return Check(_database, sqlite3_step(_statement)) == SQLITE_ROW; }
    void Run() {
        NextRow();
        sqlite3_reset(_statement);
    }

    int64_t Integer(int column) { return sqlite3_column_int64(_statement, column); }
    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : std::string();
    }
    StoredValue Value(int column) {
        switch (sqlite3_column_type(_statement, column)) {
            case SQLITE_INTEGER: return ClampedInteger(Integer(column));
            case SQLITE_FLOAT: return ClampedReal(sqlite3_column_double(_statement, column));
            case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // how SQLite keeps it
            default: return Text(column);
        }
    }

private:
    sqlite3* _database;
    sqlite3_stmt* _statement = nullptr;
};

/// Brings those keys into line with the values, in one transaction.
void PutEntries(sqlite3* database, const StoredValues& values, const std::set<std::string>& keys) {
    try {
        Execute(database, "BEGIN IMMEDIATE");
        Statement put(database, "REPLACE INTO entries VALUES (?, ?)");
        Statement remove(database, "DELETE FROM entries WHERE key = ?");
        for (const std::string& key : keys) {
            const auto entry = values.find(key);
            Statement& statement = entry == values.end() ? remove : put;
            statement.Bind(1, key);
            if (entry != values.end()) std::visit([&](const auto& value) { put.Bind(2, value); }, entry->second);
            statement.Run();
        }
        Execute(database, "COMMIT");
    } catch (const StoreError&) {
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

/// What a build that failed, or that a kill cut short, left.
void RemoveBuild(const std::string& building) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) unlink((building + suffix).c_str());
}

/// A file holding those values and nothing beside it, synced.
void Build(const std::string& building, const StoredValues& values) {
    RemoveBuild(building);
    try {
        {
            sqlite3* opened = nullptr;
            const int result =
                sqlite3_open_v2(building.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
            const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
            Check(opened, result);
            sqlite3_extended_result_codes(opened, 1);
            Execute(opened, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
            Execute(opened, TableSql);
            std::set<std::string> keys;
            for (const auto& entry : values) keys.insert(entry.first);
            PutEntries(opened, values, keys);
            Check(opened, sqlite3_wal_checkpoint_v2(opened, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr));
        }
        // Closing folded the journal in and deleted it.
        if (IsTaken(building + "-wal")) throw StoreError("the file could not be made whole", StoreFault::Passing);
        const int descriptor = open(building.c_str(), O_RDONLY | O_CLOEXEC);
        const bool isSynced = descriptor >= 0 && fsync(descriptor) == 0;
        const int failure = errno;
        if (descriptor >= 0) close(descriptor);
        if (!isSynced) ThrowSystemError(fmt::format("{} cannot be synced", building), failure);
    } catch (const StoreError&) {
        RemoveBuild(building);
        throw;
    }
}

/// Gives the file at the path a name of its own, and its journal too, while the path still names it.
std::string Keep(const std::filesystem::path& path) {
    while (true) {
        const std::string aside = FreeName(path, "replaced");
        if (link(path.c_str(), aside.c_str()) == 0) {
            MoveJournal(path.string(), aside);
            return aside;
        }
        if (errno == EEXIST) continue;
        // A folder, or a file system that keeps one name for each file: the path names nothing until the new file
        // takes it.
        return StoreFile::SetAside(path, "replaced").string();
    }
}

}  // namespace

std::optional<FileIdentity> FileIdentity::Of(const std::filesystem::path& path) {
    struct statx status = {};
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_INO | STATX_BTIME, &status) != 0) return std::nullopt;
    FileIdentity identity{makedev(status.stx_dev_major, status.stx_dev_minor), status.stx_ino, 0};
    if (status.stx_mask & STATX_BTIME) {
        identity.birth = status.stx_btime.tv_sec * int64_t{1'000'000'000} + status.stx_btime.tv_nsec;
    }
    return identity;
}

StoreFile::StoreFile(const std::filesystem::path& path, int lockWaitMilliseconds) : _database(nullptr, sqlite3_close) {
    // SQLite refuses a longer path without saying why.
    std::error_code ignored;
    const size_t length = std::filesystem::absolute(path, ignored).native().size();
    const auto longest = static_cast<size_t>(sqlite3_vfs_find(nullptr)->mxPathname);
    if (length > longest) {
        throw StoreError(
            fmt::format("its path is {} bytes long, and none longer than {} can be opened", length, longest),
            StoreFault::Unreachable);
    }
    try {
        Connect(path, lockWaitMilliseconds);
    } catch (const StoreError& error) {
        if (error.fault != StoreFault::Denied) throw;
        // What cannot be written may yet be read: with its journal where that has an index to read it by, else as
        // the file stands, since nothing can be written beside it. A journal written for another file is not read.
        for (const bool isImmutable : {false, true}) {
            if (!isImmutable && IsJournalStray(path)) continue;
            try {
                ConnectToRead(path, lockWaitMilliseconds, isImmutable);
                return;
            } catch (const StoreError&) {
            }
        }
        throw;
    }
}

void StoreFile::Connect(const std::filesystem::path& path, int lockWaitMilliseconds) {
    // SQLite would apply it to whatever file has the name.
    if (IsJournalStray(path)) SetAsideJournal(path);
    sqlite3* database = nullptr;
    const int result = sqlite3_open(path.c_str(), &database);
    _database.reset(database);
    Check(database, result);
    sqlite3_extended_result_codes(database, 1);
    sqlite3_busy_timeout(database, lockWaitMilliseconds);
    // SQLite opens a file that it may not write to be read, and only fails at the first write.
    if (sqlite3_db_readonly(database, "main") == 1) throw StoreError("it can only be read", StoreFault::Denied);
    // Until it has been read, the file may be damaged, and closing must leave its journal as it is.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A commit then only appends to the journal: it outlasts a killed process, yet does not wait for the disk. The
    // journal is folded in and cut short every few saves, so that a save needs little more room than its data.
    Execute(database,
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 32;"
            "PRAGMA journal_size_limit = 131072");
    CheckTable();
    NoteJournalOwner(path);
}

void StoreFile::NoteJournalOwner(const std::filesystem::path& path) {
    _identity = FileIdentity::Of(path);
    const std::optional<FileIdentity> journal = FileIdentity::Of(path.string() + "-wal");
    if (!_identity || !journal || HasMoved()) return;
    const JournalNote note{*_identity, *journal};
    if (ReadNote(path) == note) return;
    try {
        WriteNote(path, note);
    } catch (const StoreError&) {
        // No note is better than one that names another file: it would keep this file's journal from it.
        if (unlink(NoteName(path).c_str()) != 0 && errno != ENOENT) throw;
    }
}

StoreFile StoreFile::PutInPlace(const std::filesystem::path& path, const StoredValues& values,
                                std::optional<std::filesystem::path>& kept) {
    const std::string building = path.string() + ".new";
    Build(building, values);
    try {
        const std::optional<FileIdentity> built = FileIdentity::Of(building);
        if (!built) throw StoreError(fmt::format("{} was taken away", building), StoreFault::Passing);
        WriteNote(path, {*built, {}});
        // The path goes on naming what another program put there until the new file takes its place.
        if (IsTaken(path.string())) {
            kept = Keep(path);
        } else if (HasJournal(path)) {
            SetAsideJournal(path);
        }
        if (std::rename(building.c_str(), path.c_str()) != 0) ThrowSystemError("it cannot be put in place", errno);
    } catch (const StoreError&) {
        RemoveBuild(building);
        throw;
    }
    SyncFolder(path.parent_path());
    StoreFile file(path, 0);
    file.Read();
    return file;
}

void StoreFile::ConnectToRead(const std::filesystem::path& path, int lockWaitMilliseconds, bool isImmutable) {
    const std::string uri = fmt::format("file:{}?mode=ro{}", Escaped(path.string()), isImmutable ? "&immutable=1" : "");
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    _database.reset(database);
    Check(database, result);
    sqlite3_extended_result_codes(database, 1);
    sqlite3_busy_timeout(database, lockWaitMilliseconds);
    _isReadOnly = true;
    _mayLackItsJournal = isImmutable && HasJournal(path) && !IsJournalStray(path);
    CheckTable();
}

void StoreFile::SetLockWait(int milliseconds) {
    if (_database) sqlite3_busy_timeout(_database.get(), milliseconds);
}

void StoreFile::CheckTable() {
    sqlite3* database = _database.get();
    std::string kind;
    {
        Statement find(database, "SELECT type FROM sqlite_master WHERE name = 'entries' COLLATE NOCASE");
        if (find.NextRow()) kind = find.Text(0);
    }
    if (kind.empty()) {
        // A file that can only be read stays without one, and reads as empty.
        if (!_isReadOnly) Execute(database, TableSql);
        _hasTable = !_isReadOnly;
        return;
    }
    if (kind != "table") {
        throw StoreError(fmt::format("it holds a {} named entries in place of the table", kind), StoreFault::Damage);
    }
    // Writing relies on two columns, with the key as the primary key.
    std::vector<std::string> columns;
    bool isKeyPrimary = false;
    Statement describe(database, "PRAGMA table_info(entries)");
    while (describe.NextRow()) {
        columns.push_back(Lowered(describe.Text(1)));
        if (columns.back() == "key" && describe.Integer(5) == 1) isKeyPrimary = true;
    }
    if (columns != std::vector<std::string>{"key", "value"} || !isKeyPrimary) {
        throw StoreError(fmt::format("its table entries has the columns ({}) in place of (key primary key, value)",
                                     fmt::join(columns, ", ")),
                         StoreFault::Damage);
    }
}

StoredValues StoreFile::Read() {
    StoredValues values;
    if (!_hasTable) return values;
    Statement select(_database.get(), "SELECT key, value FROM entries");
    while (select.NextRow()) values.emplace(select.Text(0), select.Value(1));
    sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return values;
}

void StoreFile::Write(const StoredValues& values, const std::set<std::string>& keys) {
    if (_isReadOnly) throw StoreError("it is open to be read only", StoreFault::Denied);
    if (!_database) throw StoreError("it was left", StoreFault::Passing);
    try {
        WriteOnce(values, keys);
    } catch (const StoreError& error) {
        if (error.fault != StoreFault::Full) throw;
        // Past the room that the journal already has on the disk: folded in, it is written from its start again.
        sqlite3_wal_checkpoint_v2(_database.get(), nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
        WriteOnce(values, keys);
    }
}

void StoreFile::WriteOnce(const StoredValues& values, const std::set<std::string>& keys) {
    PutEntries(_database.get(), values, keys);
}

bool StoreFile::HasMoved() {
    if (!_database) return true;
    int hasMoved = 0;
    return sqlite3_file_control(_database.get(), "main", SQLITE_FCNTL_HAS_MOVED, &hasMoved) == SQLITE_OK && hasMoved;
}

void StoreFile::Leave() {
    // Through the files that were opened, not their names, which may now be another's. Closing then leaves the
    // emptied journal, since SQLite folds no journal into a file that has moved.
    if (!_database) return;
    sqlite3_wal_checkpoint_v2(_database.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    _database.reset();
}

std::filesystem::path StoreFile::SetAside(const std::filesystem::path& path, std::string_view why) {
    std::string aside;
    int failure = EEXIST;
    while (failure == EEXIST) {  // taken since it was looked at
        aside = FreeName(path, why);
        failure = MoveToFree(path.string(), aside);
    }
    if (failure != 0) {
        throw StoreError(std::strerror(failure),
                         FaultOfSystem(failure) == StoreFault::Denied ? StoreFault::Denied : StoreFault::Passing);
    }
    MoveJournal(path.string(), aside);
    return aside;
}

std::optional<std::string> StoreFile::WhyUnwritable(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    struct statvfs disk = {};
    if (statvfs(folder.c_str(), &disk) == 0 && (disk.f_flag & ST_RDONLY)) return "the disk that holds it is read-only";
    // The journal is made beside the file, so the folder too must be writable.
    const bool isFileWritable = access(path.c_str(), W_OK) == 0 || errno == ENOENT;
    if (!isFileWritable || access(folder.c_str(), W_OK) != 0) {
        return "its permissions, or its folder's, let the game read it but not write it";
    }
    return std::nullopt;
}

}  // namespace engine
