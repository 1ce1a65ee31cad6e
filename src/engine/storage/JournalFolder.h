/// Folds the store's journal into its file on a thread of its own, through a connection of its own, so that the
/// saves written meanwhile wait neither for the fold nor for the disk's syncs that it makes.
#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace engine {

class JournalFolder {
public:
    /// Opens the file that the connection has open, by the path, which must still name it; throws StoreError
    /// otherwise. Each commit of that connection that leaves the journal this long asks for a fold.
    JournalFolder(sqlite3* writer, const std::filesystem::path& path, int foldPages);
    JournalFolder(const JournalFolder&) = delete;
    /// Cuts a fold that is under way short, and waits for the sync that it may be in.
    ~JournalFolder();

    /// Returns at once.
    void Ask();
    /// Waits for the fold under way, if any.
    void AwaitIdle();
    /// What the last commit left in the journal, folded in or not, since it was last written from its start.
    int JournalPages() const { return _pages; }

private:
    static int OnCommit(void* folder, sqlite3* writer, const char* database, int pages);
    void Run();

    sqlite3* _writer;
    sqlite3* _database = nullptr;
    const int _foldPages;
    std::atomic<int> _pages = 0;
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _isAsked = false;
    bool _isFolding = false;
    bool _isEnding = false;
    std::thread _thread;  // last, so that it starts once the rest is ready
};

}  // namespace engine
