/// One typed value of the save-data store, read once and written only on change.
#pragma once

#include "savedata/store/SaveDataFacade.h"
#include "savedata/values/ValueDefault.h"

namespace TavrinEngine::SaveData {

/// Converts from a group, from the id of one to find or create on first use, or from none for the global group.
class GroupChoice {
public:
    GroupChoice(std::nullptr_t = nullptr) {}
    GroupChoice(engine::Ref<SaveDataGroup> group) : _group(group) {}
    GroupChoice(std::string groupID) : _groupID(std::move(groupID)) {}
    GroupChoice(const char* groupID) : _groupID(groupID) {}

    /// False when the lock keeps the group from being created.
    bool Resolve() {
        if (!_group && !_groupID.empty()) _group = SaveDataFacade::FindOrCreateSaveDataGroup(_groupID);
        return _group || _groupID.empty();
    }
    engine::Ref<SaveDataGroup> _pGroup() const { return _group; }

private:
    std::string _groupID;
    engine::Ref<SaveDataGroup> _group;
};

/// A copy has its own cache, and the default is cached like a stored value:
///
///     SaveDataValue<int> _best{"best", SaveDataFacade::GetInt, SaveDataFacade::SetInt, 0, "Scores"};
template <class ValueT>
class SaveDataValue {
public:
    using DGetValue = std::function<ValueT(const std::string&, const ValueT&, engine::Ref<SaveDataGroup>)>;
    using DSetValue = std::function<void(const std::string&, const ValueT&, engine::Ref<SaveDataGroup>)>;

    SaveDataValue(std::string key, DGetValue getValue, DSetValue setValue, ValueDefault<ValueT> defaultValue,
                  GroupChoice group = nullptr, bool saveOnSet = false)
        : _group(std::move(group)),
          _defaultValue(std::move(defaultValue)),
          _key(std::move(key)),
          _getValue(std::move(getValue)),
          _setValue(std::move(setValue)),
          _saveOnSet(saveOnSet) {}

    ValueT _pValue() const {
        if (_hasValue) return _value;
        if (!_group.Resolve()) return _defaultValue.Get();
        const bool isStored = SaveDataFacade::HasKey(_key, _group._pGroup());
        _value = isStored ? _getValue(_key, _defaultValue.Get(), _group._pGroup()) : _defaultValue.Get();
        _hasValue = true;
        return _value;
    }

    void _pValue(const ValueT& value) {
        if (_hasValue && !_wasRefused && IsSameValue(_value, value)) return;
        _value = value;
        _hasValue = true;
        _wasRefused = SaveDataFacade::_pIsLocked();
        _group.Resolve();
        _setValue(_key, value, _group._pGroup());
        CheckSaveOnSet();
    }

    void Delete() {
        _value = {};
        _hasValue = _wasRefused = false;
        _group.Resolve();
        SaveDataFacade::DeleteKey(_key, _group._pGroup());
        CheckSaveOnSet();
    }

private:
    void CheckSaveOnSet() const {
        if (_saveOnSet) SaveDataFacade::Save();
    }

    mutable GroupChoice _group;
    mutable ValueT _value{};
    ValueDefault<ValueT> _defaultValue;
    std::string _key;
    DGetValue _getValue;
    DSetValue _setValue;
    mutable bool _hasValue = false;
    bool _wasRefused = false;  // the cached value has not reached the store
    bool _saveOnSet = false;
};

}  // namespace TavrinEngine::SaveData
