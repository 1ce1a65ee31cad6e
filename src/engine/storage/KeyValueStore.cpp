#include "engine/storage/KeyValueStore.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/storage/Folders.h"
#include "engine/storage/StoreFile.h"

namespace engine {
namespace {

class Store {
public:
    ~Store() { Save(); }

    /// Opening is apart from construction because it may log, and a listener of the log may use the store.
    static Store& Opened() {
        Store& store = Global<Store>();
        if (store._path.empty()) store.Open();
        return store;
    }

    const StoredValues& Values() const { return _values; }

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
        if (_changedKeys.empty()) return true;
        if (!_file) return false;
        try {
            _file->Write(_values, _changedKeys);
        } catch (const StoreError& error) {
            if (!std::exchange(_isFailing, true)) ReportFailure(error);
            return false;
        }
        _changedKeys.clear();
        _isFailing = false;
        return true;
    }

private:
    void Open() {
        _path = Folders::Data() / "store.db";
        try {
            LoadOrStartFresh();
        } catch (const StoreError& error) {
            // Without a file nothing is written, so progress that could not be read is not overwritten either.
            ReportFailure(error);
        }
    }

    void LoadOrStartFresh() {
        try {
            Load();
        } catch (const StoreError& error) {
            std::error_code ignored;
            if (!error.isDamage || !std::filesystem::exists(_path, ignored)) throw;
            const std::filesystem::path aside = StoreFile::SetAside(_path);
            Load();
            Log::Warning(fmt::format("The saved game could not be read ({}). It is kept as {}; starting afresh.",
                                     error.what(), aside.string()));
        }
    }

    void Load() {
        StoreFile file(_path);
        _values = file.Read();
        _file = std::move(file);
    }

    void ReportFailure(const StoreError& error) const {
        Log::Error(fmt::format("Cannot save to {}: {}", _path.string(), error.what()));
    }

    std::filesystem::path _path;
    std::optional<StoreFile> _file;
    StoredValues _values;
    std::set<std::string> _changedKeys;
    bool _isFailing = false;  // a run of failures is logged once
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

bool Save() { return Store::Opened().Save(); }

}  // namespace KeyValueStore
}  // namespace engine
