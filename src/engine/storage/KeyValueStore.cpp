/*
 * Setters change a map in memory and note the key, and getters read that map alone. A save pairs
 * each noted key with its present value and passes the lot to the StoreWriter, so the file is
 * never touched from here. The free functions reach the one global store through Opened, which
 * opens it at first use, except for Close, which acts only on a store that exists. Between the
 * start and the end of a batch, saves are merely remembered.
 */
#include "engine/storage/KeyValueStore.h"

#include <fmt/ranges.h>

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/platform/Application.h"
#include "engine/scene/Frame.h"
#include "engine/storage/Folders.h"
#include "engine/storage/StoreWriter.h"

namespace engine {
namespace {

class Store : public Object {
public:
    Store() {
        Frame::On(FramePhase::End).Add(this, &Store::Tend);
        // A game in the background may be ended without a word: what it saved as it went there is written first.
        Application::OnPauseChanged().Add(this, [this](bool isPaused) {
            if (isPaused) Flush();
        });
    }
    ~Store() override {
        Close();
        // Without a writer, Save returns before it clears the keys, so what is set or deleted
        // after Close is still here to be named.
        if (_isClosed && !_changedKeys.empty()) {
            Log::Error(
                fmt::format("Values changed after the last save, and are lost: {}. Nothing may change them "
                            "once the quit has ended.",
                            fmt::join(_changedKeys, ", ")));
        }
    }

    /// Opening is apart from construction because it may log, and a listener of the log may use the store.
    static Store& Opened(const KeyValueStore::WaitCallback& whileWaiting = {}) {
        Store& store = Global<Store>();
        // The flag is set before Open runs, so a log listener that uses the store meanwhile finds
        // it marked as opened and does not open it again. Later callers' callbacks are ignored.
        if (!std::exchange(store._isOpened, true)) store.Open(whileWaiting);
        return store;
    }

    const StoredValues& Values() const { return _values; }
    KeyValueStore::SaveTrouble Trouble() const {
        return _writer ? _writer->Trouble() : KeyValueStore::SaveTrouble::None;
    }

    void Set(std::string_view key, StoredValue value) {
        // A new key counts as changed whatever its value. For a known one the type matters too:
        // over a stored integer 3, setting 3 again notes nothing, while 3.0f is another
        // alternative of the variant and is noted.
        const auto [entry, isNew] = _values.try_emplace(std::string(key));
        if (!isNew && entry->second == value) return;
        entry->second = std::move(value);
        _changedKeys.insert(entry->first);
    }

    void Delete(const std::string& key) {
        if (_values.erase(key)) _changedKeys.insert(key);
    }

    /// Hands a copy of the changed values to the writer, so that reads go on seeing memory.
    bool Save() {
        if (_batchDepth > 0) {
            _isSaveDue = true;
            return true;
        }
        if (_changedKeys.empty() || !_writer) return true;
        StoredChanges changes;
        for (const std::string& key : _changedKeys) {
            const auto entry = _values.find(key);
            // A noted key that is no longer in the map was deleted, and goes as nullopt. With a
            // set to 1 and b deleted, the changes are a with 1 and b with nullopt.
            changes.emplace(key, entry == _values.end() ? std::nullopt : std::optional(entry->second));
        }
        _changedKeys.clear();
        _writer->Write(std::move(changes));
        return Trouble() == KeyValueStore::SaveTrouble::None;
    }

    bool Flush() {
        // The result is dropped because the trouble is read afresh after the wait. Inside a batch
        // this only marks a save as due.
        Save();
        if (_writer) _writer->Flush();
        return Trouble() == KeyValueStore::SaveTrouble::None;
    }

    void Close() {
        // The destructor calls Close again, which then ends here.
        if (!_writer) return;
        Save();
        _writer->Finish();
        _writer.reset();
        _isClosed = true;
    }

    void BeginBatch() { ++_batchDepth; }
    void EndBatch() {
        // With two nested batches the depth goes from 2 to 1 without saving, then to 0, where a
        // remembered save runs. The depth is already 0 by then, or Save would put itself off
        // again.
        if (--_batchDepth == 0 && std::exchange(_isSaveDue, false)) Save();
    }

private:
    void Open(const KeyValueStore::WaitCallback& whileWaiting) {
        _writer.emplace(Folders::Data() / "store.db", whileWaiting);
        _values = _writer->Read();
        // Comes after the values are in place, since a listener of the log may read them.
        _writer->Report();
    }

    /// Between frames: logs what the writer met.
    void Tend() {
        if (_writer) _writer->Report();
    }

    // Empty before Open and again after Close; the values stay readable without it.
    std::optional<StoreWriter> _writer;
    bool _isOpened = false;
    StoredValues _values;
    // Keys only: one set to 5 and then to 7 before a save is written once, with 7.
    std::set<std::string> _changedKeys;
    int _batchDepth = 0;
    bool _isSaveDue = false;  // a save was asked for inside a batch
    bool _isClosed = false;   // its last save is made
};

template <class T>
std::optional<T> Find(std::string_view key) {
    const StoredValues& values = Store::Opened().Values();
    const auto entry = values.find(key);
    // Nothing is converted: an integer 3 asked for as a float counts as missing.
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
    // Keys gives a copy, so deleting does not disturb the loop.
    for (const std::string& key : Keys()) DeleteKey(key);
}

void Open(const WaitCallback& whileWaiting) { Store::Opened(whileWaiting); }

bool Save() { return Store::Opened().Save(); }

bool Flush() { return Store::Opened().Flush(); }

void Close() {
    if (Store* store = FindGlobal<Store>()) store->Close();
}

SaveTrouble Trouble() { return Store::Opened().Trouble(); }

Batch::Batch() { Store::Opened().BeginBatch(); }
Batch::~Batch() { Store::Opened().EndBatch(); }

}  // namespace KeyValueStore
}  // namespace engine
