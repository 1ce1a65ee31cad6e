#include "core/json/JsonExtensions.h"

#include <algorithm>

#include "core/json/JsonMapperLite.h"
#include "engine/base/Log.h"

namespace Extensions {

namespace {

bool IsObject(const JsonPtr& data) { return data && data->IsObject(); }

}  // namespace

JsonPtr LoadJson(std::string_view json, std::string_view fileName) {
    if (json.empty()) return nullptr;
    try {
        JsonReader reader(json);
        return JsonMapperLite::ToObject(reader);
    } catch (const JsonException& exception) {
        const std::string source = fileName.empty() ? "" : std::string(fileName) + ": ";
        engine::Log::Error("[JsonExtensions] LoadJson: Exception:\n" + source + exception.what());
        return nullptr;
    }
}

JsonPtr TryGet(const JsonPtr& data, std::string_view key) {
    return data && data->ContainsKey(key) ? data->Get(key) : nullptr;
}

JsonPtr TryGet(const JsonPtr& data, std::string_view key, JsonType kind) {
    const JsonPtr child = TryGet(data, key);
    return child && child->GetJsonType() == kind ? child : nullptr;
}

JsonPtr JsonAtPath(const JsonPtr& root, std::string_view path) {
    JsonPtr node = root;
    while (node) {
        const size_t separator = path.find_first_of("./");
        node = TryGet(node, path.substr(0, separator));
        if (separator == std::string_view::npos) break;
        path.remove_prefix(separator + 1);
    }
    return node;
}

JsonPtr JsonAtPath(const JsonPtr& root, std::span<const std::string> nodes, int startIndex) {
    JsonPtr node = root;
    for (size_t i = startIndex; node && i < nodes.size(); ++i) node = TryGet(node, nodes[i]);
    return node;
}

void AddChildren(const JsonPtr& data, const JsonPtr& root) {
    if (data) Enumerate(root, [&](const std::string& key, const JsonPtr& value) { data->Set(key, value); });
}

void Enumerate(const JsonPtr& data, const std::function<void(const std::string&, const JsonPtr&)>& action) {
    if (!data) return;
    // A copy, because the action may change the object.
    for (const auto& [key, value] : JsonData::MemberList(data->Members())) action(key, value);
}

JsonPtr DeepCopyJson(const JsonPtr& src) {
    if (!src) return nullptr;
    if (!src->IsObject() && !src->IsArray()) return MakeJson(*src);
    const JsonPtr copy = MakeJson(src->GetJsonType());
    for (const auto& [key, value] : src->Members()) copy->Set(key, DeepCopyJson(value));
    for (const JsonPtr& element : src->Elements()) copy->Add(DeepCopyJson(element));
    return copy;
}

JsonPtr MergeJsonObjects(const JsonPtr& objA, const JsonPtr& objB) {
    const JsonPtr result = IsObject(objA) ? DeepCopyJson(objA) : MakeJson(JsonType::Object);
    MergeJsonObjectChildren(result, objB);
    return result;
}

bool MergeJsonObjectChildren(const JsonPtr& objA, const JsonPtr& objB) {
    if (!IsObject(objA) || !IsObject(objB)) return false;
    for (const auto& [key, valueB] : objB->Members()) {
        if (!MergeJsonObjectChildren(TryGet(objA, key), valueB)) objA->Set(key, DeepCopyJson(valueB));
    }
    return true;
}

void TryRemove(const JsonPtr& thisData, std::string_view key) {
    if (thisData) thisData->Remove(key);
}

void TryRemove(const JsonPtr& thisData, const JsonPtr& childData) {
    for (int i = 0; thisData && i < thisData->Count(); ++i) {
        if (thisData->At(i) == childData) return thisData->RemoveAt(i);
    }
}

JsonPtr FindArrayElement(const JsonPtr& arrayData, const JsonPredicate& matchElement) {
    if (!arrayData || !matchElement) return nullptr;
    const auto found = std::ranges::find_if(arrayData->Elements(), matchElement);
    return found != arrayData->Elements().end() ? *found : nullptr;
}

JsonPtr FindObjectArrayElement(const JsonPtr& arrayData, std::string_view elementIdKey,
                               const JsonPredicate& matchElementId) {
    if (!matchElementId) return nullptr;
    return FindArrayElement(arrayData, [&](const JsonPtr& element) {
        const JsonPtr id = TryGet(element, elementIdKey);
        return id && matchElementId(id);
    });
}

JsonPtr FindObjectArrayElement(const JsonPtr& arrayData, std::string_view elementIdKey, std::string_view elementId) {
    return FindObjectArrayElement(arrayData, elementIdKey,
                                  [&](const JsonPtr& id) { return id->IsString() && id->AsString() == elementId; });
}

JsonPtr FindObjectArrayElement(const JsonPtr& arrayData, std::string_view elementIdKey, int32_t elementId) {
    return FindObjectArrayElement(arrayData, elementIdKey, [&](const JsonPtr& id) {
        int32_t value = 0;
        return TryGetIntValue(id, value, /*allowDouble*/ true, /*allowString*/ true) && value == elementId;
    });
}

}  // namespace Extensions
