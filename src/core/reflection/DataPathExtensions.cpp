/*
 * Follows a path one element at a time through types, live values or JSON, using one shared loop
 * that is given a step for positions and a step for names. A step that finds nothing ends the walk
 * with an empty result. A write walks to the parent in the same way, then stores into the last
 * element through the reflection helpers.
 */
#include "core/reflection/DataPathExtensions.h"

#include "core/json/JsonExtensions.h"
#include "core/reflection/ReflectionExtensions.h"
#include "engine/base/Log.h"

using namespace engine;
using TavrinEngine::IDataPathReadOnly;

namespace {

/// Steps from the start by position or by name, for as long as there is something to step from.
template <class Node>
Node Walk(const IDataPathReadOnly& path, Node node, const auto& byIndex, const auto& byName) {
    // The node is tested before each step, so the steps themselves need no null check. An empty
    // path returns the start.
    for (size_t i = 0; node && i < path._pElements().size(); ++i) {
        const std::optional<int> index = path._pIndices()[i];
        node = index ? byIndex(node, *index) : byName(node, path._pElements()[i]);
    }
    return node;
}

/// The refusal is the log line's text, which the node's kind follows.
bool ExpectKind(const JsonPtr& node, JsonType kind, const char* refusal) {
    if (node->GetJsonType() == kind) return true;
    Log::Error(refusal + EnumName(node->GetJsonType()));
    return false;
}

}  // namespace

namespace TavrinEngine::DataPathExtensions {

using namespace Extensions;

std::string GetLastElement(const IDataPathReadOnly& dataPath) {
    return dataPath._pElements().empty() ? "" : dataPath._pElements().back();
}

// None also when the last element is a name, which is how SetValue tells a member from a position.
std::optional<int> GetLastIndex(const IDataPathReadOnly& dataPath) {
    return dataPath._pIndices().empty() ? std::nullopt : dataPath._pIndices().back();
}

const TypeInfo* GetType(const IDataPathReadOnly& dataPath, const TypeInfo& rootType) {
    // Only declared types are used, so a position is not checked against a size: items[99] has a
    // type whenever items is a list. The index step unwraps holders first, because
    // GetArrayOrListElementType does not.
    return Walk(
        dataPath, &rootType, [](const TypeInfo* type, int) { return GetArrayOrListElementType(Dereference(*type)); },
        [](const TypeInfo* type, const std::string& name) { return GetFieldOrPropertyType(*type, name); });
}

Value GetValue(const IDataPathReadOnly& dataPath, const Value& rootObject) {
    // The lambda is needed because GetFieldOrProperty has a default argument, which is lost when a
    // function is passed as a value.
    return Walk(dataPath, rootObject, GetArrayOrListElement,
                [](const Value& object, const std::string& name) { return GetFieldOrProperty(object, name); });
}

void SetValue(const IDataPathReadOnly& dataPath, const Value& rootObject, const Value& newValue) {
    if (dataPath._pElements().empty()) return;
    // For a.list[2] this finds a.list, and the index 2 selects the element setter. If there is no
    // parent, both setters receive an empty Value and do nothing.
    const Value parent = GetValue(DataPath::GetParent(dataPath), rootObject);
    if (const std::optional<int> index = GetLastIndex(dataPath)) {
        SetArrayOrListElement(parent, *index, newValue);
    } else {
        SetFieldOrProperty(parent, GetLastElement(dataPath), newValue);
    }
}

}  // namespace TavrinEngine::DataPathExtensions

namespace Extensions {

JsonPtr TryGet(const JsonPtr& data, const IDataPathReadOnly& path) {
    // The return type is spelled out because nullptr and a JsonPtr would not deduce to one type.
    const auto byIndex = [](const JsonPtr& node, int index) -> JsonPtr {
        if (!ExpectKind(node, JsonType::Array, "[JsonExtensions] TryGet: Current data is not array: ")) return nullptr;
        return index >= 0 && index < node->Count() ? node->At(index) : nullptr;
    };
    const auto byName = [](const JsonPtr& node, const std::string& name) -> JsonPtr {
        if (!ExpectKind(node, JsonType::Object, "[JsonExtensions] TryGet: Current data is not object: "))
            return nullptr;
        return TryGet(node, name);
    };
    return Walk(path, data, byIndex, byName);
}

JsonPtr TryGet(const JsonPtr& data, const IDataPathReadOnly& path, JsonType kind) {
    // Only the final node is held to the kind, and a mismatch there is not logged.
    const JsonPtr node = TryGet(data, path);
    return node && node->GetJsonType() == kind ? node : nullptr;
}

}  // namespace Extensions
