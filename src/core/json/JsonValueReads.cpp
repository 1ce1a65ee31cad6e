// The typed reads of JsonExtensions.h.
#include <cmath>
#include <limits>
#include <utility>

#include "core/json/JsonExtensions.h"
#include "engine/base/Text.h"

using namespace engine;

namespace Extensions {

namespace {

// Makes a null pointer and a `None` node look the same, so the reads below need no null check of
// their own before they switch on the kind.
JsonType KindOf(const JsonPtr& data) { return data ? data->GetJsonType() : JsonType::None; }

// The result is overwritten even on failure, with T(): 0, false or the empty text. A default that
// the caller put there beforehand does not survive, so the returned flag has to be checked.
template <class T>
bool Deliver(std::optional<T> value, T& result) {
    result = value.value_or(T());
    return value.has_value();
}

// Drops the fraction towards zero, or gives nothing when the value does not fit. The range tests
// are written as negated conditions so that NaN, for which every comparison is false, is turned
// away too.
template <class T>
std::optional<T> Truncate(double value) {
    using Limits = std::numeric_limits<T>;
    const auto highest = static_cast<double>(Limits::max());
    // For int32_t the upper bound is 2147483648, exclusive: 2147483647.9 still becomes 2147483647.
    // The larger bound is exact as a double, which is why this branch can add 1 and the 64-bit one
    // cannot.
    if constexpr (sizeof(T) < sizeof(int64_t)) {
        // A fraction above the largest value truncates onto it.
        if (!(value >= static_cast<double>(Limits::min()) && value < highest + 1)) return std::nullopt;
        return static_cast<T>(value);
    } else {
        // The largest 64-bit values round up as doubles, so that bound itself must not be cast.
        if (!(value >= static_cast<double>(Limits::min()) && value <= highest)) return std::nullopt;
        // For int64_t the bound is 9223372036854775808.0, one more than the type holds, so a value
        // equal to it yields 9223372036854775807 without a cast.
        return value == highest ? Limits::max() : static_cast<T>(value);
    }
}

// T follows from the parse function that the caller passes, and with it the range that is
// enforced. Int and Long are accepted whatever the flags say; the flags open up the other kinds
// one by one.
template <class T>
std::optional<T> ReadInteger(const JsonPtr& data, bool allowDouble, bool allowString, bool allowBool,
                             std::optional<T> (*parse)(std::string_view)) {
    switch (KindOf(data)) {
        case JsonType::Int: return static_cast<T>(data->AsInt());
        case JsonType::Long:
            // Only a T narrower than 64 bits needs the check: read as int32_t, a Long of
            // 3000000000 gives no value instead of a wrapped one.
            if (sizeof(T) < sizeof(int64_t) && !std::in_range<T>(data->AsLong())) return std::nullopt;
            return static_cast<T>(data->AsLong());
        case JsonType::Double: return allowDouble ? Truncate<T>(data->AsDouble()) : std::nullopt;
        case JsonType::String: return allowString ? parse(data->AsString()) : std::nullopt;
        // True reads as 1 and false as 0.
        case JsonType::Boolean: return allowBool ? std::optional<T>(data->AsBool()) : std::nullopt;
        default: return std::nullopt;
    }
}

// Whole numbers are converted without a range check, since every 64-bit integer lies within the
// range of a float, though it may be rounded.
template <class T>
std::optional<T> ReadReal(const JsonPtr& data, bool allowString, std::optional<T> (*parse)(std::string_view, Culture)) {
    switch (KindOf(data)) {
        case JsonType::Int: return static_cast<T>(data->AsInt());
        case JsonType::Long: return static_cast<T>(data->AsLong());
        case JsonType::Double:
            // Applies to float only: 1e39 is beyond its largest value and gives nothing, and
            // neither NaN nor infinity passes the comparison. For double the value goes through as
            // it is.
            if (sizeof(T) < sizeof(double) && !(std::abs(data->AsDouble()) <= std::numeric_limits<T>::max()))
                return std::nullopt;
            return static_cast<T>(data->AsDouble());
        // Strings are parsed with the current culture, unlike in ReadInteger, so what a text
        // yields can depend on that setting.
        case JsonType::String: return allowString ? parse(data->AsString(), Culture::Current()) : std::nullopt;
        default: return std::nullopt;
    }
}

// Tries a real Boolean first, then a string as a truth word, then a number, where anything but 0
// is true. A string such as "2" that is no truth word therefore needs both flags to count.
std::optional<bool> ReadBool(const JsonPtr& data, bool allowString, bool allowInt) {
    if (KindOf(data) == JsonType::Boolean) return data->AsBool();
    if (KindOf(data) == JsonType::String && allowString) {
        if (const auto value = TryParseBool(data->AsString())) return value;
    }
    // Doubles are refused here, so 1.0 is no truth value. TryParseLong makes this a 64-bit read,
    // so a large Long is not lost before the comparison with 0.
    const auto number = allowInt ? ReadInteger(data, false, allowString, false, TryParseLong) : std::nullopt;
    return number ? std::optional(*number != 0) : std::nullopt;
}

}  // namespace

// The plain reads from here to TryGetBool ask TryGet for one kind and convert nothing themselves.
// The ones that end in Value go through the converting helpers above.
std::optional<std::string> TryGetString(const JsonPtr& data, std::string_view key) {
    const JsonPtr child = TryGet(data, key, JsonType::String);
    return child ? std::optional(child->AsString()) : std::nullopt;
}

// The default stands in only when there is no string child; a stored empty text is returned as it
// is.
std::string TryGetString(const JsonPtr& data, std::string_view key, std::string_view defaultValue) {
    return TryGetString(data, key).value_or(std::string(defaultValue));
}

int32_t TryGetInt(const JsonPtr& data, std::string_view key, int32_t defaultValue) {
    const JsonPtr child = TryGet(data, key, JsonType::Int);
    return child ? child->AsInt() : defaultValue;
}

double TryGetDouble(const JsonPtr& data, std::string_view key, double defaultValue) {
    const JsonPtr child = TryGet(data, key, JsonType::Double);
    return child ? child->AsDouble() : defaultValue;
}

bool TryGetBool(const JsonPtr& data, std::string_view key, bool defaultValue) {
    const JsonPtr child = TryGet(data, key, JsonType::Boolean);
    return child ? child->AsBool() : defaultValue;
}

// With allowNonString any node is taken in its ToString form. Null data fails either way and
// leaves the result empty.
bool TryGetStringValue(const JsonPtr& data, std::string& result, bool allowNonString) {
    return Deliver(data && (data->IsString() || allowNonString) ? std::optional(data->ToString()) : std::nullopt,
                   result);
}

bool TryGetBoolValue(const JsonPtr& data, bool& result, bool allowString, bool allowInt) {
    return Deliver(ReadBool(data, allowString, allowInt), result);
}

bool TryGetIntValue(const JsonPtr& data, int32_t& result, bool allowDouble, bool allowString, bool allowBool) {
    return Deliver(ReadInteger(data, allowDouble, allowString, allowBool, TryParseInt), result);
}

// The 64-bit variants differ from TryGetIntValue only in the parser, which makes T wider and so
// skips the range check for a Long.
bool TryGetLongValue(const JsonPtr& data, int64_t& result, bool allowDouble, bool allowString, bool allowBool) {
    return Deliver(ReadInteger(data, allowDouble, allowString, allowBool, TryParseLong), result);
}

bool TryGetULongValue(const JsonPtr& data, uint64_t& result, bool allowDouble, bool allowString, bool allowBool) {
    return Deliver(ReadInteger(data, allowDouble, allowString, allowBool, TryParseULong), result);
}

bool TryGetFloatValue(const JsonPtr& data, float& result, bool allowString) {
    return Deliver(ReadReal(data, allowString, TryParseFloat), result);
}

bool TryGetDoubleValue(const JsonPtr& data, double& result, bool allowString) {
    return Deliver(ReadReal(data, allowString, TryParseDouble), result);
}

// The child reads add just the lookup. When TryGet gives null, the value read fails as for any
// null node: the result is reset and the answer is false.
bool TryGetStringChildValue(const JsonPtr& parent, std::string_view key, std::string& result, bool allowNonString) {
    return TryGetStringValue(TryGet(parent, key), result, allowNonString);
}

bool TryGetBoolChildValue(const JsonPtr& parent, std::string_view key, bool& result, bool allowString, bool allowInt) {
    return TryGetBoolValue(TryGet(parent, key), result, allowString, allowInt);
}

bool TryGetIntChildValue(const JsonPtr& parent, std::string_view key, int32_t& result, bool allowDouble,
                         bool allowString, bool allowBool) {
    return TryGetIntValue(TryGet(parent, key), result, allowDouble, allowString, allowBool);
}

bool TryGetLongChildValue(const JsonPtr& parent, std::string_view key, int64_t& result, bool allowDouble,
                          bool allowString, bool allowBool) {
    return TryGetLongValue(TryGet(parent, key), result, allowDouble, allowString, allowBool);
}

bool TryGetULongChildValue(const JsonPtr& parent, std::string_view key, uint64_t& result, bool allowDouble,
                           bool allowString, bool allowBool) {
    return TryGetULongValue(TryGet(parent, key), result, allowDouble, allowString, allowBool);
}

bool TryGetFloatChildValue(const JsonPtr& parent, std::string_view key, float& result, bool allowString) {
    return TryGetFloatValue(TryGet(parent, key), result, allowString);
}

bool TryGetDoubleChildValue(const JsonPtr& parent, std::string_view key, double& result, bool allowString) {
    return TryGetDoubleValue(TryGet(parent, key), result, allowString);
}

}  // namespace Extensions
