#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/base/Options.h"
#include "engine/scene/Frame.h"
#include "engine/storage/Folders.h"
#include "engine/storage/StoreFile.h"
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

class Store : public Object {
public:
    Store() : _shutdownLockWait(std::min(CurrentOptions().storePatience, ShutdownLockWait)) {
        Frame::On(FramePhase::End).Add(this, &Store::Tend);
    }
    ~Store() override { SaveAtShutdown(); }

    /// Opening is apart from construction because it may log, and a listener of the log may use the store.
    static Store& Opened(const KeyValueStore::WaitCallback& whileWaiting = {}) {
        Store& store = Global<Store>();
        if (store._path.empty()) store.Open(whileWaiting);
        return store;
    }

    const StoredValues& Values() const { return _values; }
    SaveTrouble Trouble() const { return _trouble; }

    void Set(std::string_view key, StoredValue value) {
        const auto [entry, isNew] = _values.try_emplace(std::string(key));
        if (!isNew && entry->second == value) return;
        entry->second = std::move(value);
        _changedKeys.insert(entry->first);
    }

    void Delete(const std::string& key) {
        if (_values.erase(key)) _changedKeys.insert(key);
    }

    bool Save() {
        if (_batchDepth > 0) {
            _isSaveDue = true;
            return true;
        }
        if (_file && _file->HasMoved() && !Rehome()) return false;
        if (_changedKeys.empty()) return true;
        if ((!_file || _file->IsReadOnly()) && !Reopen()) return false;
        try {
            _file->Write(_values, _changedKeys);
        } catch (const StoreError& error) {
            Fail(error);
            return false;
        }
        _changedKeys.clear();
        _isRetryDue = false;
        if (std::exchange(_trouble, SaveTrouble::None) != SaveTrouble::None) {
            Log::Info(fmt::format("Saving to {} works again.", _path.string()));
        }
        return true;
    }

    void BeginBatch() { ++_batchDepth; }
    void EndBatch() {
        if (--_batchDepth == 0 && std::exchange(_isSaveDue, false)) Save();
    }

private:
    void Open(const KeyValueStore::WaitCallback& whileWaiting) {
        _path = Folders::Data() / "store.db";
        const auto giveUp = Clock::now() + std::chrono::duration<float>(CurrentOptions().storePatience);
        while (true) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - Clock::now());
            try {
                LoadOrStartFresh(static_cast<int>(std::clamp<int64_t>(left.count(), 0, TryMilliseconds)));
                return;
            } catch (const StoreError& error) {
                // A lock or a full disk may pass within moments; permissions seldom do, and a path never.
                const bool isLasting = error.fault == StoreFault::Denied || error.fault == StoreFault::Unreachable;
                if (isLasting || Clock::now() >= giveUp) {
                    // Without a file nothing is written, so progress that could not be read is not overwritten.
                    Fail(error);
                    return;
                }
                if (whileWaiting && !whileWaiting(TroubleOf(error.fault), left.count() / 1000.0f)) {
                    _trouble = SaveTrouble::Unread;
                    return;
                }
            }
            std::this_thread::sleep_for(RetryPause);
        }
    }

    void LoadOrStartFresh(int lockWaitMilliseconds) {
        try {
            Load(lockWaitMilliseconds);
        } catch (const StoreError& error) {
            std::error_code ignored;
            if (error.fault != StoreFault::Damage || !std::filesystem::exists(_path, ignored)) throw;
            const std::filesystem::path aside = StoreFile::SetAside(_path, "unreadable");
            Load(lockWaitMilliseconds);
            Log::Warning(fmt::format("The saved game could not be read ({}). It is kept as {}; starting afresh.",
                                     error.what(), aside.string()));
        }
    }

    void Load(int lockWaitMilliseconds) {
        StoreFile file(_path, lockWaitMilliseconds);
        _values = file.Read();
        file.SetLockWait(0);  // a save in play must not hold up a frame: one that meets a lock is tried again later
        _file = std::move(file);
        if (!_file->IsReadOnly()) return;
        _trouble = SaveTrouble::ReadOnly;
        Log::Error(
            fmt::format("Cannot save to {}: {}. The game goes on with the saved game, but saves nothing of this "
                        "run while it cannot be written.",
                        _path.string(), WhyUnwritable()));
    }

    /// Takes a file that can now be written, after a start without one or with one that could only be read. A file
    /// holding a save that this run never read is not written over.
    bool Reopen() {
        if (_trouble == SaveTrouble::Unread) return false;
        // What was read without its journal may be older than the file: it must not be written over it.
        const bool wasRead = _file.has_value() && !_file->MayLackItsJournal();
        if (wasRead && StoreFile::WhyUnwritable(_path)) return false;
        try {
            StoreHome::Claim(_path);
            StoreFile file(_path, 0);  // a save must not wait for a lock
            if (file.IsReadOnly()) return false;
            if (!file.Read().empty() && !wasRead) {
                _trouble = SaveTrouble::Unread;
                Log::Error(
                    fmt::format("Cannot save to {}: it can be opened again, but holds a saved game that this "
                                "run did not read, so it is left as it is. Restart the game to go on with it.",
                                _path.string()));
                return false;
            }
            _file = std::move(file);
        } catch (const StoreError& error) {
            Fail(error);
            return false;
        }
        if (!wasRead) {
            for (const auto& entry : _values) _changedKeys.insert(entry.first);
        }
        return true;
    }

    /// Between frames: tries a failed save again, and notices a file that another program replaced.
    void Tend() {
        const auto now = Clock::now();
        if (_path.empty() || now < _nextTend) return;
        _nextTend = now + TendPause;
        if (_isRetryDue || (_file && _file->HasMoved())) Save();
    }

    /// The path no longer names the file that was opened, as when a sync tool or a restored backup put another in its
    /// place. The journal must not reach that file, and this run's progress must not be lost: the file there is
    /// renamed, and everything held is saved afresh. Until that works, the file stays left.
    bool Rehome() {
        _file->Leave();
        for (const auto& entry : _values) _changedKeys.insert(entry.first);
        try {
            std::optional<std::filesystem::path> kept;
            _file = StoreHome::Rehomed(*_file, _path, _values, kept);
            Log::Warning(fmt::format(
                "{} was replaced, moved or deleted by another program while the game ran.{} The game's progress is "
                "saved afresh.",
                _path.string(), kept ? fmt::format(" The file now there is kept as {}.", kept->string()) : ""));
            return true;
        } catch (const StoreError& error) {
            Fail(error);
            return false;
        }
    }

    /// The last save waits a little for a lock, which may be a backup passing.
    void SaveAtShutdown() {
        Folders::MakeDataAgain();
        const bool wasBusy = _trouble == SaveTrouble::Busy;
        if (wasBusy && _file) _file->SetLockWait(static_cast<int>(_shutdownLockWait * 1000));
        if (!Save() && wasBusy) {
            Log::Error(
                fmt::format("Cannot save to {}: another program held its lock until the game closed. The "
                            "progress made since it took the lock is lost.",
                            _path.string()));
        }
        if (_trouble == SaveTrouble::InUse) {
            Log::Error(
                fmt::format("Cannot save to {}: another copy of the game held its folder until this one "
                            "closed. The progress made since it took the folder is lost.",
                            _path.string()));
        }
    }

    std::string WhyUnwritable() const {
        return StoreFile::WhyUnwritable(_path).value_or("it could be opened to be read only");
    }

    std::string Reason(const StoreError& error) const {
        switch (error.fault) {
            case StoreFault::Locked: return fmt::format("another program holds its lock ({})", error.what());
            case StoreFault::Denied:
                return fmt::format("{} ({})",
                                   StoreFile::WhyUnwritable(_path).value_or(
                                       "its permissions, or its folder's, keep the game from opening or writing it"),
                                   error.what());
            default: return error.what();
        }
    }

    /// The first of a run of failures is logged, and each change of trouble.
    void Fail(const StoreError& error) {
        const SaveTrouble before = std::exchange(_trouble, TroubleOf(error.fault, _file.has_value()));
        const bool isFirst = before != _trouble;
        _isRetryDue = true;
        if (!isFirst) return;
        if (_trouble == SaveTrouble::Gone || _trouble == SaveTrouble::InUse) {
            Log::Warning(fmt::format("Saving to {} waits: {}.", _path.string(), error.what()));
            return;
        }
        if (_trouble == SaveTrouble::Busy) {
            Log::Warning(fmt::format("Saving to {} waits: {}. The changes are kept, and saved once it lets go.",
                                     _path.string(), Reason(error)));
            return;
        }
        const char* consequence = _file ? " The changes are kept, and saved once it can be written."
                                        : " The file is left as it is, and this run starts without it.";
        Log::Error(fmt::format("Cannot save to {}: {}.{}", _path.string(), Reason(error), consequence));
    }

    std::filesystem::path _path;
    std::optional<StoreFile> _file;
    StoredValues _values;
    std::set<std::string> _changedKeys;
    SaveTrouble _trouble = SaveTrouble::None;
    bool _isRetryDue = false;  // a save failed, and is tried again between frames
    Clock::time_point _nextTend;
    const float _shutdownLockWait;  // seconds
    int _batchDepth = 0;
    bool _isSaveDue = false;  // a save was asked for inside a batch
};

template <class T>
std::optional<T> Find(std::string_view key) {
    const StoredValues& values = Store::Opened().Values();
    const auto entry = values.find(key);
    if (entry == values.end() || !std::holds_alternative<T>(entry->second)) return std::nullopt;
    return std::get<T>(entry->second);
}

}  // namespace

namespace KeyValueStore {

bool HasKey(std::string_view key) { return Store::Opened().Values().contains(key); }

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& entry : Store::Opened().Values()) keys.push_back(entry.first);
    return keys;
}

int32_t GetInt(std::string_view key, int32_t defaultValue) { return Find<int32_t>(key).value_or(defaultValue); }
float GetFloat(std::string_view key, float defaultValue) { return Find<float>(key).value_or(defaultValue); }
std::optional<std::string> FindString(std::string_view key) { return Find<std::string>(key); }
std::string GetString(std::string_view key, std::string_view defaultValue) {
    return FindString(key).value_or(std::string(defaultValue));
}

void SetInt(std::string_view key, int32_t value) { Store::Opened().Set(key, value); }
void SetFloat(std::string_view key, float value) { Store::Opened().Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Store::Opened().Set(key, std::string(value)); }

void DeleteKey(std::string_view key) { Store::Opened().Delete(std::string(key)); }

void DeleteAll() {
    for (const std::string& key : Keys()) DeleteKey(key);
}

void Open(const WaitCallback& whileWaiting) { Store::Opened(whileWaiting); }

bool Save() { return Store::Opened().Save(); }

SaveTrouble Trouble() { return Store::Opened().Trouble(); }

Batch::Batch() { Store::Opened().BeginBatch(); }
Batch::~Batch() { Store::Opened().EndBatch(); }

}  // namespace KeyValueStore
}  // namespace engine
