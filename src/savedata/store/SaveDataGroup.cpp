/*
 * Reads and writes the typed values of one group through its backend, while a KeyList beside it
 * records the keys and their types. Read and Write pick a side, which pairs backend params with a
 * key list, and then call the backend under the full key. A change to the list comes back through
 * OnKeyListChanged, which stores the list as text under KEY_LIST_KEY like a value. Load rebuilds
 * the list from that text once the backend has answered.
 */
#include "savedata/store/SaveDataGroup.h"

#include "engine/base/Log.h"

using namespace engine;

namespace TavrinEngine::SaveData {

SaveDataGroup::SaveDataGroup(std::string groupId, const BackendParams& backendParams,
                             std::span<const BackendParams> backendHistory)
    : _groupId(std::move(groupId)), _loadJobs([this] { OnBeginLoadJobs(); }, [this] { OnEndLoadJobs(); }) {
    // Comes first, because the key list must exist before a value access uses it.
    InitKeyData();
    if (backendHistory.empty()) {
        SetBackendNow(backendParams);
    } else {
        SetBackendsLater(backendHistory);
        SetBackendLater(backendParams);
        CheckSetNextBackend();
    }
}

// In a group named shop, the key gold becomes shop_gold with the flag and stays gold without it.
std::string SaveDataGroup::GetFullKey(const std::string& key, bool isPrefixKeys) const {
    return isPrefixKeys ? _groupId + "_" + key : key;
}

// Without a backend in copyParams the group's own side is used and copyKeyList is ignored. With
// one, a null copyKeyList stands for the group's list.
SaveDataGroup::Side SaveDataGroup::SideOf(const BackendParams& copyParams, std::shared_ptr<KeyList> copyKeyList) const {
    if (copyParams._pBackend()) return {copyParams, copyKeyList ? copyKeyList : _keyList};
    return {_backendParams, _keyList};
}

// The getter may be a member of the backend or a function that takes the backend first, since
// std::invoke accepts both. The recorded type is not compared, and the lookup may adopt the key
// into the list.
template <class T, class Getter>
T SaveDataGroup::Read(const std::string& key, const T& defaultValue, Getter getter) {
    const Side side = ReadingSide();
    const Ref<ISaveDataBackend> backend = side.params._pBackend();
    if (!backend || !side.keyList->FindKeyData(key, side.params)) return defaultValue;
    return std::invoke(getter, *backend, GetFullKey(key, side.params._pIsPrefixKeys()), defaultValue);
}

template <class T, class Setter>
void SaveDataGroup::Write(const char* operation, const std::string& key, const T& value, EValueType valueType,
                          Setter setter) {
    const Side side = WritingSide();
    const Ref<ISaveDataBackend> backend = side.params._pBackend();
    if (!backend) return Log::Error(LOG_TAG() + operation + "( " + key + " ): No backend");
    // Done before the value is stored, so a new key enters the list with its type. Afterwards
    // FindKeyData would find the key in the backend, adopt it as UNKNOWN and have the list written
    // out like that.
    side.keyList->EnsureKeyData(key, valueType, side.params);
    std::invoke(setter, *backend, GetFullKey(key, side.params._pIsPrefixKeys()), value);
}

bool SaveDataGroup::HasKey(const std::string& key) { return _keyList->FindKeyData(key, _backendParams) != nullptr; }

bool SaveDataGroup::GetBool(const std::string& key, bool defaultValue) {
    return Read(key, defaultValue, &ISaveDataBackend::GetBool);
}

int32_t SaveDataGroup::GetInt(const std::string& key, int32_t defaultValue) {
    return Read(key, defaultValue, &ISaveDataBackend::GetInt);
}

int64_t SaveDataGroup::GetLong(const std::string& key, int64_t defaultValue) {
    return Read(key, defaultValue, &ISaveDataBackend::GetLong);
}

uint64_t SaveDataGroup::GetULong(const std::string& key, uint64_t defaultValue) {
    return Read(key, defaultValue, &ISaveDataBackend::GetULong);
}

float SaveDataGroup::GetFloat(const std::string& key, float defaultValue) {
    return Read(key, defaultValue, &ISaveDataBackend::GetFloat);
}

double SaveDataGroup::GetDouble(const std::string& key, double defaultValue) {
    return Read(key, defaultValue, &ISaveDataBackend::GetDouble);
}

NullableText SaveDataGroup::GetString(const std::string& key, const NullableText& defaultValue) {
    return Read(key, defaultValue, &ISaveDataBackend::GetString);
}

DateTime SaveDataGroup::GetDateTime(const std::string& key, DateTime defaultValue) {
    return Read(key, defaultValue, SaveDataBackendExtensions::GetDateTime);
}

void SaveDataGroup::SetBool(const std::string& key, bool value) {
    Write("SetBool", key, value, EValueType::BOOL, &ISaveDataBackend::SetBool);
}

void SaveDataGroup::SetInt(const std::string& key, int32_t value) {
    Write("SetInt", key, value, EValueType::INT, &ISaveDataBackend::SetInt);
}

void SaveDataGroup::SetLong(const std::string& key, int64_t value) {
    Write("SetLong", key, value, EValueType::LONG, &ISaveDataBackend::SetLong);
}

void SaveDataGroup::SetULong(const std::string& key, uint64_t value) {
    Write("SetULong", key, value, EValueType::ULONG, &ISaveDataBackend::SetULong);
}

void SaveDataGroup::SetFloat(const std::string& key, float value) {
    Write("SetFloat", key, value, EValueType::FLOAT, &ISaveDataBackend::SetFloat);
}

void SaveDataGroup::SetDouble(const std::string& key, double value) {
    Write("SetDouble", key, value, EValueType::DOUBLE, &ISaveDataBackend::SetDouble);
}

void SaveDataGroup::SetString(const std::string& key, const NullableText& value) {
    Write("SetString", key, value, EValueType::STRING, &ISaveDataBackend::SetString);
}

void SaveDataGroup::SetDateTime(const std::string& key, DateTime value) {
    Write("SetDateTime", key, value, EValueType::DATE_TIME, SaveDataBackendExtensions::SetDateTime);
}

void SaveDataGroup::DeleteKey(const std::string& key) {
    const Ref<ISaveDataBackend> backend = _backendParams._pBackend();
    if (!backend) return;
    if (const KeyList::Entry entry = _keyList->FindKeyData(key, _backendParams)) {
        // The value goes first, for while the backend has it FindKeyData would adopt the key
        // again.
        backend->DeleteKey(entry->_fullKey);
        _keyList->RemoveKeyData(key);
    }
}

void SaveDataGroup::DeleteAll() {
    if (const Ref<ISaveDataBackend> backend = _backendParams._pBackend()) {
        for (const KeyList::Entry& entry : *_keyList) {
            backend->DeleteKey(GetFullKey(entry->_key, _backendParams._pIsPrefixKeys()));
        }
    }
    // The walk covers the list's own key too, if it is recorded. OnKeyListChanged does not write
    // an empty text, so that key does not come back.
    _keyList->RemoveAllKeyData();
}

int SaveDataGroup::CountKeys() { return _keyList->GetKeyCount(_backendParams); }

void SaveDataGroup::Save(DOnLoadSaveResult onResult) {
    // self turns null if the group is gone before the answer. It is tested again after
    // ReportResult, because the caller's callback may end the group.
    const auto finish = [self = Ref(this), onResult](bool success) {
        if (self) self->_isSaving = false;
        ReportResult(onResult, success);
        if (self) self->_OnSaveResult(success);
    };
    const Ref<ISaveDataBackend> backend = _backendParams._pBackend();
    if (!backend) return finish(false);
    _OnSave();
    // Set before the call, since a backend that answers at once clears it inside Save.
    _isSaving = true;
    backend->Save(finish);
}

void SaveDataGroup::Load(DOnLoadSaveResult onResult) {
    LoadBackend([self = Ref(this), onResult](bool success) {
        if (self && success && self->_stalledSource) self->OnSwitchLoaded(*std::exchange(self->_stalledSource, {}));
        if (self) self->CheckSetNextBackend();
        ReportResult(onResult, success);
    });
}

// Having no backend counts as a successful load, and a failed load leaves the key list as it was.
// onResult is called directly, so it must not be empty.
void SaveDataGroup::LoadBackend(DOnLoadSaveResult onResult) {
    const auto finish = [self = Ref(this), onResult](bool success) {
        if (self) {
            self->_isLoading = false;
            if (success) {
                self->InitKeyData();
            } else {
                Log::Error(self->LOG_TAG() + "Load.OnResult: False");
            }
        }
        onResult(success);
    };
    const Ref<ISaveDataBackend> backend = _backendParams._pBackend();
    if (!backend) return finish(true);
    _isLoading = true;
    backend->Load(finish);
}

void SaveDataGroup::InitKeyData() {
    _keyList = std::make_shared<KeyList>(*this, [this] { OnKeyListChanged(); });
    // The list must already be in _keyList here, because reading it ends in OnKeyListChanged,
    // which uses that field. Without stored text it starts empty and fills as keys are found in
    // the backend.
    if (_backendParams._pBackend()) TryReadKeyList(*_keyList, _backendParams);
}

bool SaveDataGroup::TryReadKeyList(KeyList& keyList, const BackendParams& params) {
    const std::string fullKey = GetFullKey(KEY_LIST_KEY, params._pIsPrefixKeys());
    const std::string text = params._pBackend()->GetString(fullKey, std::nullopt).value_or("");
    if (text.empty()) return false;
    // One outer change around both steps, so the handler runs after Validate and does not store
    // entries that lack a value.
    keyList.BeginChange();
    keyList.Deserialize(text, params);
    keyList.Validate(params);
    keyList.EndChange();
    return true;
}

void SaveDataGroup::OnKeyListChanged() {
    const std::string text = _keyList->Serialize();
    // SetString records KEY_LIST_KEY itself, and that is a further change which leads back here.
    // It ends once the key is in the list, since EnsureKeyData then returns the entry without a
    // change.
    if (!text.empty()) SetString(KEY_LIST_KEY, text);
}

}  // namespace TavrinEngine::SaveData
