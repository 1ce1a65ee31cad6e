#include "engine/storage/StoreFile.h"

#include <fmt/ranges.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

StoreFault FaultOf(int result) {
    switch (result & 0xff) {  // the primary code of an extended one
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: return StoreFault::Damage;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return StoreFault::Locked;
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_AUTH: return StoreFault::Denied;
        default: return StoreFault::Passing;
    }
}

int Check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    throw StoreError(database ? sqlite3_errmsg(database) : sqlite3_errstr(result), FaultOf(result));
}

void Execute(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

int32_t ClampedInteger(int64_t value) {
    using Limits = std::numeric_limits<int32_t>;
    return static_cast<int32_t>(std::clamp<int64_t>(value, Limits::min(), Limits::max()));
}

float ClampedReal(double value) {
    const double largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::isfinite(value) ? std::clamp(value, -largest, largest) : value);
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

}  // namespace

StoreFile::StoreFile(const std::filesystem::path& path, int lockWaitMilliseconds) : _database(nullptr, sqlite3_close) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open(path.c_str(), &database);
    _database.reset(database);
    Check(database, result);
    sqlite3_extended_result_codes(database, 1);
    sqlite3_busy_timeout(database, lockWaitMilliseconds);
    // Until it has been read, the file may be damaged, and closing must leave its journal as it is.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A commit then only appends to the journal: it outlasts a killed process, yet does not wait for the disk.
    Execute(database, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    CheckTable();
}

void StoreFile::CheckTable() {
    sqlite3* database = _database.get();
    std::string kind;
    {
        Statement find(database, "SELECT type FROM sqlite_master WHERE name = 'entries' COLLATE NOCASE");
        if (find.NextRow()) kind = find.Text(0);
    }
    if (kind.empty()) {
        Execute(database, "CREATE TABLE entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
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
    Statement select(_database.get(), "SELECT key, value FROM entries");
    while (select.NextRow()) values.emplace(select.Text(0), select.Value(1));
    sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return values;
}

void StoreFile::Write(const StoredValues& values, const std::set<std::string>& keys) {
    sqlite3* database = _database.get();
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

std::filesystem::path StoreFile::SetAside(const std::filesystem::path& path) {
    std::error_code error;
    std::string aside;
    int number = 0;
    do {
        aside = fmt::format("{}.unreadable-{}", path.string(), ++number);
    } while (std::filesystem::exists(aside, error));

    std::filesystem::rename(path, aside, error);
    if (error) {
        const bool isDenied = error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
                              error == std::errc::read_only_file_system;
        throw StoreError(error.message(), isDenied ? StoreFault::Denied : StoreFault::Passing);
    }
    for (const char* suffix : {"-wal", "-shm"}) std::filesystem::rename(path.string() + suffix, aside + suffix, error);
    return aside;
}

}  // namespace engine
