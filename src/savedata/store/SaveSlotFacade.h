/// Numbered save slots, each a group of the store, with reads and writes routed to the current one.
#pragma once

#include "savedata/store/SaveDataGroup.h"

namespace TavrinEngine::SaveData {

/// Only the current slot's group has a backend. With no current slot, reads give defaults and writes do nothing.
class SaveSlotFacade {
public:
    static constexpr char LOG_TAG[] = "[SaveSlotFacade] ";

    /// For slot groups created from now on.
    static void SetBackendHistory(std::span<const BackendParams> backendHistory);
    static void SetBackend(const BackendParams& backendParams);

    /// Negative for none.
    static int _pCurrentSlot();
    static void SetCurrentSlot(int newSlotIdx, bool forceChanged = false);
    static bool _pHasCurrentSlotLoaded();
    static bool _pIsCurrentSlotLoading();
    static bool _pIsCurrentSlotSaving();
    static bool HasSlotData(int slotIdx);
    /// Loads the slot if need be. Its number is forgotten once its values are gone.
    static void DeleteSlotData(int slotIdx);

    static bool HasKey(const std::string& key);
    static bool GetBool(const std::string& key, bool defaultValue);
    static int32_t GetInt(const std::string& key, int32_t defaultValue);
    static int64_t GetLong(const std::string& key, int64_t defaultValue);
    static uint64_t GetULong(const std::string& key, uint64_t defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);
    static double GetDouble(const std::string& key, double defaultValue);
    static NullableText GetString(const std::string& key, const NullableText& defaultValue);
    static engine::DateTime GetDateTime(const std::string& key, engine::DateTime defaultValue);
    static void SetBool(const std::string& key, bool value);
    static void SetInt(const std::string& key, int32_t value);
    static void SetLong(const std::string& key, int64_t value);
    static void SetULong(const std::string& key, uint64_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetDouble(const std::string& key, double value);
    static void SetString(const std::string& key, const NullableText& value);
    static void SetDateTime(const std::string& key, engine::DateTime value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void SaveCurrentSlot(DOnLoadSaveResult onResult = nullptr);

    static engine::Event<>& _OnSaveCurrentSlot();
    static engine::Event<bool>& _OnSaveCurrentSlotResult();
    static engine::Event<>& _OnCurrentSlotLoaded();
};

}  // namespace TavrinEngine::SaveData
