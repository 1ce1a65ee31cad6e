/*
 * Keeps the number of the current slot and a list of known slots in stored preferences, and
 * forwards typed reads, writes and saves to the group named after the current number. Calls for
 * the current slot go through _pCurrSlotData, which opens the group with the shared backend and
 * adds its number to the list if it is new. Changing the slot moves the event subscriptions from
 * the old group to the new one and takes the backend from the old. One global Slots object holds
 * the shared state, so listeners of the facade's events need not follow a change of slot.
 */
#include "savedata/store/SaveSlotFacade.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "savedata/prefs/PlayerPrefsValue.h"
#include "savedata/store/SaveDataFacade.h"

using namespace engine;

namespace TavrinEngine::SaveData {

namespace {

using Group = Ref<SaveDataGroup>;

/// Owns the subscriptions to the current slot's group.
struct Slots : Object {
    // Shared by the slots: whichever is current gets it, and SetCurrentSlot gives the one it
    // leaves NO_BACKEND.
    BackendParams _backendParams = BackendParams::DEFAULT_GROUP;
    std::vector<BackendParams> _backendHistory;
    // The default of -1 means that no slot is current, as does any other negative number.
    PlayerPrefsValue<int> _currSlotIdx{"SDF_CSI", KeyValueStore::GetInt, KeyValueStore::SetInt, -1, true};
    PlayerPrefsValue<std::string> _slotIdxListAsStr{"SDF_SIL", KeyValueStore::GetString, KeyValueStore::SetString, "",
                                                    true};
    // Parsed form of the stored list, empty until first use. Code that changes it must call
    // StoreSlotIdxList afterwards, or the change is lost on the next start.
    std::optional<std::vector<int>> _slotIdxList;
    Event<> _OnSaveCurrentSlot;
    Event<bool> _OnSaveCurrentSlotResult;
    Event<> _OnCurrentSlotLoaded;
};

Slots& TheSlots() { return Global<Slots>(); }

void LogError(const std::string& message) { Log::Error(SaveSlotFacade::LOG_TAG + message); }

// The stored current number, and the stored numbers of the slots that hold data, as "0|2".
int _pCurrSlotIdx() { return TheSlots()._currSlotIdx._pValue(); }
void _pCurrSlotIdx(int slotIdx) { TheSlots()._currSlotIdx._pValue(slotIdx); }
std::string _pSlotIdxListAsStr() { return TheSlots()._slotIdxListAsStr._pValue(); }
void _pSlotIdxListAsStr(const std::string& text) { TheSlots()._slotIdxListAsStr._pValue(text); }

// Gives the cached list itself, so callers edit it in place. The cache is created before parsing,
// which therefore happens once, even if nothing valid is found. "0|x|-1|2" gives 0 and 2 and logs
// the other two parts, which stay in the stored text until the list is next stored.
std::vector<int>& _pSlotIdxList() {
    auto& list = TheSlots()._slotIdxList;
    if (list) return *list;
    list.emplace();
    const std::string text = _pSlotIdxListAsStr();
    if (text.empty()) return *list;
    for (const std::string& part : Split(text, '|')) {
        const std::optional<int> slotIdx = TryParseInt(part);
        if (!slotIdx) {
            LogError("get__pSlotIdxList: Unexpected idxStr: " + part);
        } else if (*slotIdx < 0) {
            LogError("get__pSlotIdxList: Unexpected idx: " + ToText(*slotIdx));
        } else {
            list->push_back(*slotIdx);
        }
    }
    return *list;
}

void StoreSlotIdxList() {
    std::vector<std::string> parts;
    for (const int slotIdx : _pSlotIdxList()) parts.push_back(ToText(slotIdx));
    _pSlotIdxListAsStr(Join(parts, "|"));
}

std::string GroupId(int slotIdx) { return "slot" + ToText(slotIdx); }

// Only looks the group up, so SetCurrentSlot can let go of an old slot without creating a group
// for it.
Group FindSlotData(int slotIdx) { return slotIdx < 0 ? nullptr : SaveDataFacade::FindSaveDataGroup(GroupId(slotIdx)); }

Group OpenSlotData(int slotIdx, const BackendParams& params) {
    return SaveDataFacade::FindOrCreateSaveDataGroup(GroupId(slotIdx), params, TheSlots()._backendHistory);
}

Group FindOrCreateSlotData(int slotIdx) {
    if (slotIdx < 0) {
        LogError("FindOrCreateSlotData: Failed to get backend params for slot: " + ToText(slotIdx));
        return nullptr;
    }
    const bool isCurrent = slotIdx == SaveSlotFacade::_pCurrentSlot();
    const Group group = OpenSlotData(slotIdx, isCurrent ? TheSlots()._backendParams : BackendParams::NO_BACKEND);
    // Opening a slot is enough to list it, even if only a read asked for it and it holds no values
    // yet. The test keeps a number from being listed twice.
    if (group && !SaveSlotFacade::HasSlotData(slotIdx)) {
        _pSlotIdxList().push_back(slotIdx);
        StoreSlotIdxList();
    }
    return group;
}

/// Also gives the group the slots' backend.
Group _pCurrSlotData() {
    const int slotIdx = SaveSlotFacade::_pCurrentSlot();
    return slotIdx < 0 ? nullptr : FindOrCreateSlotData(slotIdx);
}

template <class Getter, class T>
T Read(Getter getter, const std::string& key, const T& defaultValue) {
    const Group group = _pCurrSlotData();
    return group ? (*group.*getter)(key, defaultValue) : defaultValue;
}

// Gives false for each property when no slot is current, so "not loaded" can also mean that there
// is no slot.
bool CurrentSlotHas(bool (SaveDataGroup::*property)() const) {
    const Group group = _pCurrSlotData();
    return group && (*group.*property)();
}

}  // namespace

void SaveSlotFacade::SetBackendHistory(std::span<const BackendParams> backendHistory) {
    TheSlots()._backendHistory.assign(backendHistory.begin(), backendHistory.end());
}

void SaveSlotFacade::SetBackend(const BackendParams& backendParams) {
    if (BackendParams::Equals(TheSlots()._backendParams, backendParams)) return;
    TheSlots()._backendParams = backendParams;
    // Called for its side effect of handing the new params to the current group. With no current
    // slot they are just kept until one is chosen.
    _pCurrSlotData();
}

int SaveSlotFacade::_pCurrentSlot() { return _pCurrSlotIdx(); }

// Going from slot 0 to slot 2 stores 2, removes the listeners from slot 0 and its backend with
// them, then opens slot 2 and subscribes to it. A negative number does only the first half.
void SaveSlotFacade::SetCurrentSlot(int newSlotIdx, bool forceChanged) {
    const int oldSlotIdx = _pCurrentSlot();
    if (newSlotIdx == oldSlotIdx && !forceChanged) return;
    Slots* slots = &TheSlots();
    // Stored before the groups are touched, because _pCurrSlotData reads the number from here.
    _pCurrSlotIdx(newSlotIdx);

    if (const Group old = FindSlotData(oldSlotIdx)) {
        // Also needed when forceChanged names the same slot again, or its events would be
        // forwarded twice. In that case the group keeps its backend.
        old->_OnSave.RemoveAll(slots);
        old->_OnSaveResult.RemoveAll(slots);
        old->_OnLoaded.RemoveAll(slots);
        if (oldSlotIdx != newSlotIdx) old->SetBackend(BackendParams::NO_BACKEND);
    }
    if (const Group group = _pCurrSlotData()) {
        group->_OnSave.Add(slots, [slots] { slots->_OnSaveCurrentSlot(); });
        group->_OnSaveResult.Add(slots, [slots](bool success) { slots->_OnSaveCurrentSlotResult(success); });
        group->_OnLoaded.Add(slots, [slots] { slots->_OnCurrentSlotLoaded(); });
        // A group that has already loaded may not raise its event again, so the news is passed on
        // here. One that is still loading reports through the listener above.
        if (group->_pHasLoaded()) slots->_OnCurrentSlotLoaded();
    }
}

bool SaveSlotFacade::_pHasCurrentSlotLoaded() { return CurrentSlotHas(&SaveDataGroup::_pHasLoaded); }
bool SaveSlotFacade::_pIsCurrentSlotLoading() { return CurrentSlotHas(&SaveDataGroup::_pIsLoading); }
bool SaveSlotFacade::_pIsCurrentSlotSaving() { return CurrentSlotHas(&SaveDataGroup::_pIsSaving); }

// Answers from the list of numbers alone, without opening the group or looking at its values.
bool SaveSlotFacade::HasSlotData(int slotIdx) { return std::ranges::count(_pSlotIdxList(), slotIdx) > 0; }

void SaveSlotFacade::DeleteSlotData(int slotIdx) {
    if (slotIdx < 0) return;
    // Captures the number by value, because it may run from an event after this method has
    // returned. The number leaves the list only if the group was really deleted, so a refused
    // deletion keeps the slot listed.
    const auto deleteNow = [slotIdx] {
        if (SaveDataFacade::DeleteSaveDataGroup(GroupId(slotIdx)) && std::erase(_pSlotIdxList(), slotIdx) > 0) {
            StoreSlotIdxList();
        }
    };
    // A group knows its keys only once it has loaded from the real backend. Under the lock, the deletion is refused.
    const Group group = SaveDataFacade::_pIsLocked() ? nullptr : OpenSlotData(slotIdx, TheSlots()._backendParams);
    if (group && !group->_pHasLoaded()) {
        // This event is raised once and then emptied, so the deletion does not run again on later
        // loads.
        group->_OnNextLoaded.Add(deleteNow);
    } else {
        deleteNow();
    }
}

bool SaveSlotFacade::HasKey(const std::string& key) {
    const Group group = _pCurrSlotData();
    return group && group->HasKey(key);
}

bool SaveSlotFacade::GetBool(const std::string& key, bool defaultValue) {
    return Read(&SaveDataGroup::GetBool, key, defaultValue);
}

int32_t SaveSlotFacade::GetInt(const std::string& key, int32_t defaultValue) {
    return Read(&SaveDataGroup::GetInt, key, defaultValue);
}

int64_t SaveSlotFacade::GetLong(const std::string& key, int64_t defaultValue) {
    return Read(&SaveDataGroup::GetLong, key, defaultValue);
}

uint64_t SaveSlotFacade::GetULong(const std::string& key, uint64_t defaultValue) {
    return Read(&SaveDataGroup::GetULong, key, defaultValue);
}

float SaveSlotFacade::GetFloat(const std::string& key, float defaultValue) {
    return Read(&SaveDataGroup::GetFloat, key, defaultValue);
}

double SaveSlotFacade::GetDouble(const std::string& key, double defaultValue) {
    return Read(&SaveDataGroup::GetDouble, key, defaultValue);
}

NullableText SaveSlotFacade::GetString(const std::string& key, const NullableText& defaultValue) {
    return Read(&SaveDataGroup::GetString, key, defaultValue);
}

DateTime SaveSlotFacade::GetDateTime(const std::string& key, DateTime defaultValue) {
    return Read(&SaveDataGroup::GetDateTime, key, defaultValue);
}

// As in the other setters, the first write to a new current slot also adds its number to the list.
void SaveSlotFacade::SetBool(const std::string& key, bool value) {
    if (const Group group = _pCurrSlotData()) group->SetBool(key, value);
}

void SaveSlotFacade::SetInt(const std::string& key, int32_t value) {
    if (const Group group = _pCurrSlotData()) group->SetInt(key, value);
}

void SaveSlotFacade::SetLong(const std::string& key, int64_t value) {
    if (const Group group = _pCurrSlotData()) group->SetLong(key, value);
}

void SaveSlotFacade::SetULong(const std::string& key, uint64_t value) {
    if (const Group group = _pCurrSlotData()) group->SetULong(key, value);
}

void SaveSlotFacade::SetFloat(const std::string& key, float value) {
    if (const Group group = _pCurrSlotData()) group->SetFloat(key, value);
}

void SaveSlotFacade::SetDouble(const std::string& key, double value) {
    if (const Group group = _pCurrSlotData()) group->SetDouble(key, value);
}

void SaveSlotFacade::SetString(const std::string& key, const NullableText& value) {
    if (const Group group = _pCurrSlotData()) group->SetString(key, value);
}

void SaveSlotFacade::SetDateTime(const std::string& key, DateTime value) {
    if (const Group group = _pCurrSlotData()) group->SetDateTime(key, value);
}

void SaveSlotFacade::DeleteKey(const std::string& key) {
    if (const Group group = _pCurrSlotData()) group->DeleteKey(key);
}

// Clears the values only: the slot stays current and its number stays in the list, unlike after
// DeleteSlotData.
void SaveSlotFacade::DeleteAll() {
    if (const Group group = _pCurrSlotData()) group->DeleteAll();
}

void SaveSlotFacade::SaveCurrentSlot(DOnLoadSaveResult onResult) {
    if (const Group group = _pCurrSlotData()) return group->Save(onResult);
    // Without a slot there is nothing to save, and the caller is told so by a result of false.
    ReportResult(onResult, false);
}

// These events belong to Slots and not to a group, so a subscription made once lasts through
// changes of slot.
Event<>& SaveSlotFacade::_OnSaveCurrentSlot() { return TheSlots()._OnSaveCurrentSlot; }
Event<bool>& SaveSlotFacade::_OnSaveCurrentSlotResult() { return TheSlots()._OnSaveCurrentSlotResult; }
Event<>& SaveSlotFacade::_OnCurrentSlotLoaded() { return TheSlots()._OnCurrentSlotLoaded; }

}  // namespace TavrinEngine::SaveData
