/*
 * Turns keys and values into separated text and back, with callbacks to fetch and deliver the
 * pieces. The pair methods do the core work: the record methods call them once per record with the
 * record index bound in front, and the property and list methods wrap an object's properties as
 * indexed callbacks. Reading splits by the outer separator first and by the inner one after it, so
 * it needs the same separators as the writing did. Malformed pairs and properties that fail with a
 * standard exception are logged and passed over, and the rest is still read.
 */
#include "savedata/text/SimpleDataSerializer.h"

#include "engine/base/Log.h"

using namespace engine;

namespace {

// One UTF-16 unit can take several bytes in UTF-8: U+00AC becomes C2 AC. Joining and splitting
// therefore work with a string, not a single char.
std::string TextOf(char16_t separator) { return ToUtf8(std::u16string_view(&separator, 1)); }

}  // namespace

SimpleDataSerializer::SimpleDataSerializer(Separator recordSeparator, Separator pairSeparator,
                                           Separator keyValueSeparator, NullableText nullValue)
    : _recordSeparator(recordSeparator),
      _pairSeparator(pairSeparator),
      _keyValueSeparator(keyValueSeparator),
      _nullValue(std::move(nullValue)) {}

// The three-argument constructor gives the result INVALID_SEPARATOR as its record separator. The
// callers go on to the pair methods alone, which do not read it.
SimpleDataSerializer SimpleDataSerializer::With(OptionalSeparator pairSeparator,
                                                OptionalSeparator keyValueSeparator) const {
    return {pairSeparator.value_or(_pairSeparator), keyValueSeparator.value_or(_keyValueSeparator), _nullValue};
}

std::vector<std::string> SimpleDataSerializer::Pieces(std::string_view data, Separator separator) {
    // The test makes an empty text count as zero pieces, so DeserializePairs reports 0 and
    // delivers no pair.
    return data.empty() ? std::vector<std::string>() : Split(data, TextOf(separator));
}

std::string SimpleDataSerializer::SerializePairs(int pairCount, const DGetPairText& getKey,
                                                 const DGetPairText& getValue) const {
    if (!getKey || !getValue) return {};
    std::vector<std::string> pairs;
    for (int pair = 0; pair < pairCount; ++pair) {
        const NullableText key = getKey(pair);
        if (!key) continue;
        NullableText value = getValue(pair);
        // With the null text "null", a null value under the key "a" is written as "a=null".
        // Without a null text, value stays empty and the next test drops the pair.
        if (!value) value = _nullValue;
        if (value) pairs.push_back(*key + TextOf(_keyValueSeparator) + *value);
    }
    return Join(pairs, TextOf(_pairSeparator));
}

std::string SimpleDataSerializer::SerializeRecords(int recordCount, const std::function<int(int)>& getPairCount,
                                                   const DGetRecordText& getKey, const DGetRecordText& getValue) const {
    // This has to be tested here: a function bound with bind_front does not count as empty, so
    // SerializePairs could not notice a missing getKey or getValue.
    if (!getPairCount || !getKey || !getValue) return {};
    std::vector<std::string> records;
    for (int record = 0; record < recordCount; ++record) {
        // A record without pairs still adds its empty text, which holds its place among the
        // records.
        records.push_back(
            SerializePairs(getPairCount(record), std::bind_front(getKey, record), std::bind_front(getValue, record)));
    }
    return Join(records, TextOf(_recordSeparator));
}

std::string SimpleDataSerializer::SerializeProperties(const Properties& properties, OptionalSeparator pairSeparator,
                                                      OptionalSeparator keyValueSeparator) const {
    const auto getKey = [&](int index) { return properties[index]._key; };
    // SerializePairs asks for the key first, so _serialize does not run for a property whose key
    // is null.
    const auto getValue = [&](int index) { return properties[index]._serialize(); };
    return With(pairSeparator, keyValueSeparator).SerializePairs(static_cast<int>(properties.size()), getKey, getValue);
}

std::string SimpleDataSerializer::Serialize(ISerializable& obj) {
    return SimpleDataSerializer().SerializeProperties(obj.GetKeySerializableProperties());
}

std::string SimpleDataSerializer::SerializeList(std::span<ISerializable* const> list, OptionalSeparator pairSeparator,
                                                OptionalSeparator keyValueSeparator, OptionalSeparator listSeparator) {
    // The separators are settled once for the whole list; SerializeProperties then gets no
    // overrides and keeps them.
    const SimpleDataSerializer serializer = SimpleDataSerializer().With(pairSeparator, keyValueSeparator);
    std::vector<std::string> texts;
    // The pointers are followed without a test, so the list may hold no null.
    for (ISerializable* obj : list)
        texts.push_back(serializer.SerializeProperties(obj->GetKeySerializableProperties()));
    return Join(texts, TextOf(listSeparator.value_or(DEFAULT_LIST_SEPARATOR)));
}

void SimpleDataSerializer::DeserializePairs(std::string_view data, const DSetCount& setPairCount,
                                            const DSetPair& setPair) const {
    const std::vector<std::string> pieces = Pieces(data, _pairSeparator);
    // Reported before the first pair, so that the receiver can make room for the indices to come.
    if (setPairCount) setPairCount(static_cast<int>(pieces.size()));
    for (int pair = 0; pair < std::ssize(pieces); ++pair) {
        const std::vector<std::string> parts = Pieces(pieces[pair], _keyValueSeparator);
        // A value may not contain the key-value separator: "a=b=c" gives three parts and ends in
        // the error below. A skipped piece keeps its index, so the indices passed to setPair can
        // have gaps.
        if (parts.size() == 2) {
            // Without a null text this comparison is false for every string, and the value is
            // passed on as text.
            setPair(pair, parts[0], parts[1] == _nullValue ? std::nullopt : NullableText(parts[1]));
        } else if (!parts.empty()) {
            Log::Error(fmt::format("{}DeserializeKeyValue: Failed to split key-value: {}, sep={}", LOG_TAG,
                                   pieces[pair], TextOf(_keyValueSeparator)));
        }
    }
}

void SimpleDataSerializer::DeserializeRecords(std::string_view data, const DSetCount& setRecordCount,
                                              const std::function<void(int, int)>& setPairCount,
                                              const DSetRecordPair& setPair) const {
    const std::vector<std::string> records = Pieces(data, _recordSeparator);
    if (setRecordCount) setRecordCount(static_cast<int>(records.size()));
    for (int record = 0; record < std::ssize(records); ++record) {
        // Runs once for each record, with 0 for an empty one, and before the pairs of that record.
        const auto setCount = [&](int count) {
            if (setPairCount) setPairCount(record, count);
        };
        DeserializePairs(records[record], setCount, std::bind_front(setPair, record));
    }
}

void SimpleDataSerializer::DeserializeProperties(const Properties& properties, std::string_view data,
                                                 OptionalSeparator pairSeparator,
                                                 OptionalSeparator keyValueSeparator) const {
    // The index alone picks the property; the key read from the text serves only for the message.
    // Properties beyond the last pair are not touched and keep their values.
    const auto setPair = [&](int index, const std::string& key, const NullableText& value) {
        if (index >= std::ssize(properties)) {
            return Log::Error(fmt::format("{}DeserializeProperties: No property for pair {}: {}", LOG_TAG, index, key));
        }
        // One failing property must not stop the others, so its exception ends here. An empty
        // _deserialize is caught too, as std::bad_function_call is a std::exception; anything not
        // derived from that passes through to the caller.
        try {
            properties[index]._deserialize(value);
        } catch (const std::exception& error) {
            Log::Error(
                fmt::format("{} An exception was thrown in SerializableProperty._deserialize(): key = \"{}\", "
                            "serialized value = \"{}\". The exception was:",
                            LOG_TAG, properties[index]._key.value_or(""), value.value_or("")));
            Log::Error(fmt::format("{} {}", LOG_TAG, error.what()));
        }
    };
    With(pairSeparator, keyValueSeparator).DeserializePairs(data, nullptr, setPair);
}
