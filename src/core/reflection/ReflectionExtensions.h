/// Reaches reflected members by name, treats arrays and lists alike, and clones serialised fields.
#pragma once

#include <functional>
#include <string_view>

#include "engine/reflection/Value.h"

/// Wherever an object is taken, a reference, optional or owned pointer stands for what it holds, and an empty Value
/// for none. Storing a value that does not fit throws std::invalid_argument.
namespace Extensions {

using FieldTest = std::function<bool(const engine::FieldInfo&)>;
using PropertyTest = std::function<bool(const engine::PropertyInfo&)>;

/// What a reference, optional or owned pointer holds; any other value as it is.
engine::Value Dereference(const engine::Value& value);
const engine::TypeInfo& Dereference(const engine::TypeInfo& type);

/// Of two members with one name, that of the more basic class is found.
const engine::FieldInfo* GetFieldInfo(const engine::TypeInfo& type, std::string_view name);
const engine::PropertyInfo* GetPropertyInfo(const engine::TypeInfo& type, std::string_view name);

bool HasFieldOrProperty(const engine::TypeInfo& type, std::string_view name, const FieldTest& fieldTest,
                        const PropertyTest& propertyTest);
bool HasFieldOrProperty(const engine::Value& object, std::string_view name, const FieldTest& fieldTest,
                        const PropertyTest& propertyTest);
/// Without a member type, any will do.
bool HasFieldOrProperty(const engine::TypeInfo& type, std::string_view name,
                        const engine::TypeInfo* memberType = nullptr);
bool HasFieldOrProperty(const engine::Value& object, std::string_view name,
                        const engine::TypeInfo* memberType = nullptr);

const engine::TypeInfo* GetFieldOrPropertyType(const engine::TypeInfo& type, std::string_view name,
                                               bool logErrorIfNotFound = false);
const engine::TypeInfo* GetFieldOrPropertyType(const engine::Value& object, std::string_view name,
                                               bool logErrorIfNotFound = false);
/// A view of a field, or a copy of a property's value.
engine::Value GetFieldOrProperty(const engine::Value& object, std::string_view name, bool logErrorIfNotFound = false);
void SetFieldOrProperty(const engine::Value& object, std::string_view name, const engine::Value& value,
                        bool logErrorIfNotFound = false);
/// Given an array or list, it replaces an array member and refills a list member.
void SetMember(const engine::TypeInfo& memberType, const engine::Value& currentValue,
               const std::function<void(const engine::Value&)>& setter, const engine::Value& value,
               const std::function<void(const std::string&)>& onError = nullptr);

bool IsArrayOrList(const engine::TypeInfo& type);
bool IsArrayOrList(const engine::Value& object);
const engine::TypeInfo* GetArrayOrListElementType(const engine::TypeInfo& type);
int GetArrayOrListSize(const engine::Value& object);
/// A list is resized in place. An array of another size is replaced by a new one, of default elements.
engine::Value SetArrayOrListSize(const engine::TypeInfo& type, const engine::Value& object, int size);
engine::Value SetArrayOrListSize(const engine::Value& object, int size);
/// None, or nothing, for an index out of range.
engine::Value GetArrayOrListElement(const engine::Value& object, int index);
void SetArrayOrListElement(const engine::Value& object, int index, const engine::Value& value);

/// True for an ancestor, but not for the type itself.
bool Is(const engine::TypeInfo& type, const engine::TypeInfo& baseType);

/// Those of the base classes first.
std::vector<const engine::FieldInfo*> GetSerializedFields(const engine::TypeInfo& type);
/// An object costs two levels of depth and a sequence one; what lies deeper is left at its default. Negative: no limit.
engine::Value CloneSerializedValue(const engine::Value& value, int maxDepth);
/// Between different classes it copies the fields that agree in name and type.
bool CopySerializedFields(const engine::Value& destination, const engine::Value& source, int maxDepth);

}  // namespace Extensions
