/// The base of a backend that keeps each user's values as one text on a remote service.
#pragma once

#include "savedata/backends/IReadOnlySignInService.h"
#include "savedata/backends/SaveDataBuffer.h"
#include "savedata/prefs/PlayerPrefsValue.h"

namespace TavrinEngine::SaveData {

/// Gets and sets work in memory. Loads and saves go to the service one at a time, and wait while nobody is signed in.
/// A change of user empties the values and the local copy, and fails a save that is still waiting.
class SaveDataBackend_RemoteSaveSerializedBase : public ISaveDataBackend, private SaveDataBuffer::ILoadSaveHandler {
public:
    enum class ELoadSaveResult { FAIL, SUCCESS_LOCAL, SUCCESS_REMOTE };
    enum class ELoadSaveOp { NONE, LOAD, SAVE };
    using DOnRemoteSaveImplResult = std::function<void(bool success)>;
    using DOnRemoteLoadImplResult = std::function<void(bool success, const NullableText& serializedData)>;

    /// Names the user for backends without a sign-in service. The application connects it to the tracking user id.
    static void SetDefaultUserIdSource(std::function<NullableText()> source);

    SaveDataBackend_RemoteSaveSerializedBase(const SaveDataBackend_RemoteSaveSerializedBase&) = delete;

    std::string _pSaveDataBackendId() const override { return _saveDataBackendId; }
    bool _pIsAccessible() const override { return !_signInService || _signInService->_pIsSignedIn(); }
    engine::Event<>& _pOnAccessibleStateChanged() override;

    bool HasKey(const std::string& key) override { return Buffer().HasKey(key); }
    bool GetBool(const std::string& key, bool defaultValue) override { return Buffer().GetBool(key, defaultValue); }
    int32_t GetInt(const std::string& key, int32_t defaultValue) override { return Buffer().GetInt(key, defaultValue); }
    int64_t GetLong(const std::string& key, int64_t defaultValue) override {
        return Buffer().GetLong(key, defaultValue);
    }
    uint64_t GetULong(const std::string& key, uint64_t defaultValue) override {
        return Buffer().GetULong(key, defaultValue);
    }
    float GetFloat(const std::string& key, float defaultValue) override { return Buffer().GetFloat(key, defaultValue); }
    double GetDouble(const std::string& key, double defaultValue) override {
        return Buffer().GetDouble(key, defaultValue);
    }
    NullableText GetString(const std::string& key, const NullableText& defaultValue) override {
        return Buffer().GetString(key, defaultValue);
    }
    void SetBool(const std::string& key, bool value) override { Buffer().SetBool(key, value); }
    void SetInt(const std::string& key, int32_t value) override { Buffer().SetInt(key, value); }
    void SetLong(const std::string& key, int64_t value) override { Buffer().SetLong(key, value); }
    void SetULong(const std::string& key, uint64_t value) override { Buffer().SetULong(key, value); }
    void SetFloat(const std::string& key, float value) override { Buffer().SetFloat(key, value); }
    void SetDouble(const std::string& key, double value) override { Buffer().SetDouble(key, value); }
    void SetString(const std::string& key, const NullableText& value) override { Buffer().SetString(key, value); }
    void DeleteKey(const std::string& key) override { Buffer().DeleteKey(key); }
    void Load(DOnLoadSaveResult onResult) override { Buffer().Load(onResult); }
    void Save(DOnLoadSaveResult onResult) override { Buffer().Save(onResult); }

protected:
    SaveDataBackend_RemoteSaveSerializedBase(std::string saveDataBackendId,
                                             engine::Ref<IReadOnlySignInService> signInService, bool doLocalCaching);

    /// Each calls back exactly once, at once or later. A load succeeds with no text when the service holds nothing.
    virtual void RemoteSaveImpl(const std::string& serializedData, DOnRemoteSaveImplResult onResult) = 0;
    virtual void RemoteLoadImpl(DOnRemoteLoadImplResult onResult) = 0;
    /// The user has changed.
    virtual void OnClearCache() {}

    engine::Ref<IReadOnlySignInService> _pSignInService() const { return _signInService; }
    NullableText _pCurrentUserId();

private:
    void Load(SaveDataBuffer& buffer, DOnLoadSaveResult onResult) override;
    void Save(SaveDataBuffer& buffer, DOnLoadSaveResult onResult) override;

    /// After the user check.
    SaveDataBuffer& Buffer();
    void CheckUser();
    NullableText ReadLocalCache() const;
    void WriteLocalCache(const std::string& text);
    ELoadSaveResult ApplyLoaded(bool success, const NullableText& text, const NullableText& localText);

    void StartQueued();
    void OnRemoteSaved(bool success);
    void OnRemoteLoaded(bool success, const NullableText& text, const NullableText& localText, int userChangesAtStart);

    std::string _saveDataBackendId;
    engine::Ref<IReadOnlySignInService> _signInService;
    NullableText _currUserId;
    bool _hasSeenUser = false;
    int _userChanges = 0;  // tells a late answer that it belongs to an earlier user
    SaveDataBuffer _saveDataBuffer;
    ELoadSaveOp _currOp = ELoadSaveOp::NONE;
    bool _isRemoteLoadQueued = false;
    NullableText _queuedRemoteSaveData;  // none while no save waits
    engine::Event<bool> _onRemoteSaveResult;
    engine::Event<bool> _onRemoteLoadResult;
    bool _isLocalCacheEnabled = false;
    PlayerPrefsValue<NullableText> _localCache;
    PlayerPrefsValue<NullableText> _localCacheUserId;  // lets a user's own copy survive a restart
};

}  // namespace TavrinEngine::SaveData
