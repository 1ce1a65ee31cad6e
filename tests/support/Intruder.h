/// A connection of another program to a store file.
#pragma once

#include <filesystem>
#include <string>

struct sqlite3;

class Intruder {
public:
    explicit Intruder(const std::filesystem::path& path);
    Intruder(const Intruder&) = delete;
    ~Intruder() { Unlock(); }

    /// A statement that fails fails the test.
    void Run(const std::string& sql);
    /// Keeps every other connection from writing, as a database browser in the middle of an edit does.
    void BeginWriting() { Run("BEGIN IMMEDIATE"); }
    /// Keeps every other connection from reading or writing, until it ends.
    void Lock() { Run("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM entries"); }
    /// Leaves what it writes in the journal when it closes, as a program that was killed does.
    void KeepJournalOnClose();
    void Unlock();

private:
    sqlite3* _database = nullptr;
};
