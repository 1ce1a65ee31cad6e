/*
 * Routes static calls to the groups kept in one shared Store. A null group is resolved by OrGlobal
 * to the global group, made on first need, or by OrAll to the list of groups to walk. Calls that
 * set, delete, save or load test the lock first, and then the group does the work on its own
 * backend. Saving and loading go through RunOnAllGroups, which gathers the groups' answers,
 * possibly late ones, into one result.
 */
#include "savedata/store/SaveDataFacade.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "savedata/backends/SaveDataBackend_PlayerPrefs.h"

using namespace engine;

namespace TavrinEngine::SaveData {

namespace {

using Group = SaveDataFacade::Group;

// The state behind the static methods. _defaultBackend points into the object itself, so a Store
// must stay where it was built.
struct Store {
    // Declared first and so destroyed last, after the groups that may still refer to it.
    SaveDataBackend_PlayerPrefs _playerPrefs;
    Ref<ISaveDataBackend> _defaultBackend = &_playerPrefs;
    std::unique_ptr<SaveDataGroup> _globalData;
    std::map<std::string, std::unique_ptr<SaveDataGroup>> _extGroups;
    /// Kept alive: a holder's Ref that turned null would mean the global group.
    std::vector<std::unique_ptr<SaveDataGroup>> _deletedGroups;
    Event<> _OnSave;
    Event<> _OnLoaded;
    // Null while the store is unlocked.
    SaveDataFacade::Accessor _exclusiveAccessor;
    // Stays true once set, even if a later load fails.
    bool _hasLoaded = false;
    Ref<TavrinDebugMenu> _debugMenu;
};

Store& TheStore() { return Global<Store>(); }

void LogError(const std::string& message) { Log::Error(SaveDataFacade::LOG_TAG + message); }

Group OrGlobal(Group group) {
    if (group) return group;
    SaveDataFacade::InitOnLoad();
    return TheStore()._globalData.get();
}

/// That group, or all with the global one first. A copy, because listeners may create groups during a walk.
std::vector<Group> OrAll(Group group = nullptr) {
    std::vector<Group> groups = {OrGlobal(group)};
    if (group) return groups;
    for (const auto& [id, named] : TheStore()._extGroups) groups.push_back(named.get());
    return groups;
}

bool CheckUnlocked(const std::string& operation) {
    if (SaveDataFacade::_pIsLocked()) LogError(operation + ": Save data is locked!");
    return !SaveDataFacade::_pIsLocked();
}

// Passes when the store is locked by this very accessor, so an unlocked store is refused too.
bool CheckHolder(const std::string& operation, SaveDataFacade::Accessor accessor) {
    if (!SaveDataFacade::_pIsLocked()) {
        LogError(operation + ": Save data is not locked!");
        return false;
    }
    const bool isHolder = TheStore()._exclusiveAccessor == accessor;
    if (!isHolder) LogError(operation + ": Save data is locked to another accessor");
    return isHolder;
}

/// Reports once, when the last group has.
void RunOnAllGroups(void (SaveDataGroup::*operation)(DOnLoadSaveResult), DOnLoadSaveResult onResult) {
    // Shared with the callbacks, so the flag and the counter outlive this call when a backend
    // answers late.
    const auto allSucceeded = std::make_shared<bool>(true);
    const auto jobs = std::make_shared<JobCounter>([=] { ReportResult(onResult, *allSucceeded); });
    // An extra job held over the loop. With two groups that answer at once the count runs 1, 2, 1,
    // 2, 1, 0 and reports once; without it the count would reach 0 after each group and report
    // twice.
    jobs->BeginJob();
    for (const Group group : OrAll()) {
        jobs->BeginJob();
        (*group.*operation)([=](bool success) {
            if (!success) *allSucceeded = false;
            jobs->EndJob();
        });
    }
    jobs->EndJob();
}

void LoadAll(DOnLoadSaveResult onResult) {
    RunOnAllGroups(&SaveDataGroup::Load, [onResult](bool success) {
        if (success) {
            // Set before the event, so a listener that asks _pHasLoaded gets true. The caller's
            // result comes after the listeners.
            TheStore()._hasLoaded = true;
            SaveDataFacade::TriggerOnLoadedEvent();
        }
        ReportResult(onResult, success);
    });
}

}  // namespace

void SaveDataFacade::InitOnLoad() {
    if (TheStore()._globalData) return;
    // _globalData is still null while the constructor runs, so nothing called from there may ask
    // for the global group, or this would start over.
    TheStore()._globalData = std::make_unique<SaveDataGroup>(GLOBAL_GROUP_ID, BackendParams::DEFAULT_GLOBAL);
}

void SaveDataFacade::RuntimeInitOnLoad() { Load(); }
void SaveDataFacade::OnAppClose() { Save(); }

Ref<ISaveDataBackend> SaveDataFacade::_pDefaultBackend() { return TheStore()._defaultBackend; }

void SaveDataFacade::SetDefaultBackend(Ref<ISaveDataBackend> backend) {
    if (backend == _pDefaultBackend()) return;
    // Taken before the swap: a global group made by this call starts under the old default and is
    // then told of the change like the others.
    const std::vector<Group> groups = OrAll();
    TheStore()._defaultBackend = backend;
    for (const Group group : groups) group->OnDefaultBackendChanged();
}

void SaveDataFacade::SetGlobalBackend(const BackendParams& backendParams) {
    OrGlobal(nullptr)->SetBackend(backendParams);
}

Ref<TavrinDebugMenu> SaveDataFacade::_pDebugMenu() { return TheStore()._debugMenu; }
void SaveDataFacade::_pDebugMenu(Ref<TavrinDebugMenu> menu) { TheStore()._debugMenu = menu; }

bool SaveDataFacade::HasKey(const std::string& key, Group group) { return OrGlobal(group)->HasKey(key); }

// Gives defaultValue when the group has no backend or does not have the key; the other getters do
// the same.
bool SaveDataFacade::GetBool(const std::string& key, bool defaultValue, Group group) {
    return OrGlobal(group)->GetBool(key, defaultValue);
}

int32_t SaveDataFacade::GetInt(const std::string& key, int32_t defaultValue, Group group) {
    return OrGlobal(group)->GetInt(key, defaultValue);
}

int64_t SaveDataFacade::GetLong(const std::string& key, int64_t defaultValue, Group group) {
    return OrGlobal(group)->GetLong(key, defaultValue);
}

uint64_t SaveDataFacade::GetULong(const std::string& key, uint64_t defaultValue, Group group) {
    return OrGlobal(group)->GetULong(key, defaultValue);
}

float SaveDataFacade::GetFloat(const std::string& key, float defaultValue, Group group) {
    return OrGlobal(group)->GetFloat(key, defaultValue);
}

double SaveDataFacade::GetDouble(const std::string& key, double defaultValue, Group group) {
    return OrGlobal(group)->GetDouble(key, defaultValue);
}

NullableText SaveDataFacade::GetString(const std::string& key, const NullableText& defaultValue, Group group) {
    return OrGlobal(group)->GetString(key, defaultValue);
}

DateTime SaveDataFacade::GetDateTime(const std::string& key, DateTime defaultValue, Group group) {
    return OrGlobal(group)->GetDateTime(key, defaultValue);
}

// Returns nothing, so a caller learns of a refusal from the log or by asking _pIsLocked first. The
// other setters work alike.
void SaveDataFacade::SetBool(const std::string& key, bool value, Group group) {
    if (CheckUnlocked("SetBool")) OrGlobal(group)->SetBool(key, value);
}

void SaveDataFacade::SetInt(const std::string& key, int32_t value, Group group) {
    if (CheckUnlocked("SetInt")) OrGlobal(group)->SetInt(key, value);
}

void SaveDataFacade::SetLong(const std::string& key, int64_t value, Group group) {
    if (CheckUnlocked("SetLong")) OrGlobal(group)->SetLong(key, value);
}

void SaveDataFacade::SetULong(const std::string& key, uint64_t value, Group group) {
    if (CheckUnlocked("SetULong")) OrGlobal(group)->SetULong(key, value);
}

void SaveDataFacade::SetFloat(const std::string& key, float value, Group group) {
    if (CheckUnlocked("SetFloat")) OrGlobal(group)->SetFloat(key, value);
}

void SaveDataFacade::SetDouble(const std::string& key, double value, Group group) {
    if (CheckUnlocked("SetDouble")) OrGlobal(group)->SetDouble(key, value);
}

void SaveDataFacade::SetString(const std::string& key, const NullableText& value, Group group) {
    if (CheckUnlocked("SetString")) OrGlobal(group)->SetString(key, value);
}

void SaveDataFacade::SetDateTime(const std::string& key, DateTime value, Group group) {
    if (CheckUnlocked("SetDateTime")) OrGlobal(group)->SetDateTime(key, value);
}

void SaveDataFacade::DeleteKey(const std::string& key, Group group) {
    if (CheckUnlocked("DeleteKey")) OrGlobal(group)->DeleteKey(key);
}

void SaveDataFacade::DeleteAll(Group group) {
    if (!CheckUnlocked("DeleteAll")) return;
    for (const Group each : OrAll(group)) each->DeleteAll();
}

void SaveDataFacade::DeleteAll(Accessor accessor, Group group) {
    if (!CheckHolder("DeleteAll", accessor)) return;
    for (const Group each : OrAll(group)) each->DeleteAll();
}

// Leaves out the groups' key-list keys: 2 keys in the global group and 3 in a named one give 5.
int SaveDataFacade::CountKeys(Group group) {
    int count = 0;
    for (const Group each : OrAll(group)) count += each->CountKeys();
    return count;
}

void SaveDataFacade::CopyTo(Ref<ISaveDataBackend> backend, bool isPrefixKeysInCopyToBackend, Group group) {
    for (const Group each : OrAll(group)) each->CopyTo(backend, isPrefixKeysInCopyToBackend);
}

void SaveDataFacade::Save(DOnLoadSaveResult onResult) {
    if (!CheckUnlocked("Save")) return ReportResult(onResult, false);
    // Runs before the groups are collected, so a group that a listener creates here is saved too.
    TheStore()._OnSave();
    // A group without a backend answers false and so fails the whole save, while a load counts it
    // as a success.
    RunOnAllGroups(&SaveDataGroup::Save, onResult);
}

void SaveDataFacade::Load(DOnLoadSaveResult onResult) {
    if (!CheckUnlocked("Load")) return ReportResult(onResult, false);
    LoadAll(onResult);
}

void SaveDataFacade::Load(Accessor accessor, DOnLoadSaveResult onResult) {
    if (!CheckHolder("Load", accessor)) return ReportResult(onResult, false);
    LoadAll(onResult);
}

bool SaveDataFacade::_pHasLoaded() { return TheStore()._hasLoaded; }
Event<>& SaveDataFacade::_pOnSave() { return TheStore()._OnSave; }
Event<>& SaveDataFacade::_pOnLoaded() { return TheStore()._OnLoaded; }
void SaveDataFacade::TriggerOnLoadedEvent() { TheStore()._OnLoaded(); }

// Looks through the named groups; the global one is kept apart from them.
Group SaveDataFacade::FindSaveDataGroup(const std::string& id) {
    const auto found = TheStore()._extGroups.find(id);
    return found == TheStore()._extGroups.end() ? nullptr : found->second.get();
}

// The lock is tested first, so null comes back while locked even when the group exists. Otherwise
// an existing group is returned with its own params, and the given ones are ignored.
Group SaveDataFacade::CreateSaveDataGroup(const std::string& id, const BackendParams& backendParams,
                                          std::span<const BackendParams> backendHistory) {
    if (!CheckUnlocked("CreateSaveDataGroup")) return nullptr;
    if (const Group existing = FindSaveDataGroup(id)) {
        LogError("CreateSaveDataGroup: Group already exists:" + id);
        return existing;
    }
    auto group = std::make_unique<SaveDataGroup>(id, backendParams, backendHistory);
    return TheStore()._extGroups.emplace(id, std::move(group)).first->second.get();
}

Group SaveDataFacade::FindOrCreateSaveDataGroup(const std::string& id, const DOnCreate& onCreate) {
    return FindOrCreateSaveDataGroup(id, BackendParams::DEFAULT_GROUP, {}, onCreate);
}

// The lookup comes before the lock test in CreateSaveDataGroup, so an existing group is found
// while locked too. onCreate is for new groups and runs once the group is in the map; if the lock
// stops the creation it is skipped and null comes back.
Group SaveDataFacade::FindOrCreateSaveDataGroup(const std::string& id, const BackendParams& backendParams,
                                                std::span<const BackendParams> backendHistory,
                                                const DOnCreate& onCreate) {
    if (const Group existing = FindSaveDataGroup(id)) {
        if (!BackendParams::Equals(existing->_pBackendParams(), backendParams)) existing->SetBackend(backendParams);
        return existing;
    }
    const Group group = CreateSaveDataGroup(id, backendParams, backendHistory);
    if (group && onCreate) onCreate(group);
    return group;
}

bool SaveDataFacade::DeleteSaveDataGroup(const std::string& id) {
    if (_pIsLocked()) {
        LogError("Save data is locked!");
        return false;
    }
    // extract takes the group out of the map before its values go, so a lookup by id made
    // meanwhile finds nothing. An unknown id gives an empty node and still counts as deleted.
    if (auto node = TheStore()._extGroups.extract(id)) {
        node.mapped()->DeleteAll();
        TheStore()._deletedGroups.push_back(std::move(node.mapped()));
    }
    return true;
}

bool SaveDataFacade::_pIsLocked() { return TheStore()._exclusiveAccessor != nullptr; }

// Requests are not counted: the holder may ask again and gets true, and one release then frees the
// store. Another accessor gets false.
bool SaveDataFacade::RequestExclusiveAccess(Accessor accessor) {
    if (!accessor) {
        LogError("RequestExclusiveAccess: Null accessor");
        return false;
    }
    if (!_pIsLocked()) TheStore()._exclusiveAccessor = accessor;
    return TheStore()._exclusiveAccessor == accessor;
}

// Tells whether the store is unlocked afterwards, so it gives true when nobody held the lock and
// false when another accessor does.
bool SaveDataFacade::ReleaseExclusiveAccess(Accessor accessor) {
    if (!accessor) {
        LogError("ReleaseExclusiveAccess: Null accessor");
        return false;
    }
    if (TheStore()._exclusiveAccessor == accessor) TheStore()._exclusiveAccessor = nullptr;
    return !_pIsLocked();
}

}  // namespace TavrinEngine::SaveData
