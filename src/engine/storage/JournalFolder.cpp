#include "engine/storage/JournalFolder.h"

#include <sqlite3.h>

#include "engine/storage/StoreError.h"

namespace engine {
namespace {

bool HasMoved(sqlite3* database) {
    int hasMoved = 0;
    return sqlite3_file_control(database, "main", SQLITE_FCNTL_HAS_MOVED, &hasMoved) != SQLITE_OK || hasMoved;
}

}  // namespace

JournalFolder::JournalFolder(sqlite3* writer, const std::filesystem::path& path, int foldPages)
    : _writer(writer), _foldPages(foldPages) {
    const int result = sqlite3_open_v2(path.c_str(), &_database, SQLITE_OPEN_READWRITE, nullptr);
    // Both opened what the path named after each had opened it: the same file.
    if (result != SQLITE_OK || HasMoved(_database) || HasMoved(writer)) {
        sqlite3_close(_database);
        throw StoreError("its journal cannot be folded in apart", StoreFault::Passing);
    }
    // The writer's connection decides whether closing folds the journal in.
    sqlite3_db_config(_database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_exec(_database, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    sqlite3_wal_hook(writer, &JournalFolder::OnCommit, this);
    _thread = std::thread([this] { Run(); });
}

JournalFolder::~JournalFolder() {
    sqlite3_wal_hook(_writer, nullptr, nullptr);
    {
        const std::scoped_lock lock(_mutex);
        _isEnding = true;
    }
    sqlite3_interrupt(_database);
    _changed.notify_all();
    _thread.join();
    sqlite3_close(_database);
}

int JournalFolder::OnCommit(void* folder, sqlite3*, const char*, int pages) {
    auto* self = static_cast<JournalFolder*>(folder);
    self->_pages = pages;
    if (pages >= self->_foldPages) self->Ask();
    return SQLITE_OK;
}

void JournalFolder::Ask() {
    {
        const std::scoped_lock lock(_mutex);
        _isAsked = true;
    }
    _changed.notify_all();
}

void JournalFolder::AwaitIdle() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_isFolding; });
}

void JournalFolder::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _isAsked || _isEnding; });
        if (_isEnding) return;
        _isAsked = false;
        _isFolding = true;
        lock.unlock();
        // Passive: commits go on appending to the journal meanwhile, and the writer's connection cuts the journal
        // short once a commit finds it all folded in. What fails is tried at the next ask.
        sqlite3_wal_checkpoint_v2(_database, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
        _isFolding = false;
        _changed.notify_all();
    }
}

}  // namespace engine
