/// One typed value under a fixed key of the engine's key-value store, read once and written only on change.
#pragma once

#include "savedata/prefs/PlayerPrefsUtils.h"
#include "savedata/values/ValueDefault.h"

namespace TavrinEngine {

/// A copy has its own cache, so keep it in one field:
///
///     PlayerPrefsValue<int> _launches{"launches", engine::KeyValueStore::GetInt, engine::KeyValueStore::SetInt, 0};
///     PlayerPrefsValue<bool> _isMuted{"muted", PlayerPrefsUtils::GetBool, PlayerPrefsUtils::SetBool, false, true};
template <class ValueT>
class PlayerPrefsValue {
public:
    using DGetValue = std::function<ValueT(const std::string& key, const ValueT& defaultValue)>;
    using DSetValue = std::function<void(const std::string& key, const ValueT& value)>;

    PlayerPrefsValue(std::string key, DGetValue getValue, DSetValue setValue, ValueDefault<ValueT> defaultValue,
                     bool saveOnSet = false)
        : _defaultValue(std::move(defaultValue)),
          _key(std::move(key)),
          _getValue(std::move(getValue)),
          _setValue(std::move(setValue)),
          _saveOnSet(saveOnSet) {}

    ValueT _pDefaultValue() const { return _defaultValue.Get(); }

    ValueT _pValue() const {
        if (!_hasValue) {
            _value = engine::KeyValueStore::HasKey(_key) ? _getValue(_key, _pDefaultValue()) : _pDefaultValue();
            _hasValue = true;
        }
        return _value;
    }

    void _pValue(const ValueT& value) {
        if (_hasValue && IsSameValue(_value, value)) return;
        _value = value;
        _hasValue = true;
        _setValue(_key, value);
        if (_saveOnSet) engine::KeyValueStore::Save();
    }

    void Delete() {
        _value = {};
        _hasValue = false;
        engine::KeyValueStore::DeleteKey(_key);
        if (_saveOnSet) engine::KeyValueStore::Save();
    }

private:
    mutable ValueT _value{};
    ValueDefault<ValueT> _defaultValue;
    std::string _key;
    DGetValue _getValue;
    DSetValue _setValue;
    mutable bool _hasValue = false;
    bool _saveOnSet = false;
};

}  // namespace TavrinEngine
