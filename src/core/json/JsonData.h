/// One node of a JSON document.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/Enum.h"

class JsonData;
class JsonWriter;

/// Nodes are shared by identity. A null pointer is the absent document, which differs from a `None` node.
using JsonPtr = std::shared_ptr<JsonData>;

ENGINE_ENUM(JsonType, None, Object, Array, String, Int, Long, Double, Boolean);

/// Asking a node for what its kind does not hold throws std::logic_error; the helpers of JsonExtensions.h never do.
class JsonData {
public:
    using List = std::vector<JsonPtr>;
    using Member = std::pair<std::string, JsonPtr>;
    using MemberList = std::vector<Member>;

    JsonData() = default;
    explicit JsonData(bool value) : _value(value) {}
    explicit JsonData(int32_t value) : _value(value) {}
    explicit JsonData(int64_t value) : _value(value) {}
    explicit JsonData(double value) : _value(value) {}
    explicit JsonData(std::string value) : _value(std::move(value)) {}
    explicit JsonData(const char* value) : _value(std::string(value)) {}
    /// An array over that very list: later changes to the list are changes to the node.
    explicit JsonData(std::shared_ptr<List> elements) : _value(std::move(elements)) {}
    /// An empty container, or the zero of a scalar kind.
    explicit JsonData(JsonType type) { SetJsonType(type); }

    /// A node from a bool, double, float, int32_t, int64_t, text, shared List or Vector3 (as [x, y, z]).
    /// Throws std::invalid_argument for any other type.
    static JsonPtr FromValue(const std::any& value);

    JsonType GetJsonType() const { return static_cast<JsonType>(_value.index()); }
    /// Makes the node an empty one of that kind, unless it is of that kind already.
    void SetJsonType(JsonType type);
    bool IsObject() const { return GetJsonType() == JsonType::Object; }
    bool IsArray() const { return GetJsonType() == JsonType::Array; }
    bool IsString() const { return GetJsonType() == JsonType::String; }
    bool IsInt() const { return GetJsonType() == JsonType::Int; }
    bool IsLong() const { return GetJsonType() == JsonType::Long; }
    bool IsDouble() const { return GetJsonType() == JsonType::Double; }
    bool IsBoolean() const { return GetJsonType() == JsonType::Boolean; }

    const std::string& AsString() const;
    int32_t AsInt() const;
    int64_t AsLong() const;
    double AsDouble() const;
    bool AsBool() const;

    /// The number of elements or properties; 0 for any other kind.
    int Count() const;
    /// An array's element, or the value of an object's property at that place.
    const JsonPtr& At(int index) const;
    void RemoveAt(int index);

    /// An object's properties in insertion order; empty for any other kind.
    const MemberList& Members() const;
    bool ContainsKey(std::string_view key) const;
    /// The child under that key, which must exist.
    const JsonPtr& Get(std::string_view key) const;
    /// An existing key keeps its place. A `None` node becomes an object first.
    void Set(std::string key, JsonPtr value);
    bool Remove(std::string_view key);

    /// An array's elements; empty for any other kind.
    const List& Elements() const;
    /// A `None` node becomes an array first.
    void Add(JsonPtr element);

    /// A scalar's plain text ("True" for a bool), or a placeholder for any other kind.
    std::string ToString() const;
    /// The JSON text of the tree, in which absent children are null and `None` nodes are empty objects.
    std::string ToJson() const;
    void ToJson(JsonWriter& writer) const;

private:
    void Require(JsonType type) const;
    MemberList::const_iterator Find(std::string_view key) const;

    /// The alternatives are in the order of JsonType.
    std::variant<std::monostate, MemberList, std::shared_ptr<List>, std::string, int32_t, int64_t, double, bool> _value;
};

/// A new node: `MakeJson(3)`, `MakeJson("text")`, `MakeJson(JsonType::Object)`.
template <class... Value>
JsonPtr MakeJson(Value&&... value) {
    return std::make_shared<JsonData>(std::forward<Value>(value)...);
}
