// Copies of a group between backends, by way of an entry text that is never stored.
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "savedata/store/SaveDataGroup.h"

using namespace engine;

namespace TavrinEngine::SaveData {

namespace {

// typeData is set in each entry that SplitEntry returns, so DeserializeEntry dereferences it
// without a test of its own.
struct ParsedEntry {
    std::string key;
    const ValueTypeData* typeData = nullptr;
    std::string valueText;
};

// Logs and gives nullopt, which converts to the optional result of the caller, so a refusal there
// is a single return.
std::nullopt_t Fail(const std::string& message) {
    Log::Error(SaveDataGroup::S_LOG_TAG + message);
    return std::nullopt;
}

// Cuts at the first two bars only, so the value may hold bars itself: "k|T|a|b" gives the key "k",
// the type text "T" and the value "a|b". An empty key, an empty type or an unknown type is
// refused, but an empty value is accepted.
std::optional<ParsedEntry> SplitEntry(const std::string& line) {
    const size_t keyEnd = line.find('|');
    if (keyEnd == line.npos || keyEnd == 0) {
        return Fail("DeserializeEntry: Failed to find key string in entry: " + line);
    }
    const size_t typeEnd = line.find('|', keyEnd + 1);
    if (typeEnd == line.npos || typeEnd == keyEnd + 1) {
        return Fail("DeserializeEntry: Failed to find value type string in entry: " + line);
    }
    // For "ab|T|5", keyEnd is 2 and typeEnd is 4, so the type text starts at 3 and is 4 - 2 - 1 =
    // 1 character long.
    const std::string typeText = line.substr(keyEnd + 1, typeEnd - keyEnd - 1);
    const ValueTypeData* typeData = GetValueTypeData(typeText);
    if (!typeData)
        return Fail("DeserializeEntry: Failed to find value type: '" + typeText + "' for entry '" + line + "'");
    return ParsedEntry{line.substr(0, keyEnd), typeData, line.substr(typeEnd + 1)};
}

}  // namespace

// Sends the entries to the target by setting _copyToBackendParams while Deserialize runs, since
// WritingSide is built from that field. A backend in the field also marks a copy in progress, and
// a second one is refused.
void SaveDataGroup::CopyTo(Ref<ISaveDataBackend> copyToBackend, bool isPrefixKeysInCopyToBackend) {
    if (const Ref<ISaveDataBackend> target = _copyToBackendParams._pBackend()) {
        return Log::Error(LOG_TAG() + "CopyTo: Already copying to: " + target->ToString());
    }
    // Read first: a key adopted while reading must rewrite the group's own key list, not the target's.
    const std::string text = Serialize();
    _copyToBackendParams = BackendParams::NonDefaultBackend(copyToBackend, isPrefixKeysInCopyToBackend);
    Deserialize(text);
    // Must be reset on the way out: while it holds a backend, writes stay redirected and each
    // further CopyTo is refused.
    _copyToBackendParams = {};
}

void SaveDataGroup::CopyFrom(Ref<ISaveDataBackend> copyFromBackend, bool isPrefixKeysInCopyFromBackend) {
    if (const Ref<ISaveDataBackend> source = _copyFromBackendParams._pBackend()) {
        return Log::Error(LOG_TAG() + "CopyFrom: Already copying from: " + source->ToString());
    }
    // No key list comes with these params, whereas a migration passes the list that was kept from
    // before the switch.
    CopyFrom({BackendParams::NonDefaultBackend(copyFromBackend, isPrefixKeysInCopyFromBackend), nullptr});
}

// Redirects reading for as long as the two _copyFrom fields are set, and clears both afterwards.
// The result names the keys that were written, which CopyAndDelete then takes as the keys it may
// delete from the source. It is empty if another copy is under way.
std::vector<std::string> SaveDataGroup::CopyFrom(const Side& source) {
    if (_copyFromBackendParams._pBackend()) {
        Log::Error(LOG_TAG() + "CopyFrom: Already copying from: " + _copyFromBackendParams.ToString());
        return {};
    }
    _copyFromKeyList = source.keyList;
    _copyFromBackendParams = source.params;
    std::vector<std::string> copied = Deserialize(Serialize());
    _copyFromKeyList = nullptr;
    _copyFromBackendParams = {};
    return copied;
}

// An entry that fails is logged and left out, so one bad key does not stop the others. Count is
// asked again on each pass, so a key appended to the list during the loop is still reached.
std::string SaveDataGroup::Serialize() {
    const std::shared_ptr<KeyList> keyList = ReadingSide().keyList;
    std::string text;
    for (int index = 0; index < keyList->Count(); ++index) {
        const std::string key = (*keyList)[index]->_key;
        if (const NullableText line = SerializeEntry(key)) {
            text += *line + "\n";
        } else {
            Log::Error(LOG_TAG() + "Serialize: Failed to serialize entry: " + ToText(index) + ": " + key);
        }
    }
    return text;
}

// Needs the group's own backend even when the reading side is another one, so a group without a
// backend copies nothing.
NullableText SaveDataGroup::SerializeEntry(const std::string& key) {
    if (!_backendParams._pBackend()) return std::nullopt;
    const auto fail = [&](const std::string& message) {
        Log::Info(LOG_TAG() + message);
        return std::nullopt;
    };
    const Side side = ReadingSide();
    const KeyList::Entry entry = side.keyList->FindKeyData(key, side.params);
    if (!entry) return fail("SerializeEntry: Failed to find key: " + key);
    const ValueTypeData* typeData = GetValueTypeData(entry->_valueType);
    if (!typeData) {
        return fail("SerializeEntry: Failed to find value type data for type: " + EnumName(entry->_valueType));
    }
    // A getter would turn a missing value into a zero.
    const bool isPresent = side.params._pBackend()->HasKey(GetFullKey(key, side.params._pIsPrefixKeys()));
    const NullableText valueText = isPresent ? GetValue(key, *typeData) : std::nullopt;
    if (!valueText) return fail("SerializeEntry: Failed to get value string for key: " + key);

    // A key "a|b" would come back from SplitEntry as the key "a" with the type "b", while a bar in
    // the value does no harm. An entry refused for this is missing from the copied keys, so a
    // migration does not delete its value from the source.
    const std::string line = fmt::format("{}|{}|{}", key, typeData->_serializedTypeId, *valueText);
    // Such a line would read back cut short, or as other entries.
    if (Contains(key, "|") || line.find_first_of("\r\n") != line.npos) return std::nullopt;
    return line;
}

// The text must be in a form that the matching parser in SetValue reads back, so a change to one
// of the two needs the same change in the other.
NullableText SaveDataGroup::GetValue(const std::string& key, const ValueTypeData& typeData) {
    switch (typeData._valueType) {
        case EValueType::INT: return ToText(GetInt(key, 0));
        case EValueType::FLOAT: return ToText(GetFloat(key, 0), "R");
        case EValueType::STRING: return GetString(key, std::nullopt);
        case EValueType::BOOL: return ToText(GetBool(key, false));
        case EValueType::LONG: return ToText(GetLong(key, 0));
        case EValueType::ULONG: return ToText(GetULong(key, 0));
        case EValueType::DOUBLE: return ToText(GetDouble(key, 0), "R");
        case EValueType::DATE_TIME: return ToText(GetDateTime(key, DateTime::MinValue()));
        default: Log::Error(LOG_TAG() + "GetValue: Unexpected value type: " + EnumName(typeData._valueType));
    }
    return std::nullopt;
}

std::vector<std::string> SaveDataGroup::Deserialize(const std::string& text) {
    std::vector<std::string> lines = Split(text, '\n');
    // The newline after the last entry leaves an empty part at the end, which is dropped here.
    // back() needs at least one part, even for an empty text.
    if (lines.back().empty()) lines.pop_back();

    std::vector<std::string> written;
    const std::shared_ptr<KeyList> keyList = WritingSide().keyList;
    // The local pointer keeps both calls on the same list. A line that fails is only logged, so
    // the loop still arrives at EndChange.
    keyList->BeginChange();
    for (const std::string& line : lines) {
        if (const NullableText key = DeserializeEntry(line)) {
            written.push_back(*key);
        } else {
            Log::Error(LOG_TAG() + "Deserialize: Failed to deserialize entry: " + line);
        }
    }
    keyList->EndChange();
    return written;
}

// Gives the key once its value has been parsed and passed to a setter. The setters return nothing,
// so the key says no more than that.
NullableText SaveDataGroup::DeserializeEntry(const std::string& line) {
    const std::optional<ParsedEntry> entry = SplitEntry(line);
    if (!entry) Log::Error(LOG_TAG() + "DeserializeEntry: Failed to deserialize entry: " + line);
    if (!entry || !SetValue(entry->key, entry->valueText, *entry->typeData)) return std::nullopt;
    return entry->key;
}

// The parsers give optionals, and the lambda calls the setter only for one with a value. An INT
// entry with the text "12" ends in SetInt(key, 12), while one that does not parse is logged,
// writes nothing and gives false.
bool SaveDataGroup::SetValue(const std::string& key, const std::string& valueText, const ValueTypeData& typeData) {
    const auto set = [&](const char* kind, const auto& value, auto setter) {
        if (value) {
            (this->*setter)(key, *value);
        } else {
            Log::Error(LOG_TAG() + "SetValue: Failed to parse value as " + kind + ": " + valueText);
        }
        return value.has_value();
    };
    switch (typeData._valueType) {
        case EValueType::INT: return set("int", TryParseInt(valueText), &SaveDataGroup::SetInt);
        case EValueType::FLOAT: return set("float", TryParseFloat(valueText), &SaveDataGroup::SetFloat);
        // Text needs no parsing, so this case cannot fail, and an empty value is written as an
        // empty string.
        case EValueType::STRING: SetString(key, valueText); return true;
        case EValueType::BOOL: return set("bool", TryParseBool(valueText), &SaveDataGroup::SetBool);
        case EValueType::LONG: return set("long", TryParseLong(valueText), &SaveDataGroup::SetLong);
        case EValueType::ULONG: return set("ulong", TryParseULong(valueText), &SaveDataGroup::SetULong);
        case EValueType::DOUBLE: return set("double", TryParseDouble(valueText), &SaveDataGroup::SetDouble);
        case EValueType::DATE_TIME: return set("DateTime", TryParseDateTime(valueText), &SaveDataGroup::SetDateTime);
        default: Log::Error(LOG_TAG() + "SetValue: Unexpected value type: " + EnumName(typeData._valueType));
    }
    return false;
}

}  // namespace TavrinEngine::SaveData
