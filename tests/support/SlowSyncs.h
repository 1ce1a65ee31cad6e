/// A disk whose syncs are slow, as an SD card or a busy network folder has it, under every SQLite file that the
/// process opens while it lives.
#pragma once

#include <sqlite3.h>

#include <chrono>
#include <mutex>
#include <thread>

// Puts a copy of SQLite's default VFS in front of it as the new default. Files opened through the
// copy wrap a usual file and pass their calls on to it; only xSync adds something, a sleep
// beforehand. The state is shared by the whole process, so only one of these may live at a time.
class SlowSyncs {
public:
    /// Open no SQLite file before it, and close them all before it ends.
    explicit SlowSyncs(std::chrono::milliseconds delay) {
        State& state = Shared();
        state.delay = delay;
        state.usual = sqlite3_vfs_find(nullptr);
        // The copy keeps the usual functions for deleting, checking and naming files; of the
        // functions, only the one that opens is replaced.
        state.slow = *state.usual;
        state.slow.zName = "slow-syncs";
        // SQLite allocates this many bytes for a file: the wrapper, then the usual file right
        // behind it. If they take 16 and 100 bytes, that is 116.
        state.slow.szOsFile = static_cast<int>(sizeof(File)) + state.usual->szOsFile;
        state.slow.xOpen = &Open;
        // The 1 makes it the default, so connections that name no VFS use it.
        sqlite3_vfs_register(&state.slow, 1);
    }
    SlowSyncs(const SlowSyncs&) = delete;
    ~SlowSyncs() { sqlite3_vfs_unregister(&Shared().slow); }

private:
    /// Forwards each call to the usual file that follows it.
    struct File {
        // Must be the first member, because SQLite passes a pointer to it that is cast back to
        // File.
        sqlite3_file base;
        sqlite3_file* usual;
    };

    struct State {
        std::chrono::milliseconds delay{};
        sqlite3_vfs* usual = nullptr;
        sqlite3_vfs slow{};
        sqlite3_io_methods methods{};
        std::once_flag isForwarding;
    };

    // Static, because SQLite keeps pointers to the VFS and its methods, and the method functions
    // below can capture nothing.
    static State& Shared() {
        static State state;
        return state;
    }

    static sqlite3_file* Usual(sqlite3_file* file) { return reinterpret_cast<File*>(file)->usual; }

    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* opened, int flags, int* outFlags) {
        State& state = Shared();
        auto* file = reinterpret_cast<File*>(opened);
        file->usual = reinterpret_cast<sqlite3_file*>(file + 1);
        const int result = state.usual->xOpen(state.usual, name, file->usual, flags, outFlags);
        // An open that fails may leave the methods null. SQLite calls xClose only when they are
        // set, so the wrapper mirrors the usual file.
        if (file->usual->pMethods) {
            // The usual method table is known only once a file is open, so the first one fills the
            // shared table, and just once even if several threads open files together.
            std::call_once(state.isForwarding, [&] { state.methods = Forwarding(*file->usual->pMethods); });
            file->base.pMethods = &state.methods;
        } else {
            file->base.pMethods = nullptr;
        }
        return result;
    }

    static sqlite3_io_methods Forwarding(const sqlite3_io_methods& usual) {
        // Starting from a copy keeps the version number, which tells SQLite which of the later
        // methods exist.
        sqlite3_io_methods methods = usual;
        methods.xClose = [](sqlite3_file* f) { return Usual(f)->pMethods->xClose(Usual(f)); };
        methods.xRead = [](sqlite3_file* f, void* data, int size, sqlite3_int64 offset) {
            return Usual(f)->pMethods->xRead(Usual(f), data, size, offset);
        };
        methods.xWrite = [](sqlite3_file* f, const void* data, int size, sqlite3_int64 offset) {
            return Usual(f)->pMethods->xWrite(Usual(f), data, size, offset);
        };
        methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            return Usual(f)->pMethods->xTruncate(Usual(f), size);
        };
        methods.xSync = [](sqlite3_file* f, int flags) {
            // Sleeps on the thread that asked for the sync, so a commit that waits for its sync
            // takes at least this much longer.
            std::this_thread::sleep_for(Shared().delay);
            return Usual(f)->pMethods->xSync(Usual(f), flags);
        };
        methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return Usual(f)->pMethods->xFileSize(Usual(f), size);
        };
        methods.xLock = [](sqlite3_file* f, int level) { return Usual(f)->pMethods->xLock(Usual(f), level); };
        methods.xUnlock = [](sqlite3_file* f, int level) { return Usual(f)->pMethods->xUnlock(Usual(f), level); };
        methods.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return Usual(f)->pMethods->xCheckReservedLock(Usual(f), out);
        };
        methods.xFileControl = [](sqlite3_file* f, int operation, void* argument) {
            return Usual(f)->pMethods->xFileControl(Usual(f), operation, argument);
        };
        methods.xSectorSize = [](sqlite3_file* f) { return Usual(f)->pMethods->xSectorSize(Usual(f)); };
        methods.xDeviceCharacteristics = [](sqlite3_file* f) {
            return Usual(f)->pMethods->xDeviceCharacteristics(Usual(f));
        };
        methods.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** map) {
            return Usual(f)->pMethods->xShmMap(Usual(f), page, size, extend, map);
        };
        methods.xShmLock = [](sqlite3_file* f, int offset, int count, int flags) {
            return Usual(f)->pMethods->xShmLock(Usual(f), offset, count, flags);
        };
        methods.xShmBarrier = [](sqlite3_file* f) { Usual(f)->pMethods->xShmBarrier(Usual(f)); };
        methods.xShmUnmap = [](sqlite3_file* f, int deleteFlag) {
            return Usual(f)->pMethods->xShmUnmap(Usual(f), deleteFlag);
        };
        methods.xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int size, void** data) {
            return Usual(f)->pMethods->xFetch(Usual(f), offset, size, data);
        };
        methods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset, void* data) {
            return Usual(f)->pMethods->xUnfetch(Usual(f), offset, data);
        };
        return methods;
    }
};
