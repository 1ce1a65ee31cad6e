#include "core/json/JsonData.h"

#include <algorithm>
#include <stdexcept>

#include "core/json/JsonWriter.h"
#include "core/reflection/TypeName.h"
#include "engine/base/Text.h"
#include "engine/math/Vector.h"

using namespace engine;

namespace {

/// A node of the value when it has one of these types.
template <class... Types>
JsonPtr MakeFromAnyOf(const std::any& value) {
    JsonPtr node;
    ((value.type() == typeid(Types) && (node = MakeJson(std::any_cast<const Types&>(value)))) || ...);
    return node;
}

}  // namespace

JsonPtr JsonData::FromValue(const std::any& value) {
    if (JsonPtr node =
            MakeFromAnyOf<bool, double, float, int32_t, int64_t, std::string, const char*, std::shared_ptr<List>>(
                value)) {
        return node;
    }
    if (const auto* vector = std::any_cast<Vector3>(&value)) {
        return MakeJson(std::make_shared<List>(List{MakeJson(vector->x), MakeJson(vector->y), MakeJson(vector->z)}));
    }
    throw std::invalid_argument("A JSON node cannot hold a value of type " + FullTypeName(value.type()));
}

void JsonData::SetJsonType(JsonType type) {
    if (type == GetJsonType()) return;
    switch (type) {
        case JsonType::None: _value = std::monostate(); break;
        case JsonType::Object: _value = MemberList(); break;
        case JsonType::Array: _value = std::make_shared<List>(); break;
        case JsonType::String: _value = std::string(); break;
        case JsonType::Int: _value = int32_t{0}; break;
        case JsonType::Long: _value = int64_t{0}; break;
        case JsonType::Double: _value = 0.0; break;
        case JsonType::Boolean: _value = false; break;
    }
}

void JsonData::Require(JsonType type) const {
    if (GetJsonType() != type) {
        throw std::logic_error("The JSON node is of kind " + EnumName(GetJsonType()) + ", not " + EnumName(type));
    }
}

const std::string& JsonData::AsString() const {
    Require(JsonType::String);
    return std::get<std::string>(_value);
}

int32_t JsonData::AsInt() const {
    Require(JsonType::Int);
    return std::get<int32_t>(_value);
}

int64_t JsonData::AsLong() const {
    Require(JsonType::Long);
    return std::get<int64_t>(_value);
}

double JsonData::AsDouble() const {
    Require(JsonType::Double);
    return std::get<double>(_value);
}

bool JsonData::AsBool() const {
    Require(JsonType::Boolean);
    return std::get<bool>(_value);
}

int JsonData::Count() const { return static_cast<int>(IsObject() ? Members().size() : Elements().size()); }

const JsonPtr& JsonData::At(int index) const { return IsObject() ? Members().at(index).second : Elements().at(index); }

void JsonData::RemoveAt(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("The JSON node has no child at that position");
    if (auto* members = std::get_if<MemberList>(&_value)) {
        members->erase(members->begin() + index);
    } else {
        List& elements = *std::get<std::shared_ptr<List>>(_value);
        elements.erase(elements.begin() + index);
    }
}

const JsonData::MemberList& JsonData::Members() const {
    static const MemberList none;
    return IsObject() ? std::get<MemberList>(_value) : none;
}

JsonData::MemberList::const_iterator JsonData::Find(std::string_view key) const {
    return std::ranges::find(Members(), key, &Member::first);
}

bool JsonData::ContainsKey(std::string_view key) const { return Find(key) != Members().end(); }

const JsonPtr& JsonData::Get(std::string_view key) const {
    const auto member = Find(key);
    if (member == Members().end()) throw std::out_of_range("The JSON node has no key '" + std::string(key) + "'");
    return member->second;
}

void JsonData::Set(std::string key, JsonPtr value) {
    if (GetJsonType() == JsonType::None) SetJsonType(JsonType::Object);
    Require(JsonType::Object);
    auto& members = std::get<MemberList>(_value);
    const auto member = std::ranges::find(members, key, &Member::first);
    if (member != members.end()) {
        member->second = std::move(value);
    } else {
        members.emplace_back(std::move(key), std::move(value));
    }
}

bool JsonData::Remove(std::string_view key) {
    const auto member = Find(key);
    if (member == Members().end()) return false;
    std::get<MemberList>(_value).erase(member);
    return true;
}

const JsonData::List& JsonData::Elements() const {
    static const List none;
    return IsArray() ? *std::get<std::shared_ptr<List>>(_value) : none;
}

void JsonData::Add(JsonPtr element) {
    if (GetJsonType() == JsonType::None) SetJsonType(JsonType::Array);
    Require(JsonType::Array);
    std::get<std::shared_ptr<List>>(_value)->push_back(std::move(element));
}

std::string JsonData::ToString() const {
    switch (GetJsonType()) {
        case JsonType::String: return AsString();
        case JsonType::Int: return std::to_string(AsInt());
        case JsonType::Long: return std::to_string(AsLong());
        case JsonType::Double: return ToText(AsDouble());
        case JsonType::Boolean: return AsBool() ? "True" : "False";
        default: return "[JSON " + EnumName(GetJsonType()) + "]";
    }
}

std::string JsonData::ToJson() const {
    JsonWriter writer;
    writer.Validate(false);
    ToJson(writer);
    return writer.ToString();
}

void JsonData::ToJson(JsonWriter& writer) const {
    const auto writeChild = [&](const JsonPtr& child) { child ? child->ToJson(writer) : writer.WriteNull(); };
    switch (GetJsonType()) {
        case JsonType::None:
        case JsonType::Object:
            writer.WriteObjectStart();
            for (const auto& [key, child] : Members()) {
                writer.WritePropertyName(key);
                writeChild(child);
            }
            writer.WriteObjectEnd();
            break;
        case JsonType::Array:
            writer.WriteArrayStart();
            for (const JsonPtr& child : Elements()) writeChild(child);
            writer.WriteArrayEnd();
            break;
        case JsonType::String: writer.Write(AsString()); break;
        case JsonType::Int: writer.Write(AsInt()); break;
        case JsonType::Long: writer.Write(AsLong()); break;
        case JsonType::Double: writer.Write(AsDouble()); break;
        case JsonType::Boolean: writer.Write(AsBool()); break;
    }
}
