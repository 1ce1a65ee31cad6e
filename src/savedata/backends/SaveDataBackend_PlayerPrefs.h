/// The default backend: the engine's key-value store.
#pragma once

#include "savedata/backends/ISaveDataBackend.h"

namespace TavrinEngine::SaveData {

// It has no fields: every instance works on the same store, so two of them see each other's
// values, and only the prefixes in the keys keep groups apart.
class SaveDataBackend_PlayerPrefs : public ISaveDataBackend {
public:
    std::string _pSaveDataBackendId() const override { return "PlayerPrefs"; }
    // Tied to the throw in _pOnAccessibleStateChanged: if access could ever change, both would
    // have to change together.
    bool _pIsAccessible() const override { return true; }
    engine::Event<>& _pOnAccessibleStateChanged() override;

    bool HasKey(const std::string& key) override;
    bool GetBool(const std::string& key, bool defaultValue) override;
    int32_t GetInt(const std::string& key, int32_t defaultValue) override;
    int64_t GetLong(const std::string& key, int64_t defaultValue) override;
    uint64_t GetULong(const std::string& key, uint64_t defaultValue) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    double GetDouble(const std::string& key, double defaultValue) override;
    // A null defaultValue is allowed, so a null answer may mean a missing key as well as a stored
    // null; HasKey tells them apart.
    NullableText GetString(const std::string& key, const NullableText& defaultValue) override;
    void SetBool(const std::string& key, bool value) override;
    void SetInt(const std::string& key, int32_t value) override;
    void SetLong(const std::string& key, int64_t value) override;
    void SetULong(const std::string& key, uint64_t value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetDouble(const std::string& key, double value) override;
    void SetString(const std::string& key, const NullableText& value) override;
    void DeleteKey(const std::string& key) override;

    // Like Save, this calls back before it returns, and onResult may be empty.
    void Load(DOnLoadSaveResult onResult) override;
    /// Reports false when the store could not be written.
    void Save(DOnLoadSaveResult onResult) override;
};

}  // namespace TavrinEngine::SaveData
