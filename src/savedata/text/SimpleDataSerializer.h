/// Joins keys and values into one separator-delimited text, and splits it again. Nothing is escaped.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/base/Text.h"
#include "savedata/text/NullableText.h"

// Holds the separators and the null text, which the conversion methods leave unchanged, so one
// instance can serve many texts. Data nests as records, then pairs, then key and value, and no
// separator may occur inside the texts it divides.
class SimpleDataSerializer {
public:
    /// A 16-bit character; the texts hold it in UTF-8.
    using Separator = char16_t;
    using OptionalSeparator = std::optional<Separator>;

    using DSerialize = std::function<NullableText()>;
    using DDeserialize = std::function<void(const NullableText&)>;

    // One slot of an object's text: a key and two callbacks that write and read the value. The
    // callbacks usually refer to the object, so they must not be run after it is gone or has
    // moved.
    struct SerializableProperty {
        // Null leaves the property out when writing. When reading, it only names the property in
        // the error log.
        NullableText _key;
        DSerialize _serialize;
        // Gets none when the stored value equals the null text. It may throw a std::exception to
        // reject a value; DeserializeProperties logs it and goes on with the next pair.
        DDeserialize _deserialize;
    };
    using Properties = std::vector<SerializableProperty>;

    // The order of the returned properties is part of the stored format, as reading goes by
    // position. Moving one or inserting one in the middle gives old texts another meaning; one
    // added at the end merely keeps its initial value when an old text is read.
    class ISerializable {
    public:
        virtual ~ISerializable() = default;
        virtual Properties GetKeySerializableProperties() = 0;
    };

    using DGetPairText = std::function<NullableText(int pair)>;
    using DGetRecordText = std::function<NullableText(int record, int pair)>;
    using DSetCount = std::function<void(int count)>;
    using DSetPair = std::function<void(int pair, const std::string& key, const NullableText& value)>;
    using DSetRecordPair = std::function<void(int record, int pair, const std::string& key, const NullableText& value)>;

    static constexpr char LOG_TAG[] = "[SimpleDataSerializer] ";
    static constexpr Separator DEFAULT_RECORD_SEPARATOR = u'#';
    static constexpr Separator DEFAULT_PAIR_SEPARATOR = u';';
    static constexpr Separator DEFAULT_KEY_VALUE_SEPARATOR = u'=';
    static constexpr Separator DEFAULT_LIST_SEPARATOR = u'\u00AC';
    // Fills the record separator of a serializer that is built for pairs alone.
    static constexpr Separator INVALID_SEPARATOR = 0;

    /// nullValue stands for a null value; without it such pairs are left out.
    explicit SimpleDataSerializer(NullableText nullValue = std::nullopt) : _nullValue(std::move(nullValue)) {}
    // Mind the order of the arguments: the first separator here divides pairs, while in the
    // four-argument form it divides records.
    SimpleDataSerializer(Separator pairSeparator, Separator keyValueSeparator, NullableText nullValue)
        : SimpleDataSerializer(INVALID_SEPARATOR, pairSeparator, keyValueSeparator, std::move(nullValue)) {}
    SimpleDataSerializer(Separator recordSeparator, Separator pairSeparator, Separator keyValueSeparator,
                         NullableText nullValue);

    /// A null key skips its pair.
    std::string SerializePairs(int pairCount, const DGetPairText& getKey, const DGetPairText& getValue) const;
    std::string SerializeRecords(int recordCount, const std::function<int(int record)>& getPairCount,
                                 const DGetRecordText& getKey, const DGetRecordText& getValue) const;
    std::string SerializeProperties(const Properties& properties, OptionalSeparator pairSeparator = {},
                                    OptionalSeparator keyValueSeparator = {}) const;

    /// The counts include empty and malformed pieces, which are skipped.
    void DeserializePairs(std::string_view data, const DSetCount& setPairCount, const DSetPair& setPair) const;
    // Calls come in the order of the text: the record count, then for each record its pair count
    // and its pairs. Either count callback may be empty, but setPair is called untested and must
    // be given if there are pairs.
    void DeserializeRecords(std::string_view data, const DSetCount& setRecordCount,
                            const std::function<void(int record, int count)>& setPairCount,
                            const DSetRecordPair& setPair) const;
    /// Pairs are matched to properties by position, not by key.
    void DeserializeProperties(const Properties& properties, std::string_view data,
                               OptionalSeparator pairSeparator = {}, OptionalSeparator keyValueSeparator = {}) const;

    static std::string Serialize(ISerializable& obj);
    static std::string SerializeList(std::span<ISerializable* const> list, OptionalSeparator pairSeparator = {},
                                     OptionalSeparator keyValueSeparator = {}, OptionalSeparator listSeparator = {});

    // T needs a default constructor and GetKeySerializableProperties, but need not derive from
    // ISerializable. What the text does not set stays as the constructor left it.
    template <class T>
    static T Deserialize(std::string_view data) {
        T obj;
        // The property list is a temporary that ends with this statement, so callbacks bound to
        // obj have run before obj is returned.
        SimpleDataSerializer().DeserializeProperties(obj.GetKeySerializableProperties(), data);
        return obj;
    }
    template <class T>
    static std::vector<T> DeserializeList(std::string_view data, OptionalSeparator pairSeparator = {},
                                          OptionalSeparator keyValueSeparator = {},
                                          OptionalSeparator listSeparator = {}) {
        std::vector<T> list;
        for (const std::string& piece : Pieces(data, listSeparator.value_or(DEFAULT_LIST_SEPARATOR))) {
            // The new element is filled before the next emplace_back, which may move the elements
            // and leave callbacks bound to their old addresses. Each piece makes an element, even
            // if none of its pairs can be read.
            SimpleDataSerializer().DeserializeProperties(list.emplace_back().GetKeySerializableProperties(), piece,
                                                         pairSeparator, keyValueSeparator);
        }
        return list;
    }

private:
    /// None for an empty text.
    static std::vector<std::string> Pieces(std::string_view data, Separator separator);
    SimpleDataSerializer With(OptionalSeparator pairSeparator, OptionalSeparator keyValueSeparator) const;

    Separator _recordSeparator = DEFAULT_RECORD_SEPARATOR;
    Separator _pairSeparator = DEFAULT_PAIR_SEPARATOR;
    Separator _keyValueSeparator = DEFAULT_KEY_VALUE_SEPARATOR;
    // If none, null values are left out when writing, and every value read counts as text.
    NullableText _nullValue;
};
