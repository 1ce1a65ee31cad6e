#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/base/Options.h"
#include "engine/storage/Folders.h"
#include "engine/storage/StoreFile.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using KeyValueStore::SaveTrouble;

constexpr auto RetryPause = std::chrono::milliseconds(100);
constexpr int64_t TryMilliseconds = 100;  // the longest that one try waits for a lock, so that waiting can be shown

SaveTrouble TroubleOf(StoreFault fault) {
    switch (fault) {
        case StoreFault::Locked: return SaveTrouble::Locked;
        case StoreFault::Denied: return SaveTrouble::Denied;
        default: return SaveTrouble::Failing;
    }
}

std::string Reason(const StoreError& error) {
    switch (error.fault) {
        case StoreFault::Locked: return fmt::format("another program holds its lock ({})", error.what());
        case StoreFault::Denied:
            return fmt::format("its permissions, or its folder's, keep the game from opening or writing it ({})",
                               error.what());
        default: return error.what();
    }
}

class Store {
public:
    ~Store() { Save(); }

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
        if (_changedKeys.empty()) return true;
        if (!_file && !Reopen()) return false;
        try {
            _file->Write(_values, _changedKeys);
        } catch (const StoreError& error) {
            Fail(error);
            return false;
        }
        _changedKeys.clear();
        _trouble = SaveTrouble::None;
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
                // A lock or a full disk may pass within moments; permissions seldom do.
                if (error.fault == StoreFault::Denied || Clock::now() >= giveUp) {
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
            const std::filesystem::path aside = StoreFile::SetAside(_path);
            Load(lockWaitMilliseconds);
            Log::Warning(fmt::format("The saved game could not be read ({}). It is kept as {}; starting afresh.",
                                     error.what(), aside.string()));
        }
    }

    void Load(int lockWaitMilliseconds) {
        StoreFile file(_path, lockWaitMilliseconds);
        _values = file.Read();
        _file = std::move(file);
    }

    /// After a start without a file: takes one that can now be opened, unless it holds a save that was never read.
    bool Reopen() {
        if (_trouble == SaveTrouble::Unread) return false;
        try {
            StoreFile file(_path, 0);  // a save must not wait for a lock
            if (!file.Read().empty()) {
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
        for (const auto& entry : _values) _changedKeys.insert(entry.first);
        return true;
    }

    /// The first of a run of failures is logged.
    void Fail(const StoreError& error) {
        const bool isFirst = _trouble == SaveTrouble::None;
        _trouble = TroubleOf(error.fault);
        if (!isFirst) return;
        const char* consequence = _file ? "" : " The file is left as it is, and this run starts without it.";
        Log::Error(fmt::format("Cannot save to {}: {}.{}", _path.string(), Reason(error), consequence));
    }

    std::filesystem::path _path;
    std::optional<StoreFile> _file;
    StoredValues _values;
    std::set<std::string> _changedKeys;
    SaveTrouble _trouble = SaveTrouble::None;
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
