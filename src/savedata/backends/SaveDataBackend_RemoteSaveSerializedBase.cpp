/*
 * Mirrors one user's values between a memory buffer, a remote service and an optional local copy.
 * Public calls pass through Buffer(), which first checks for a change of user; the buffer's Load
 * and Save then come back to the private overloads here, which queue the work. StartQueued starts
 * one operation at a time, and each answer calls it again until the queue is empty. Callbacks are
 * moved out of their event before they run, so they may ask for another load or save.
 */
#include "savedata/backends/SaveDataBackend_RemoteSaveSerializedBase.h"

#include <stdexcept>

#include "core/text/TextUtils.h"
#include "engine/base/Global.h"

using namespace engine;

namespace TavrinEngine::SaveData {

namespace {

struct DefaultUserId {
    std::function<NullableText()> source;
};

PlayerPrefsValue<NullableText> StoredText(const char* keyPrefix, const std::string& backendId, bool saveOnSet) {
    return {keyPrefix + Utils::MakeSafeIDStr(backendId), PlayerPrefsUtils::GetNullableText,
            PlayerPrefsUtils::SetNullableText, std::nullopt, saveOnSet};
}

}  // namespace

using Backend = SaveDataBackend_RemoteSaveSerializedBase;

Backend::SaveDataBackend_RemoteSaveSerializedBase(std::string saveDataBackendId,
                                                  Ref<IReadOnlySignInService> signInService, bool doLocalCaching)
    : _saveDataBackendId(std::move(saveDataBackendId)),
      _signInService(signInService),
      _saveDataBuffer(_saveDataBackendId, this),
      _isLocalCacheEnabled(doLocalCaching),
      _localCache(StoredText("SDBRSSLC_", _saveDataBackendId, true)),
      _localCacheUserId(StoredText("SDBRSSLU_", _saveDataBackendId, false)) {
    // Work that was queued while nobody was signed in starts from this event.
    if (_signInService) _signInService->_pOnSignInStateChanged().Add(this, &Backend::StartQueued);
}

void Backend::SetDefaultUserIdSource(std::function<NullableText()> source) {
    Global<DefaultUserId>().source = std::move(source);
}

Event<>& Backend::_pOnAccessibleStateChanged() {
    if (!_signInService) throw std::logic_error(_saveDataBackendId + " is always accessible");
    return _signInService->_pOnSignInStateChanged();
}

NullableText Backend::_pCurrentUserId() {
    CheckUser();
    return _currUserId;
}

SaveDataBuffer& Backend::Buffer() {
    CheckUser();
    return _saveDataBuffer;
}

void Backend::CheckUser() {
    NullableText userId;
    if (_signInService) {
        if (_signInService->_pIsSignedIn()) userId = _signInService->_pUserId();
    } else if (const auto& source = Global<DefaultUserId>().source) {
        userId = source();
    }
    if (userId == _currUserId) return;

    // Only the first user seen since the start can claim the stored copy, and only if its id
    // matches; any later change wipes it.
    const bool isOwnerReturning = !_hasSeenUser && userId == _localCacheUserId._pValue();
    _currUserId = userId;
    _hasSeenUser = true;
    ++_userChanges;
    _saveDataBuffer.Clear();
    const bool hadQueuedSave = std::exchange(_queuedRemoteSaveData, {}).has_value();
    if (!isOwnerReturning) {
        _localCacheUserId._pValue(std::nullopt);
        _localCache._pValue(std::nullopt);
        OnClearCache();
    }
    // Comes last because a callback may use the backend again, and must then find the new user's
    // state complete.
    if (hadQueuedSave) std::exchange(_onRemoteSaveResult, {})(false);
}

NullableText Backend::ReadLocalCache() const {
    return _isLocalCacheEnabled && _localCacheUserId._pValue() == _currUserId ? _localCache._pValue() : std::nullopt;
}

void Backend::WriteLocalCache(const std::string& text) {
    // Until someone signs in, the copy may be the only one of its owner's last save.
    if (!_isLocalCacheEnabled || (!_currUserId && _localCacheUserId._pValue())) return;
    // The id is set first because only the text is set up to save the store, and that one save
    // then covers both.
    _localCacheUserId._pValue(_currUserId);
    _localCache._pValue(text);
}

void Backend::Save(SaveDataBuffer&, DOnLoadSaveResult onResult) {
    // A snapshot of all values. It replaces one that still waits, so only the newest is sent.
    _queuedRemoteSaveData = _saveDataBuffer.Serialize();
    WriteLocalCache(*_queuedRemoteSaveData);
    // With a local copy enabled, a failed remote save still reports success, unless the user has
    // changed since: 1 captured and 2 at the answer gives false.
    _onRemoteSaveResult.Add([this, onResult, userChanges = _userChanges](bool success) {
        ReportResult(onResult, success || (_isLocalCacheEnabled && userChanges == _userChanges));
    });
    StartQueued();
}

void Backend::Load(SaveDataBuffer&, DOnLoadSaveResult onResult) {
    _onRemoteLoadResult.Add([onResult](bool success) { ReportResult(onResult, success); });
    // A load that is already running will answer this caller too, so no second one is queued.
    if (_currOp != ELoadSaveOp::LOAD) _isRemoteLoadQueued = true;
    StartQueued();
}

Backend::ELoadSaveResult Backend::ApplyLoaded(bool success, const NullableText& text, const NullableText& localText) {
    // A service that holds nothing is a success and leaves the buffer empty. A text that cannot be
    // read falls back to the local copy, and if that fails too the old values stay.
    if (success && !text) _saveDataBuffer.Clear();
    if (success && (!text || _saveDataBuffer.Deserialize(*text))) return ELoadSaveResult::SUCCESS_REMOTE;
    return localText && _saveDataBuffer.Deserialize(*localText) ? ELoadSaveResult::SUCCESS_LOCAL
                                                                : ELoadSaveResult::FAIL;
}

void Backend::StartQueued() {
    if (!_queuedRemoteSaveData && !_isRemoteLoadQueued) return;
    CheckUser();
    // Checked after CheckUser, which may have dropped the waiting save or run callbacks that
    // started an operation.
    if (_currOp != ELoadSaveOp::NONE || !_pIsAccessible()) return;

    // A waiting save goes before a load, which would otherwise bring back older values over the
    // newer ones.
    if (const NullableText text = std::exchange(_queuedRemoteSaveData, {})) {
        // Set before the call because the service may answer at once; set afterwards, it would
        // overwrite the NONE from OnRemoteSaved and block the queue.
        _currOp = ELoadSaveOp::SAVE;
        RemoteSaveImpl(*text, [self = Ref(this)](bool success) {
            if (self) self->OnRemoteSaved(success);
        });
    } else if (std::exchange(_isRemoteLoadQueued, false)) {
        _currOp = ELoadSaveOp::LOAD;
        RemoteLoadImpl([self = Ref(this), localText = ReadLocalCache(), userChanges = _userChanges](
                           bool success, const NullableText& loaded) {
            if (self) self->OnRemoteLoaded(success, loaded, localText, userChanges);
        });
    }
}

void Backend::OnRemoteSaved(bool success) {
    _currOp = ELoadSaveOp::NONE;
    // With a newer save waiting, everyone hears the result of that one.
    if (!_queuedRemoteSaveData) std::exchange(_onRemoteSaveResult, {})(success);
    StartQueued();
}

void Backend::OnRemoteLoaded(bool success, const NullableText& text, const NullableText& localText,
                             int userChangesAtStart) {
    // Until this is done _currOp stays LOAD, so callbacks run by the check cannot start another
    // operation.
    CheckUser();
    _currOp = ELoadSaveOp::NONE;
    if (userChangesAtStart == _userChanges) {
        // Once for all who wait: refilling the buffer for each would wipe what the ones before have written to it.
        const ELoadSaveResult result = ApplyLoaded(success, text, localText);
        std::exchange(_onRemoteLoadResult, {})(result != ELoadSaveResult::FAIL);
    } else {
        _isRemoteLoadQueued = true;  // the answer was another user's
    }
    StartQueued();
}

}  // namespace TavrinEngine::SaveData
