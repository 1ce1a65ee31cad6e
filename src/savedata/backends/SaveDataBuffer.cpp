/*
 * Turns typed values held in memory into one text and back. A header names the layout and
 * key=TYPE~value pairs follow, so a lone int 3 under the key lives becomes
 * SaveDataBuffer:SIMPLE:lives=INT~3. Deserialize strips the header and passes each pair to
 * DeserializeTypeAndValue, where a failure costs one entry and not the whole text. The buffer
 * reaches no storage itself: Load and Save hand it to its handler, and report failure when there
 * is none.
 */
#include "savedata/backends/SaveDataBuffer.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Url.h"
#include "savedata/text/SimpleDataSerializer.h"

using namespace engine;

namespace TavrinEngine::SaveData {

namespace {

using EValueTypeID = SaveDataBuffer::EValueTypeID;
using ESerializeType = SaveDataBuffer::ESerializeType;
using TypeAndValue = SaveDataBuffer::TypeAndValue;

// Saved texts contain these marks, so changing one makes texts that were written earlier
// unreadable.
constexpr std::string_view SERIALIZED_DATA_HEADER_PREFIX = "SaveDataBuffer:";
constexpr char SERIALIZED_DATA_HEADER_TERMINATOR = ':';
constexpr char SERIALIZED_NULL[] = "null";
constexpr char TYPE_VALUE_SEPARATOR = '~';
/// Every character that may end a type's name; only the first one found splits.
constexpr std::array<char, 1> TYPE_VALUE_SEPARATOR_ARRAY = {TYPE_VALUE_SEPARATOR};

SimpleDataSerializer PairSerializer() { return {'&', '=', SERIALIZED_NULL}; }

// Returning nullopt lets a parser log and give up in a single statement; Deserialize calls it just
// for the log.
std::nullopt_t Fail(const std::string& message) {
    Log::Error(SaveDataBuffer::LOG_TAG + message);
    return std::nullopt;
}

// In texts NONE is spelt NULL, which C++ reserves; "NONE" itself names nothing.
template <class E>
std::string NameOf(E value) {
    return value == E::NONE ? "NULL" : EnumName(value);
}

template <class E>
std::optional<E> ParseName(const std::string& text) {
    const std::string name = Trim(text);
    if (name == "NONE") return std::nullopt;
    return name == "NULL" ? E::NONE : TryParseEnum<E>(name);
}

std::string ValueText(std::monostate) { return SERIALIZED_NULL; }
// Escaping keeps the pair characters out of the value: a&b is written as a%26b, as a bare & would
// end the pair early.
std::string ValueText(const NullableText& text) { return text ? UrlEscape(*text) : SERIALIZED_NULL; }
// The two overloads above win for an empty entry and for text, which leaves the bool and number
// types to this one.
std::string ValueText(auto number) { return ToText(number); }

std::string SerializeTypeAndValue(const TypeAndValue& entry) {
    // The variant's index is used as the type id, so the alternatives of TypeAndValue must stay in
    // the order of EValueTypeID. Reordering one alone would label values with the wrong type.
    return NameOf(static_cast<EValueTypeID>(entry.index())) + TYPE_VALUE_SEPARATOR +
           std::visit([](const auto& value) { return ValueText(value); }, entry);
}

std::optional<TypeAndValue> DeserializeTypeAndValue(const std::string& text) {
    if (text.empty()) return Fail("DeserializeTypeAndValue: Null or empty typeAndValueStr");

    // Only the first separator splits, so a value may contain more of them: STRING~a~b gives the
    // type STRING and the value a~b.
    const size_t cut =
        text.find_first_of(std::string_view(TYPE_VALUE_SEPARATOR_ARRAY.data(), TYPE_VALUE_SEPARATOR_ARRAY.size()));
    const std::string typeText = text.substr(0, cut);
    const auto type = ParseName<EValueTypeID>(typeText);
    if (!type) return Fail("DeserializeTypeAndValue: Failed to parse type string: " + typeText);
    const std::string valueText = cut == text.npos ? "" : text.substr(cut + 1);
    // Strings are handled before the checks for a missing value, because an empty text is valid
    // for them: STRING~ gives an empty text and STRING~null gives a null one.
    if (type == EValueTypeID::STRING) {
        return TypeAndValue(valueText == SERIALIZED_NULL ? NullableText() : UrlUnescape(valueText));
    }
    if (cut == text.npos) return Fail("DeserializeTypeAndValue: Unexpected no value string for type: " + NameOf(*type));
    if (valueText.empty()) return Fail("DeserializeTypeAndValue: Null or empty valueStr");

    // The type that the parser returns picks the variant's alternative, so each case below must
    // use the parser of its own type.
    const auto check = [&](const char* kind, const auto& value) -> std::optional<TypeAndValue> {
        if (value) return TypeAndValue(*value);
        return Fail(fmt::format("DeserializeTypeAndValue: Failed to parse {} value string: {}", kind, valueText));
    };
    switch (*type) {
        case EValueTypeID::BOOL: return check("bool", TryParseBool(valueText));
        case EValueTypeID::INT: return check("int", TryParseInt(valueText));
        case EValueTypeID::LONG: return check("long", TryParseLong(valueText));
        case EValueTypeID::ULONG: return check("ulong", TryParseULong(valueText));
        case EValueTypeID::FLOAT: return check("float", TryParseFloat(valueText));
        case EValueTypeID::DOUBLE: return check("double", TryParseDouble(valueText));
        default: return Fail("DeserializeTypeAndValue: Unexpected value type: " + NameOf(*type));
    }
}

/// Gives the layout, and leaves the rest in the text.
std::optional<ESerializeType> StripSerializedDataHeader(std::string& text) {
    if (!text.starts_with(SERIALIZED_DATA_HEADER_PREFIX)) {
        return Fail("StripSerializedDataHeader: Failed to find start of data header: " + text);
    }
    const size_t start = SERIALIZED_DATA_HEADER_PREFIX.size();
    // The search starts behind the prefix, which itself ends in the terminator. In
    // SaveDataBuffer:SIMPLE: the name starts at 15 and the terminator is found at 21, so 22
    // characters are erased.
    const size_t end = text.find(SERIALIZED_DATA_HEADER_TERMINATOR, start);
    if (end == text.npos) return Fail("StripSerializedDataHeader: Failed to find end of data header: " + text);
    const std::string name = text.substr(start, end - start);
    text.erase(0, end + 1);
    const auto layout = ParseName<ESerializeType>(name);
    return layout ? layout : Fail("StripSerializedDataHeader: Failed to parse serialize type: " + name);
}

}  // namespace

std::string SaveDataBuffer::Serialize() const {
    // The serializer asks for its pairs by index, so the entries are copied into a vector that can
    // be indexed.
    const std::vector<std::pair<std::string, TypeAndValue>> entries(_keyValuePairs.begin(), _keyValuePairs.end());
    const auto getKey = [&](int index) { return entries[index].first; };
    const auto getValue = [&](int index) { return SerializeTypeAndValue(entries[index].second); };
    return std::string(SERIALIZED_DATA_HEADER_PREFIX) + NameOf(ESerializeType::SIMPLE) +
           SERIALIZED_DATA_HEADER_TERMINATOR +
           PairSerializer().SerializePairs(static_cast<int>(entries.size()), getKey, getValue);
}

bool SaveDataBuffer::Deserialize(const std::string& text) {
    std::string pairs = text;
    const std::optional<ESerializeType> layout = StripSerializedDataHeader(pairs);
    if (layout != ESerializeType::SIMPLE) {
        Fail(layout ? "Deserialize: Unexpected serialized type: " + NameOf(*layout)
                    : "Deserialize: Failed to read data header");
        return false;
    }
    // Clearing waits until the header has been accepted, so a rejected text leaves the current
    // values alone. From here on the result is true, even if single entries are logged and
    // skipped.
    Clear();
    PairSerializer().DeserializePairs(pairs, nullptr, [&](int, const std::string& key, const NullableText& value) {
        if (const std::optional<TypeAndValue> entry = DeserializeTypeAndValue(value.value_or(""))) {
            // If a key occurs twice, the later entry wins.
            _keyValuePairs[key] = *entry;
        } else {
            Fail("DeserializeSimple.setPair: Failed to deserialize typeAndValueStr for key: '" + value.value_or("") +
                 "', key=" + key);
        }
    });
    return true;
}

Event<>& SaveDataBuffer::_pOnAccessibleStateChanged() { throw std::logic_error("SaveDataBuffer is always accessible"); }

void SaveDataBuffer::Load(DOnLoadSaveResult onResult) {
    // Without a handler the failure is reported at once, before this returns.
    if (!_loadSaveHandler) return ReportResult(onResult, false);
    _loadSaveHandler->Load(*this, onResult);
}

void SaveDataBuffer::Save(DOnLoadSaveResult onResult) {
    if (!_loadSaveHandler) return ReportResult(onResult, false);
    _loadSaveHandler->Save(*this, onResult);
}

}  // namespace TavrinEngine::SaveData
