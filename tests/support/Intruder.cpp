/*
 * Runs SQL through a SQLite connection of its own and reports a failed statement to the running
 * test.
 */
#include "support/Intruder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

Intruder::Intruder(const std::filesystem::path& path) { sqlite3_open(path.c_str(), &_database); }

void Intruder::Run(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(_database, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) ADD_FAILURE() << message;
    sqlite3_free(message);
}

void Intruder::KeepJournalOnClose() { sqlite3_db_config(_database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }

void Intruder::Unlock() {
    sqlite3_close(_database);
    // Null makes a second call harmless, as when the destructor follows an explicit Unlock.
    _database = nullptr;
}
