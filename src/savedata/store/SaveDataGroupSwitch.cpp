// Changes of a group's backend, one at a time, and the migration of its data.
#include "engine/base/Log.h"
#include "savedata/store/SaveDataGroup.h"

using namespace engine;

namespace TavrinEngine::SaveData {

void SaveDataGroup::SetBackend(const BackendParams& backendParams) {
    // A migration still has to delete from its source, so no switch may go back there meanwhile.
    if (_isLoading || _isMigrating || !_backendParamsQueue.empty()) {
        SetBackendLater(backendParams);
    } else {
        SetBackendNow(backendParams);
    }
}

// The params are made non-default before the call, because SetBackendNow returns at once, without
// a load, for params that compare equal.
void SaveDataGroup::OnDefaultBackendChanged() {
    if (!_backendParams._pUseDefaultBackend()) return;
    _backendParams.SetToNonDefaultBackend();
    SetBackend(BackendParams::DefaultBackend(_backendParams._pIsPrefixKeys()));
}

// Each queued switch holds a load job, which CheckSetNextBackend ends. Only the last entry is
// compared: after A and B, another B is dropped, but another A is queued, since it changes the
// final backend.
void SaveDataGroup::SetBackendLater(const BackendParams& backendParams) {
    if (!_backendParamsQueue.empty() && BackendParams::Equals(_backendParamsQueue.back(), backendParams)) return;
    _loadJobs.BeginJob();
    _backendParamsQueue.push_back(backendParams);
}

void SaveDataGroup::SetBackendsLater(std::span<const BackendParams> backends) {
    for (const BackendParams& backendParams : backends) SetBackendLater(backendParams);
}

// A loop, because a switch to equal params starts no load and leaves the next one free to run. It
// stops once a load or migration is under way.
void SaveDataGroup::CheckSetNextBackend() {
    while (!_isLoading && !_isMigrating && !_backendParamsQueue.empty()) {
        const BackendParams next = _backendParamsQueue.front();
        _backendParamsQueue.pop_front();
        SetBackendNow(next);
        // Ended only after SetBackendNow has taken a job for its own load, so the group does not
        // count as loaded in between.
        _loadJobs.EndJob();
    }
}

void SaveDataGroup::SetBackendNow(BackendParams backendParams) {
    if (BackendParams::Equals(_backendParams, backendParams)) return;

    Side source;
    // After a failed load the data is still where it was before. If A to B failed and C follows,
    // the source stays A, and its job is carried over instead of a new one being begun.
    if (_stalledSource) {
        source = *std::exchange(_stalledSource, {});  // and its job
    } else {
        _loadJobs.BeginJob();
        source.params = _backendParams.ToNonDefaultBackend();
        source.keyList = std::make_shared<KeyList>(*this, *_keyList, nullptr);
    }
    _backendParams = backendParams;

    // On failure the job stays open, so _hasLoaded stays false, yet queued switches still get
    // their turn.
    LoadBackend([self = Ref(this), source](bool success) {
        if (!self) return;
        if (success) return self->OnSwitchLoaded(source);
        Log::Error(self->LOG_TAG() + "SetBackend.OnLoadResult: False");
        self->_stalledSource = source;
        self->CheckSetNextBackend();
    });
}

// Data already in the target wins: with one key there and five in the source, nothing is copied
// and the source keeps its five. A failed migration is logged, and the switch still completes.
void SaveDataGroup::OnSwitchLoaded(const Side& source) {
    const bool isTargetEmpty = _backendParams._pBackend() && CountKeys() == 0;
    if (!isTargetEmpty || !source.params._pBackend() || source.keyList->GetKeyCount(source.params) == 0) {
        return CompleteSwitch();
    }
    MigrateFrom(source, [this](bool success) {
        if (!success) Log::Error(LOG_TAG() + "SetBackend.OnMigrateResult: False");
        CompleteSwitch();
    });
}

// Queued switches hold jobs of their own, so ending this one does not raise the loaded events
// before they are done.
void SaveDataGroup::CompleteSwitch() {
    CheckSetNextBackend();
    _loadJobs.EndJob();
}

// If the source is not accessible yet, the copy waits for its state to change. _isMigrating stays
// set meanwhile, so new switches are queued.
void SaveDataGroup::MigrateFrom(const Side& source, DOnLoadSaveResult onResult) {
    if (_isMigrating) {
        Log::Error(LOG_TAG() + "MigrateFrom: Already migrating");
        return EndMigration(false, onResult);
    }
    _isMigrating = true;
    const Ref<ISaveDataBackend> backend = source.params._pBackend();
    if (backend->_pIsAccessible()) return CopyAndDelete(source, onResult);

    _accessListener = backend->_pOnAccessibleStateChanged().Add(this, [this, backend, source, onResult] {
        if (!backend || !backend->_pIsAccessible()) return;
        backend->_pOnAccessibleStateChanged().Remove(_accessListener);
        CopyAndDelete(source, onResult);
    });
}

// The order protects the data: copy, save the target, and only then delete from the source and
// save that. A failed save of the target leaves the source as it was.
void SaveDataGroup::CopyAndDelete(const Side& source, DOnLoadSaveResult onResult) {
    std::vector<std::string> copied = CopyFrom(source);
    std::erase(copied, KEY_LIST_KEY);
    // A source that has lost its values, as a remote one does on signing in, must not be saved over its real data.
    if (copied.empty()) return EndMigration(false, onResult);
    // With four of five keys copied, the four are deleted from the source and the migration
    // reports failure.
    const bool isWhole = std::ssize(copied) == source.keyList->GetKeyCount(source.params);

    Save([self = Ref(this), params = source.params, copied, isWhole, onResult](bool isSaved) {
        if (!self) return;
        if (!isSaved || !params._pBackend()) return self->EndMigration(false, onResult);
        self->DeleteAllFromBackend(copied, params);
        params._pBackend()->Save([self, isWhole, onResult](bool isSourceSaved) {
            if (self) self->EndMigration(isSourceSaved && isWhole, onResult);
        });
    });
}

// Full keys are built with the source's prefix setting, which may differ from the group's present
// one.
void SaveDataGroup::DeleteAllFromBackend(const std::vector<std::string>& keys, const BackendParams& params) {
    for (const std::string& key : keys) params._pBackend()->DeleteKey(GetFullKey(key, params._pIsPrefixKeys()));
    params._pBackend()->DeleteKey(GetFullKey(KEY_LIST_KEY, params._pIsPrefixKeys()));
}

// The flag is cleared first, because the callback can lead to CheckSetNextBackend, which starts
// nothing while it is set.
void SaveDataGroup::EndMigration(bool success, const DOnLoadSaveResult& onResult) {
    _isMigrating = false;
    onResult(success);
}

void SaveDataGroup::OnBeginLoadJobs() { _hasLoaded = false; }

void SaveDataGroup::OnEndLoadJobs() {
    _hasLoaded = true;
    // Emptied before it is raised, so each listener runs once, and one added during the call waits
    // for the next time.
    std::exchange(_OnNextLoaded, {})();
    _OnLoaded();
}

}  // namespace TavrinEngine::SaveData
