/// Value lists, name checks and name tables for enumerations.
#pragma once

#include <algorithm>
#include <map>

#include "engine/base/Text.h"

namespace TavrinEngine::EnumUtils {

/// Each value once, in ascending order.
template <engine::NamedEnum EnumType>
std::vector<EnumType> CreateValueArray(const std::vector<EnumType>& leaveOut = {}) {
    std::vector<EnumType> values = engine::EnumValues<EnumType>();
    std::ranges::sort(values);
    values.erase(std::unique(values.begin(), values.end()), values.end());
    for (const EnumType value : leaveOut) std::erase(values, value);
    return values;
}

/// Whether the value's text is the name of a member.
template <engine::NamedEnum EnumType, class Value>
bool EnumHasValue(const Value& value) {
    const auto& entries = engine::EnumTableOf<EnumType>().Entries();
    return std::ranges::find(entries, engine::ToText(value), &engine::EnumTable::Entry::name) != entries.end();
}

/// Reads the value's text as a name or a number. A failure leaves the result as it was.
template <engine::NamedEnum EnumType, class Value>
bool ToEnum(const Value& value, EnumType& result) {
    const auto parsed = engine::TryParseEnum<EnumType>(engine::ToText(value));
    result = parsed.value_or(result);
    return parsed.has_value();
}

/// When case is ignored and two names differ only by it, the one declared first wins.
template <engine::NamedEnum EnumType>
class FromStringMap {
public:
    explicit FromStringMap(bool isCaseSensitive) : FromStringMap(EnumType{}, isCaseSensitive) {}
    FromStringMap(EnumType defaultValue = {}, bool isCaseSensitive = true)
        : _defaultValue(defaultValue), _isCaseSensitive(isCaseSensitive) {
        for (const auto& entry : engine::EnumTableOf<EnumType>().Entries()) {
            _dict.emplace(KeyOf(entry.name), static_cast<EnumType>(entry.value));
        }
    }

    EnumType Lookup(std::string_view name) const {
        EnumType value{};
        TryLookup(name, value);
        return value;
    }

    bool TryLookup(std::string_view name, EnumType& value) const {
        const auto found = _dict.find(KeyOf(name));
        value = found != _dict.end() ? found->second : _defaultValue;
        return found != _dict.end();
    }

private:
    std::string KeyOf(std::string_view name) const {
        return _isCaseSensitive ? std::string(name) : engine::ToUpper(name);
    }

    std::map<std::string, EnumType> _dict;
    EnumType _defaultValue;
    bool _isCaseSensitive;
};

}  // namespace TavrinEngine::EnumUtils
