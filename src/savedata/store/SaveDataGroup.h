/// One named set of typed values on one backend.
#pragma once

#include <deque>
#include <span>

#include "savedata/store/KeyList.h"

namespace TavrinEngine::SaveData {

/// Values, loads and saves are in SaveDataGroup.cpp, copies in SaveDataGroupCopy.cpp, and changes of backend in
/// SaveDataGroupSwitch.cpp.
class SaveDataGroup : public engine::Object {
public:
    using BackendParams = SaveData::BackendParams;
    using EValueType = SaveData::EValueType;

    static constexpr char S_LOG_TAG[] = "[SaveDataGroup] ";
    static constexpr char KEY_LIST_KEY[] = "SDGKLK";
    static constexpr char KEY_LIST_KEY_SEPARATOR = ';';
    static constexpr char KEY_LIST_TYPE_SEPARATOR = ':';

    /// Passes through the backends of the history first, so that data left in any of them migrates.
    SaveDataGroup(std::string groupId, const BackendParams& backendParams,
                  std::span<const BackendParams> backendHistory = {});
    SaveDataGroup(const SaveDataGroup&) = delete;

    const std::string& _pGroupId() const { return _groupId; }
    BackendParams _pBackendParams() const { return _backendParams; }
    /// True once the last outstanding change of backend has finished.
    bool _pHasLoaded() const { return _hasLoaded; }
    bool _pIsLoading() const { return _isLoading; }
    bool _pIsSaving() const { return _isSaving; }
    bool _pIsMigrating() const { return _isMigrating; }
    std::string ToString() const override { return "SaveDataGroup:" + _groupId; }
    std::string LOG_TAG() const { return "[SaveDataGroup(" + _groupId + ")] "; }
    std::string GetFullKey(const std::string& key, bool isPrefixKeys) const;

    bool HasKey(const std::string& key);
    // Getters do not look at the type that a key was written as.
    bool GetBool(const std::string& key, bool defaultValue);
    int32_t GetInt(const std::string& key, int32_t defaultValue);
    int64_t GetLong(const std::string& key, int64_t defaultValue);
    uint64_t GetULong(const std::string& key, uint64_t defaultValue);
    float GetFloat(const std::string& key, float defaultValue);
    double GetDouble(const std::string& key, double defaultValue);
    NullableText GetString(const std::string& key, const NullableText& defaultValue);
    engine::DateTime GetDateTime(const std::string& key, engine::DateTime defaultValue);
    void SetBool(const std::string& key, bool value);
    void SetInt(const std::string& key, int32_t value);
    void SetLong(const std::string& key, int64_t value);
    void SetULong(const std::string& key, uint64_t value);
    void SetFloat(const std::string& key, float value);
    void SetDouble(const std::string& key, double value);
    void SetString(const std::string& key, const NullableText& value);
    void SetDateTime(const std::string& key, engine::DateTime value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    int CountKeys();

    /// Without a backend a save fails and a load succeeds.
    void Save(DOnLoadSaveResult onResult = nullptr);
    void Load(DOnLoadSaveResult onResult = nullptr);

    /// Loads from the new backend, and moves the data there if that holds none of the group's keys. After a failed
    /// load the switch stays open until a later load or switch succeeds.
    void SetBackend(const BackendParams& backendParams);
    void OnDefaultBackendChanged();

    /// These copy the values of the group's own keys, log what they cannot copy, and delete nothing.
    void CopyTo(engine::Ref<ISaveDataBackend> copyToBackend, bool isPrefixKeysInCopyToBackend);
    void CopyFrom(engine::Ref<ISaveDataBackend> copyFromBackend, bool isPrefixKeysInCopyFromBackend);

    engine::Event<> _OnSave;
    engine::Event<bool> _OnSaveResult;
    /// Raised when all changes of backend have finished; the second only once.
    engine::Event<> _OnLoaded;
    engine::Event<> _OnNextLoaded;

private:
    /// A backend, and the list of the group's keys in it.
    struct Side {
        BackendParams params;
        std::shared_ptr<KeyList> keyList;
    };

    Side ReadingSide() const { return SideOf(_copyFromBackendParams, _copyFromKeyList); }
    Side WritingSide() const { return SideOf(_copyToBackendParams, nullptr); }
    Side SideOf(const BackendParams& copyParams, std::shared_ptr<KeyList> copyKeyList) const;
    template <class T, class Getter>
    T Read(const std::string& key, const T& defaultValue, Getter getter);
    template <class T, class Setter>
    void Write(const char* operation, const std::string& key, const T& value, EValueType valueType, Setter setter);
    void LoadBackend(DOnLoadSaveResult onResult);
    void InitKeyData();
    bool TryReadKeyList(KeyList& keyList, const BackendParams& params);
    void OnKeyListChanged();

    /// One line of "key|TYPE|value" for each entry.
    std::string Serialize();
    NullableText SerializeEntry(const std::string& key);
    NullableText GetValue(const std::string& key, const ValueTypeData& typeData);
    /// Gives the keys that it wrote.
    std::vector<std::string> Deserialize(const std::string& text);
    NullableText DeserializeEntry(const std::string& line);
    bool SetValue(const std::string& key, const std::string& valueText, const ValueTypeData& typeData);
    std::vector<std::string> CopyFrom(const Side& source);

    void SetBackendNow(BackendParams backendParams);
    void SetBackendLater(const BackendParams& backendParams);
    void SetBackendsLater(std::span<const BackendParams> backends);
    void CheckSetNextBackend();
    void OnSwitchLoaded(const Side& source);
    void CompleteSwitch();
    void MigrateFrom(const Side& source, DOnLoadSaveResult onResult);
    void CopyAndDelete(const Side& source, DOnLoadSaveResult onResult);
    void DeleteAllFromBackend(const std::vector<std::string>& keys, const BackendParams& params);
    void EndMigration(bool success, const DOnLoadSaveResult& onResult);
    void OnBeginLoadJobs();
    void OnEndLoadJobs();

    std::string _groupId;
    BackendParams _backendParams;
    std::deque<BackendParams> _backendParamsQueue;
    std::shared_ptr<KeyList> _keyList;
    JobCounter _loadJobs;
    BackendParams _copyFromBackendParams;
    BackendParams _copyToBackendParams;
    std::shared_ptr<KeyList> _copyFromKeyList;
    std::optional<Side> _stalledSource;  // where the data was before a switch whose load failed; holds a load job
    engine::ListenerId _accessListener = engine::ListenerId::None;
    bool _isLoading = false;
    bool _isSaving = false;
    bool _hasLoaded = false;
    bool _isMigrating = false;
};

}  // namespace TavrinEngine::SaveData
