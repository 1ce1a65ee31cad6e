#include "engine/storage/StoreWriter.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Options.h"
#include "engine/storage/Alarm.h"
#include "engine/storage/ProfileLock.h"
#include "engine/storage/StoreHome.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using KeyValueStore::SaveTrouble;

constexpr auto RetryPause = std::chrono::milliseconds(100);
constexpr int64_t TryMilliseconds = 100;  // the longest that one try waits for a lock, so that waiting can be shown
/// How often a failed save is tried again, and the file checked for having been replaced.
constexpr auto TendPause = std::chrono::milliseconds(250);
/// The longest that the last save waits for another program's lock, so that a quit does not hang on it.
constexpr float ShutdownLockWait = 2;  // seconds
/// How much longer a quit waits for a disk that is slow to take the last save, so that one that never answers does
/// not hang it.
constexpr float ShutdownDiskWait = 8;  // seconds
/// How often a wait for the writer looks whether it is done.
constexpr auto AwaitSlice = std::chrono::milliseconds(1);

SaveTrouble TroubleOf(StoreFault fault, bool isOpen = false) {
    switch (fault) {
        case StoreFault::Locked: return isOpen ? SaveTrouble::Busy : SaveTrouble::Locked;
        case StoreFault::Denied: return SaveTrouble::Denied;
        case StoreFault::Unreachable: return SaveTrouble::Unreachable;
        case StoreFault::Gone: return SaveTrouble::Gone;
        case StoreFault::InUse: return SaveTrouble::InUse;
        default: return SaveTrouble::Failing;
    }
}

}  // namespace

struct StoreWriter::Work {
    Work(std::filesystem::path path)
        : path(std::move(path)),
          lock(ProfileLock::Held()),
          shutdownLockWait(std::min(CurrentOptions().storePatience, ShutdownLockWait)) {}

    // Shared with the thread that owns the writer, under the mutex.
    std::mutex mutex;
    Alarm alarm{TendPause};  // rung when changes came, or the writer is to finish
    StoredChanges incoming;
    int64_t handedCount = 0;  // of writes
    int64_t triedCount = 0;
    bool isFinishing = false;
    bool isFinished = false;
    std::vector<std::pair<LogType, std::string>> news;
    std::atomic<SaveTrouble> trouble = SaveTrouble::None;

    // The writer's own, once it has started. It touches no engine state, which a shutdown may tear down while a
    // slow disk keeps it going.
    const std::filesystem::path path;
    const std::shared_ptr<ProfileLock> lock;
    std::optional<StoreFile> file;
    StoredValues values;              // as handed over
    std::set<std::string> unwritten;  // kept by a save that failed, and tried again
    bool hasRead = false;             // the values hold all that the file held when it was opened
    bool isDeletionAwaited = false;   // the file that was left was looked at once, in case its folder goes too
    bool isLastSave = false;          // nothing is tried again after it
    const float shutdownLockWait;     // seconds
    int lockWait = 0;                 // milliseconds, for each file that is opened: a save that meets a lock is tried
                                      // again later, with what came in meanwhile, but for the last

    /// The longest that the game waits for the writing, at a quit.
    std::chrono::duration<float> Patience() const {
        return std::chrono::duration<float>(shutdownLockWait + ShutdownDiskWait);
    }

    void Say(LogType type, std::string message) {
        const std::scoped_lock lock(mutex);
        news.emplace_back(type, std::move(message));
    }

    void Run() {
        std::unique_lock lock(mutex);
        // A save that failed waits its turn to be tried again, whatever comes in meanwhile.
        const auto isDue = [this] { return isFinishing || (!incoming.empty() && unwritten.empty()); };
        for (bool isLast = false; !isLast;) {
            for (bool isTendDue = false; !isDue() && !isTendDue;) {
                lock.unlock();
                isTendDue = alarm.Wait();
                lock.lock();
            }
            const bool isAnyDue = isDue();
            isLast = isFinishing;
            const int64_t taken = handedCount;
            Take();
            lock.unlock();
            if (isLast) {
                SaveAtShutdown();
            } else if (isAnyDue || !unwritten.empty() || (file && file->HasMoved())) {
                Save();
            }
            lock.lock();
            triedCount = taken;
        }
        lock.unlock();
        file.reset();  // closing may fold the journal in, which waits for the disk
        lock.lock();
        isFinished = true;
    }

    /// Under the lock.
    void Take() {
        for (auto& [key, value] : incoming) {
            if (value) {
                values.insert_or_assign(key, std::move(*value));
            } else {
                values.erase(key);
            }
            unwritten.insert(key);
        }
        incoming.clear();
    }

    bool Save() {
        if (file && file->HasMoved()) {
            // A file that nothing took the place of may be one of a folder that is being deleted: looked at again at
            // the next tend, the folder is gone, and nothing was made in it to keep it from being deleted.
            const bool isFirstLook = !std::exchange(isDeletionAwaited, true);
            if (isFirstLook && !isLastSave && !StoreNames::IsTaken(path.string())) return false;
            if (!Rehome()) return false;
        }
        if (unwritten.empty()) return true;
        if ((!file || file->IsReadOnly()) && !Reopen()) return false;
        try {
            file->Write(values, unwritten);
        } catch (const StoreError& error) {
            Fail(error);
            return false;
        }
        unwritten.clear();
        if (trouble.exchange(SaveTrouble::None) != SaveTrouble::None) {
            Say(LogType::Info, fmt::format("Saving to {} works again.", path.string()));
        }
        return true;
    }

    void Open(const KeyValueStore::WaitCallback& whileWaiting) {
        // Counted as well as timed, so that a clock set back cannot stretch the wait.
        const auto patience = std::chrono::duration<float>(CurrentOptions().storePatience);
        const auto giveUp = Clock::now() + patience;
        auto counted = std::chrono::duration_cast<std::chrono::milliseconds>(patience);
        const auto timeLeft = [&] {
            return std::min(counted, std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - Clock::now()));
        };
        StoreHome::Tidy(path);
        while (true) {
            const int lockWaitNow = static_cast<int>(std::clamp<int64_t>(timeLeft().count(), 0, TryMilliseconds));
            try {
                LoadOrStartFresh(lockWaitNow);
                return;
            } catch (const StoreError& error) {
                // A lock or a full disk may pass within moments; permissions seldom do, and a path never.
                const bool isLasting = error.fault == StoreFault::Denied || error.fault == StoreFault::Unreachable;
                if (isLasting || timeLeft().count() <= 0) {
                    // Without a file nothing is written, so progress that could not be read is not overwritten.
                    Fail(error);
                    return;
                }
                if (whileWaiting && !whileWaiting(TroubleOf(error.fault), timeLeft().count() / 1000.0f)) {
                    trouble = SaveTrouble::Unread;
                    return;
                }
            }
            std::this_thread::sleep_for(RetryPause);
            counted -= RetryPause + std::chrono::milliseconds(lockWaitNow);
        }
    }

    void LoadOrStartFresh(int lockWaitMilliseconds) {
        try {
            Load(lockWaitMilliseconds);
        } catch (const StoreError& error) {
            std::error_code ignored;
            if (error.fault != StoreFault::Damage || !std::filesystem::exists(path, ignored)) throw;
            const std::filesystem::path aside = StoreNames::SetAside(path, "unreadable");
            Load(lockWaitMilliseconds);
            Say(LogType::Warning,
                fmt::format("The saved game could not be read ({}). It is kept as {}; starting afresh.", error.what(),
                            aside.string()));
        }
    }

    void Load(int lockWaitMilliseconds) {
        StoreFile opened(path, lockWaitMilliseconds);
        values = opened.Read();
        opened.SetLockWait(lockWait);
        file = std::move(opened);
        hasRead = !file->MayLackItsJournal();
        if (!file->IsReadOnly()) return;
        trouble = SaveTrouble::ReadOnly;
        Say(LogType::Error,
            fmt::format("Cannot save to {}: {}. The game goes on with the saved game, but saves nothing of this "
                        "run while it cannot be written.",
                        path.string(), WhyUnwritable()));
    }

    /// Takes a file that can now be written, after a start without one or with one that could only be read. A file
    /// holding a save that this run never read is not written over.
    bool Reopen() {
        if (trouble == SaveTrouble::Unread) return false;
        StoreNames::MatchJournalPermissions(path);
        if (hasRead && StoreNames::WhyUnwritable(path)) return false;
        const bool wasOpen = file.has_value();
        try {
            if (const auto warning = StoreHome::Claim(path, *lock)) Say(LogType::Warning, *warning);
            // A connection that can only read keeps the journal's index read-only for every other of this process.
            file.reset();
            StoreFile opened(path, lockWait);
            const bool isReadOnly = opened.IsReadOnly();
            const bool holdsUnread = !opened.Read().empty() && !hasRead && !isReadOnly;
            file = std::move(opened);
            if (isReadOnly) return false;
            if (holdsUnread) {
                file.reset();
                trouble = SaveTrouble::Unread;
                Say(LogType::Error,
                    fmt::format("Cannot save to {}: it can be opened again, but holds a saved game that this "
                                "run did not read, so it is left as it is. Restart the game to go on with it.",
                                path.string()));
                return false;
            }
        } catch (const StoreError& error) {
            Fail(error, wasOpen);
            return false;
        }
        if (!hasRead) {
            for (const auto& entry : values) unwritten.insert(entry.first);
            hasRead = true;
        }
        return true;
    }

    /// The path no longer names the file that was opened, as when a sync tool or a restored backup put another in its
    /// place. The journal must not reach that file, and this run's progress must not be lost: the file there is
    /// renamed, and everything held is saved afresh. Until that works, the file stays left.
    bool Rehome() {
        // Back under its name, a file read without its journal is not written over, as on reopening it.
        if (!hasRead && file->Identity() && FileIdentity::Of(path) == file->Identity()) {
            file->Leave();
            file.reset();
            return Reopen();
        }
        for (const auto& entry : values) unwritten.insert(entry.first);
        try {
            StoreHome::Moved moved;
            file = StoreHome::Rehomed(*file, path, *lock, values, moved);
            file->SetLockWait(lockWait);
            if (moved.lockWarning) Say(LogType::Warning, *moved.lockWarning);
            std::string told;
            if (moved.kept) told += fmt::format(" The file now there is kept as {}.", moved.kept->string());
            if (moved.strayJournal) {
                told += fmt::format(" The journal of the one it had, {}, is kept as {}.",
                                    hasRead ? "which could not be folded into it" : "which may hold newer progress",
                                    *moved.strayJournal);
            }
            Say(LogType::Warning,
                fmt::format("{} was replaced, moved or deleted by another program while the game ran.{} The game's "
                            "progress is saved afresh.",
                            path.string(), told));
            hasRead = true;
            isDeletionAwaited = false;
            return true;
        } catch (const StoreError& error) {
            Fail(error);
            return false;
        }
    }

    /// The last save waits a little for a lock, which may be a backup passing, whether or not saves met it before.
    void SaveAtShutdown() {
        isLastSave = true;
        // The folder, where it was deleted while the game ran. The save reports what fails.
        std::error_code ignored;
        std::filesystem::create_directories(path.parent_path(), ignored);
        lockWait = static_cast<int>(shutdownLockWait * 1000);
        if (file) file->SetLockWait(lockWait);
        if (!Save() && trouble == SaveTrouble::Busy) {
            Say(LogType::Error,
                fmt::format("Cannot save to {}: another program held its lock until the game closed. The "
                            "progress made since it took the lock is lost.",
                            path.string()));
        }
        if (trouble == SaveTrouble::InUse) {
            Say(LogType::Error,
                fmt::format("Cannot save to {}: another copy of the game held its folder until this one "
                            "closed. The progress made since it took the folder is lost.",
                            path.string()));
        }
    }

    std::string WhyUnwritable() const {
        return StoreNames::WhyUnwritable(path).value_or("it could be opened to be read only");
    }

    std::string Reason(const StoreError& error) const {
        switch (error.fault) {
            case StoreFault::Locked: return fmt::format("another program holds its lock ({})", error.what());
            case StoreFault::Denied:
                return fmt::format("{} ({})",
                                   StoreNames::WhyUnwritable(path).value_or(
                                       "its permissions, or its folder's, keep the game from opening or writing it"),
                                   error.what());
            default: return error.what();
        }
    }

    /// The first of a run of failures is logged, and each change of trouble.
    void Fail(const StoreError& error) { Fail(error, file.has_value()); }

    void Fail(const StoreError& error, bool isOpen) {
        const SaveTrouble before = trouble.exchange(TroubleOf(error.fault, isOpen));
        if (before == trouble) return;
        // The last save says itself what a lock or another copy cost; nothing waits after it.
        if (isLastSave && (trouble == SaveTrouble::Busy || trouble == SaveTrouble::InUse)) return;
        if (trouble == SaveTrouble::Gone || trouble == SaveTrouble::InUse) {
            Say(LogType::Warning, fmt::format("Saving to {} waits: {}.", path.string(), error.what()));
            return;
        }
        if (trouble == SaveTrouble::Busy) {
            // A quit asked for meanwhile makes the last save next, which says itself what the lock cost.
            if (const std::scoped_lock lock(mutex); isFinishing) return;
            Say(LogType::Warning,
                fmt::format("Saving to {} waits: {}. The changes are kept, and saved once it lets go.", path.string(),
                            Reason(error)));
            return;
        }
        const char* consequence = isLastSave ? " The changes made since the last save are lost."
                                  : isOpen   ? " The changes are kept, and saved once it can be written."
                                             : " The file is left as it is, and this run starts without it.";
        Say(LogType::Error, fmt::format("Cannot save to {}: {}.{}", path.string(), Reason(error), consequence));
    }
};

StoreWriter::StoreWriter(const std::filesystem::path& path, const KeyValueStore::WaitCallback& whileWaiting)
    : _work(std::make_shared<Work>(path)) {
    _work->Open(whileWaiting);
    _read = _work->values;  // once the thread runs, its values are its own
    _thread = std::thread([work = _work] { work->Run(); });
}

const StoredValues& StoreWriter::Read() const { return _read; }

KeyValueStore::SaveTrouble StoreWriter::Trouble() const { return _work->trouble; }

void StoreWriter::Write(StoredChanges changes) {
    {
        const std::scoped_lock lock(_work->mutex);
        for (auto& [key, value] : changes) _work->incoming.insert_or_assign(key, std::move(value));
        ++_work->handedCount;
    }
    _work->alarm.Ring();
}

void StoreWriter::Report() {
    std::vector<std::pair<LogType, std::string>> news;
    {
        const std::scoped_lock lock(_work->mutex);
        news.swap(_work->news);
    }
    for (auto& [type, message] : news) Log::Write(type, std::move(message));
}

bool StoreWriter::Await(const std::function<bool()>& condition) {
    // Slept in slices and counted, so that a clock set back cannot stretch the wait, nor a thread spinning on the lock
    // keep the writer from it.
    const auto limit = std::chrono::duration_cast<Clock::duration>(_work->Patience());
    const auto giveUp = Clock::now() + limit;
    _work->alarm.Ring();
    for (int64_t slice = 0; slice <= limit / AwaitSlice && Clock::now() < giveUp; ++slice) {
        {
            const std::scoped_lock lock(_work->mutex);
            if (condition()) return true;
        }
        std::this_thread::sleep_for(AwaitSlice);
    }
    const std::scoped_lock lock(_work->mutex);
    return condition();
}

void StoreWriter::Flush() {
    Await([this] { return _work->isFinished || _work->triedCount == _work->handedCount; });
    Report();
}

void StoreWriter::Finish() {
    if (!_thread.joinable()) return;
    {
        const std::scoped_lock lock(_work->mutex);
        _work->isFinishing = true;
    }
    if (Await([this] { return _work->isFinished; })) {
        _thread.join();
    } else {
        _thread.detach();
        Log::Error(
            fmt::format("Cannot save to {}: the disk did not take the last save within {} s of the game "
                        "closing. What it had not written of this run may be lost.",
                        _work->path.string(), _work->Patience().count()));
    }
    Report();
}

}  // namespace engine
