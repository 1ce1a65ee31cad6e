/// The keys of a save-data group with their types, which a backend cannot list by itself.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/events/JobCounter.h"
#include "savedata/store/BackendParams.h"
#include "savedata/store/ValueTypeData.h"

namespace TavrinEngine::SaveData {

class SaveDataGroup;

struct KeyData {
    std::string _key;
    std::string _fullKey;  // as it was handed to the backend when the entry was made
    EValueType _valueType = EValueType::UNKNOWN;
};

/// The change handler writes the list through the group, which adds to the list. So entries are handed out shared,
/// and a walk that reads or writes values goes by index.
class KeyList {
public:
    using Entry = std::shared_ptr<KeyData>;

    KeyList(const SaveDataGroup& group, std::function<void()> onChanged);
    /// Shares the other's entries.
    KeyList(const SaveDataGroup& group, const KeyList& other, std::function<void()> onChanged);

    int Count() const { return static_cast<int>(_keyDataList.size()); }
    Entry operator[](int index) const { return _keyDataList.at(index); }
    auto begin() const { return _keyDataList.begin(); }
    auto end() const { return _keyDataList.end(); }

    /// The handler runs when the outermost change ends.
    void BeginChange() { _keyListChanges.BeginJob(); }
    void EndChange() { _keyListChanges.EndJob(); }

    /// Adopts a key that only the backend knows.
    Entry FindKeyData(const std::string& key, const BackendParams& params);
    Entry EnsureKeyData(const std::string& key, EValueType valueType, const BackendParams& params);
    void RemoveKeyData(const std::string& key);
    void RemoveKeyData(int index);
    void RemoveAllKeyData();
    /// Without the list's own key.
    int GetKeyCount(const BackendParams& params);

    /// As "gsge:BOOL;SDGKLK:STRING".
    std::string Serialize() const;
    void Deserialize(const std::string& text, const BackendParams& params);
    /// Drops the entries whose values the backend lacks.
    void Validate(const BackendParams& params);

private:
    Entry Add(const std::string& key, EValueType valueType, const BackendParams& params);

    const SaveDataGroup& _group;
    std::vector<Entry> _keyDataList;
    std::map<std::string, Entry> _keyDataDict;
    JobCounter _keyListChanges;
};

}  // namespace TavrinEngine::SaveData
