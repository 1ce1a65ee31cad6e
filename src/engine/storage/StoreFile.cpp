#include "engine/storage/StoreFile.h"

#include <fcntl.h>
#include <fmt/ranges.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <system_error>
#include <vector>

namespace engine {
namespace {

using namespace StoreNames;

/// Commits that leave the journal this long, in pages, have it folded in.
constexpr int FoldPages = 32;
/// Saves that come faster than a slow disk folds the journal in keep it from being folded in whole, and so from being
/// written from its start again: past this length, the saves that follow wait until it is.
constexpr int CatchUpPages = 256;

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

}  // namespace

void StoreFile::Build(const std::string& name, const StoredValues& values) {
    RemoveWithJournals(name);
    try {
        {
            sqlite3* opened = nullptr;
            const int result =
                sqlite3_open_v2(name.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
            const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
            Check(opened, result);
            sqlite3_extended_result_codes(opened, 1);
            // Nothing has the file's name before it is whole, and what a kill cuts short is deleted: it needs no
            // journal, and one sync at its end.
            Execute(opened, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF");
            Execute(opened, TableSql);
            std::set<std::string> keys;
            for (const auto& entry : values) keys.insert(entry.first);
            PutEntries(opened, values, keys);
        }
        const int descriptor = open(name.c_str(), O_RDONLY | O_CLOEXEC);
        const bool isSynced = descriptor >= 0 && fsync(descriptor) == 0;
        const int failure = errno;
        if (descriptor >= 0) close(descriptor);
        if (!isSynced) ThrowSystemError(fmt::format("{} cannot be synced", name), failure);
    } catch (const StoreError&) {
        RemoveWithJournals(name);
        throw;
    }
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
    MatchJournalPermissions(path);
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
    // journal is cut short as a commit finds it folded in, so that a save needs little more room than its data.
    Execute(database,
            fmt::format("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = {};"
                        "PRAGMA journal_size_limit = 131072",
                        FoldPages)
                .c_str());
    CheckTable();
    NoteJournalOwner(path);
    // Folding the journal in waits for the disk, twice: apart, it holds up no save. Where it cannot be apart, the
    // commit that fills the journal folds it in.
    try {
        _folder = std::make_unique<JournalFolder>(database, path, FoldPages);
    } catch (const StoreError&) {
    }
}

void StoreFile::NoteJournalOwner(const std::filesystem::path& path) {
    _identity = FileIdentity::Of(path);
    _journal = FileIdentity::Of(Journal(path));
    if (!_identity || !_journal || HasMoved()) return;
    const JournalNote note{*_identity, *_journal};
    if (ReadNote(path) == note) return;
    try {
        WriteNote(path, note);
    } catch (const StoreError&) {
        // No note is better than one that names another file: it would keep this file's journal from it.
        ForgetNote(path);
    }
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
    _identity = FileIdentity::Of(path);
    _journal = FileIdentity::Of(Journal(path));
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
        PutEntries(_database.get(), values, keys);
    } catch (const StoreError& error) {
        if (error.fault != StoreFault::Full) throw;
        // Past the room that the journal already has on the disk: folded in, it is written from its start again.
        FoldWhole();
        PutEntries(_database.get(), values, keys);
    }
    if (_folder && _folder->JournalPages() >= CatchUpPages) FoldWhole();
}

void StoreFile::FoldWhole() {
    if (_folder) _folder->AwaitIdle();  // a fold under way would keep this one from starting
    sqlite3_wal_checkpoint_v2(_database.get(), nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
}

bool StoreFile::HasMoved() {
    if (!_database) return true;
    int hasMoved = 0;
    return sqlite3_file_control(_database.get(), "main", SQLITE_FCNTL_HAS_MOVED, &hasMoved) == SQLITE_OK && hasMoved;
}

void StoreFile::Leave() {
    // Closing then leaves the emptied journal, since SQLite folds no journal into a file that has moved.
    if (!_database) return;
    _folder.reset();
    sqlite3_wal_checkpoint_v2(_database.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    _database.reset();
}

}  // namespace engine
