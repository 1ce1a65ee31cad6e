/*
 * Keeps a group's keys in a vector, which gives the order, and in a map, which gives the lookup;
 * both point at the same entries. Adding and removing are bracketed by BeginChange and EndChange,
 * so the handler runs with the two in step. A lookup goes to the map and then to the backend, so a
 * mere find can grow the list. Serialize and Deserialize turn the list into text and back, and
 * Validate drops what the backend lacks.
 */
#include "savedata/store/KeyList.h"

#include "engine/base/Log.h"
#include "savedata/store/SaveDataGroup.h"
#include "savedata/text/SimpleDataSerializer.h"

using namespace engine;

namespace TavrinEngine::SaveData {

namespace {

SimpleDataSerializer KeyListSerializer() {
    return {SaveDataGroup::KEY_LIST_KEY_SEPARATOR, SaveDataGroup::KEY_LIST_TYPE_SEPARATOR, "null"};
}

}  // namespace

KeyList::KeyList(const SaveDataGroup& group, std::function<void()> onChanged)
    : _group(group), _keyListChanges(std::move(onChanged)) {}

// The entries are the same objects, so a type set through one list shows in the other, while
// adding or removing affects one list alone.
KeyList::KeyList(const SaveDataGroup& group, const KeyList& other, std::function<void()> onChanged)
    : _group(group),
      _keyDataList(other._keyDataList),
      _keyDataDict(other._keyDataDict),
      _keyListChanges(std::move(onChanged)) {}

KeyList::Entry KeyList::FindKeyData(const std::string& key, const BackendParams& params) {
    if (const auto found = _keyDataDict.find(key); found != _keyDataDict.end()) return found->second;
    const Ref<ISaveDataBackend> backend = params._pBackend();
    if (!backend || !backend->HasKey(_group.GetFullKey(key, params._pIsPrefixKeys()))) return nullptr;
    return Add(key, EValueType::UNKNOWN, params);
}

// A key held as INT and then ensured as BOOL is logged and gets a new entry at the end of the
// list; whoever holds the old entry still sees INT.
KeyList::Entry KeyList::EnsureKeyData(const std::string& key, EValueType valueType, const BackendParams& params) {
    if (const Entry entry = FindKeyData(key, params)) {
        if (entry->_valueType == EValueType::UNKNOWN) entry->_valueType = valueType;
        if (entry->_valueType == valueType) return entry;
        Log::Error(_group.LOG_TAG() + "EnsureKeyData: Value type mismatch for key: " + key + "(" +
                   EnumName(entry->_valueType) + " != " + EnumName(valueType) + ")");
        // One change: between two, the handler would add the list's own key a second time.
        BeginChange();
        RemoveKeyData(key);
        const Entry retyped = Add(key, valueType, params);
        EndChange();
        return retyped;
    }
    return Add(key, valueType, params);
}

// The key must not be in the list yet, or the vector would hold it twice; both callers look first.
// The handler may append to the list in EndChange, so the new entry need not be the last.
KeyList::Entry KeyList::Add(const std::string& key, EValueType valueType, const BackendParams& params) {
    const auto entry = std::make_shared<KeyData>(key, _group.GetFullKey(key, params._pIsPrefixKeys()), valueType);
    BeginChange();
    _keyDataList.push_back(entry);
    _keyDataDict[key] = entry;
    EndChange();
    return entry;
}

void KeyList::RemoveKeyData(const std::string& key) {
    // A key that is not found gives the index Count(), which the other overload ignores.
    RemoveKeyData(static_cast<int>(std::ranges::find(_keyDataList, key, &KeyData::_key) - _keyDataList.begin()));
}

void KeyList::RemoveKeyData(int index) {
    if (index < 0 || index >= Count()) return;
    BeginChange();
    // The map goes first, because the key is read from the vector's entry.
    _keyDataDict.erase(_keyDataList[index]->_key);
    _keyDataList.erase(_keyDataList.begin() + index);
    EndChange();
}

void KeyList::RemoveAllKeyData() {
    if (_keyDataList.empty()) return;
    BeginChange();
    _keyDataList.clear();
    _keyDataDict.clear();
    EndChange();
}

int KeyList::GetKeyCount(const BackendParams& params) {
    // The lookup must come before Count(), since it may adopt the list's own key. With 2 entries
    // and that key known to the backend alone, the count becomes 3 and the result is 2.
    const bool hasOwnKey = FindKeyData(SaveDataGroup::KEY_LIST_KEY, params) != nullptr;
    return Count() - (hasOwnKey ? 1 : 0);
}

std::string KeyList::Serialize() const {
    const auto getKey = [&](int index) { return _keyDataList[index]->_key; };
    const auto getTypeId = [&](int index) -> NullableText {
        const EValueType valueType = _keyDataList[index]->_valueType;
        if (const ValueTypeData* data = GetValueTypeData(valueType)) return std::string(data->_serializedTypeId);
        Log::Error(_group.LOG_TAG() +
                   "SerializeKeyList: Failed to find value type data for value type: " + EnumName(valueType));
        return std::nullopt;
    };
    return KeyListSerializer().SerializePairs(Count(), getKey, getTypeId);
}

void KeyList::Deserialize(const std::string& text, const BackendParams& params) {
    if (text.empty()) return;
    // One change for the whole text, so the handler does not write back a half-read list.
    BeginChange();
    KeyListSerializer().DeserializePairs(text, nullptr, [&](int, const std::string& key, const NullableText& typeId) {
        if (const ValueTypeData* data = GetValueTypeData(typeId.value_or(""))) {
            EnsureKeyData(key, data->_valueType, params);
        } else {
            Log::Error(_group.LOG_TAG() +
                       "DeserializeKeyList: Failed to find value type data for deserialized value type: " +
                       typeId.value_or(""));
        }
    });
    EndChange();
}

void KeyList::Validate(const BackendParams& params) {
    const Ref<ISaveDataBackend> backend = params._pBackend();
    if (!backend) return;
    // Collected first, because removing inside the walk would invalidate its iterators.
    std::vector<std::string> missing;
    for (const Entry& entry : _keyDataList) {
        if (!backend->HasKey(_group.GetFullKey(entry->_key, params._pIsPrefixKeys()))) missing.push_back(entry->_key);
    }
    if (missing.empty()) return;
    BeginChange();
    for (const std::string& key : missing) RemoveKeyData(key);
    EndChange();
}

}  // namespace TavrinEngine::SaveData
