/// The front of the save-data store: the global group, the named groups, saving, loading and the lock.
#pragma once

#include "savedata/store/SaveDataGroup.h"

class TavrinDebugMenu;

namespace TavrinEngine::SaveData {

/// No group means the global group. While an accessor holds the lock, changes are logged and refused; reads never are.
class SaveDataFacade {
public:
    using Group = engine::Ref<SaveDataGroup>;
    using DOnCreate = std::function<void(Group)>;
    /// Compared by identity.
    using Accessor = engine::Ref<engine::Object>;

    static constexpr char LOG_TAG[] = "[SaveDataFacade] ";
    static constexpr char GLOBAL_GROUP_ID[] = "global";

    /// Makes the default backend and the global group. Any earlier use of the store does so too.
    static void InitOnLoad();
    /// Loads the whole store, just before the first scene.
    static void RuntimeInitOnLoad();
    /// Saves the whole store; the application connects it to its closing event.
    static void OnAppClose();

    static engine::Ref<ISaveDataBackend> _pDefaultBackend();
    static void SetDefaultBackend(engine::Ref<ISaveDataBackend> backend);
    static void SetGlobalBackend(const BackendParams& backendParams);
    static engine::Ref<TavrinDebugMenu> _pDebugMenu();
    static void _pDebugMenu(engine::Ref<TavrinDebugMenu> menu);

    static bool HasKey(const std::string& key, Group group = nullptr);
    static bool GetBool(const std::string& key, bool defaultValue, Group group = nullptr);
    static int32_t GetInt(const std::string& key, int32_t defaultValue, Group group = nullptr);
    static int64_t GetLong(const std::string& key, int64_t defaultValue, Group group = nullptr);
    static uint64_t GetULong(const std::string& key, uint64_t defaultValue, Group group = nullptr);
    static float GetFloat(const std::string& key, float defaultValue, Group group = nullptr);
    static double GetDouble(const std::string& key, double defaultValue, Group group = nullptr);
    static NullableText GetString(const std::string& key, const NullableText& defaultValue, Group group = nullptr);
    static engine::DateTime GetDateTime(const std::string& key, engine::DateTime defaultValue, Group group = nullptr);
    static void SetBool(const std::string& key, bool value, Group group = nullptr);
    static void SetInt(const std::string& key, int32_t value, Group group = nullptr);
    static void SetLong(const std::string& key, int64_t value, Group group = nullptr);
    static void SetULong(const std::string& key, uint64_t value, Group group = nullptr);
    static void SetFloat(const std::string& key, float value, Group group = nullptr);
    static void SetDouble(const std::string& key, double value, Group group = nullptr);
    static void SetString(const std::string& key, const NullableText& value, Group group = nullptr);
    static void SetDateTime(const std::string& key, engine::DateTime value, Group group = nullptr);
    static void DeleteKey(const std::string& key, Group group = nullptr);

    // For these four, no group means every group.
    static void DeleteAll(Group group = nullptr);
    static void DeleteAll(Accessor accessor, Group group);
    static int CountKeys(Group group = nullptr);
    static void CopyTo(engine::Ref<ISaveDataBackend> backend, bool isPrefixKeysInCopyToBackend, Group group = nullptr);

    /// These report true when every group has succeeded.
    static void Save(DOnLoadSaveResult onResult = nullptr);
    static void Load(DOnLoadSaveResult onResult = nullptr);
    static void Load(Accessor accessor, DOnLoadSaveResult onResult);
    static bool _pHasLoaded();
    /// Raised before any group is saved: the moment to write pending values.
    static engine::Event<>& _pOnSave();
    static engine::Event<>& _pOnLoaded();
    static void TriggerOnLoadedEvent();

    static Group FindSaveDataGroup(const std::string& id);
    static Group CreateSaveDataGroup(const std::string& id,
                                     const BackendParams& backendParams = BackendParams::DEFAULT_GROUP,
                                     std::span<const BackendParams> backendHistory = {});
    static Group FindOrCreateSaveDataGroup(const std::string& id, const DOnCreate& onCreate = nullptr);
    /// A group that exists is switched to the params.
    static Group FindOrCreateSaveDataGroup(const std::string& id, const BackendParams& backendParams,
                                           std::span<const BackendParams> backendHistory = {},
                                           const DOnCreate& onCreate = nullptr);
    /// Deletes its values too. False when the lock refuses.
    static bool DeleteSaveDataGroup(const std::string& id);

    static bool _pIsLocked();
    static bool RequestExclusiveAccess(Accessor accessor);
    static bool ReleaseExclusiveAccess(Accessor accessor);
};

}  // namespace TavrinEngine::SaveData
