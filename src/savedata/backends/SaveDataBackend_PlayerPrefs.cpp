/*
 * Passes values through static calls to the engine's key-value store, so the object buffers
 * nothing and has no state of its own. Ints and floats go to KeyValueStore directly, and the other
 * value types go through PlayerPrefsUtils. The getter and setter of a type must keep using the
 * same route, or a value may not be read back as it was written.
 */
#include "savedata/backends/SaveDataBackend_PlayerPrefs.h"

#include <stdexcept>

#include "savedata/prefs/PlayerPrefsUtils.h"

using namespace engine;

namespace TavrinEngine::SaveData {

using Backend = SaveDataBackend_PlayerPrefs;

// Access never changes here, so there is nothing to listen for. Code that handles backends in
// general must be ready for this throw before it subscribes.
Event<>& Backend::_pOnAccessibleStateChanged() { throw std::logic_error("PlayerPrefs is always accessible"); }

bool Backend::HasKey(const std::string& key) { return KeyValueStore::HasKey(key); }

bool Backend::GetBool(const std::string& key, bool defaultValue) {
    return PlayerPrefsUtils::GetBool(key, defaultValue);
}

int32_t Backend::GetInt(const std::string& key, int32_t defaultValue) {
    return KeyValueStore::GetInt(key, defaultValue);
}

int64_t Backend::GetLong(const std::string& key, int64_t defaultValue) {
    return PlayerPrefsUtils::GetLong(key, defaultValue);
}

uint64_t Backend::GetULong(const std::string& key, uint64_t defaultValue) {
    return PlayerPrefsUtils::GetULong(key, defaultValue);
}

float Backend::GetFloat(const std::string& key, float defaultValue) {
    return KeyValueStore::GetFloat(key, defaultValue);
}

double Backend::GetDouble(const std::string& key, double defaultValue) {
    return PlayerPrefsUtils::GetDouble(key, defaultValue);
}

NullableText Backend::GetString(const std::string& key, const NullableText& defaultValue) {
    return PlayerPrefsUtils::GetNullableText(key, defaultValue);
}

void Backend::SetBool(const std::string& key, bool value) { PlayerPrefsUtils::SetBool(key, value); }
void Backend::SetInt(const std::string& key, int32_t value) { KeyValueStore::SetInt(key, value); }
void Backend::SetLong(const std::string& key, int64_t value) { PlayerPrefsUtils::SetLong(key, value); }
void Backend::SetULong(const std::string& key, uint64_t value) { PlayerPrefsUtils::SetULong(key, value); }
void Backend::SetFloat(const std::string& key, float value) { KeyValueStore::SetFloat(key, value); }
void Backend::SetDouble(const std::string& key, double value) { PlayerPrefsUtils::SetDouble(key, value); }
void Backend::SetString(const std::string& key, const NullableText& value) {
    PlayerPrefsUtils::SetNullableText(key, value);
}

void Backend::DeleteKey(const std::string& key) { KeyValueStore::DeleteKey(key); }

// Values can be read without a load, so success is reported at once, before this returns.
void Backend::Load(DOnLoadSaveResult onResult) { ReportResult(onResult, true); }

// The setters have already handed their values to the store; this asks it to write them. The
// callback runs before Save returns.
void Backend::Save(DOnLoadSaveResult onResult) { ReportResult(onResult, KeyValueStore::Save()); }

}  // namespace TavrinEngine::SaveData
