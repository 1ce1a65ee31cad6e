#include "core/extensions/SceneObjectExtensions.h"

#include "core/reflection/TypeName.h"
#include "engine/assets/Resources.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"

using namespace engine;

namespace Extensions {

namespace {

constexpr int LAYER_COUNT = 32;

struct SearchResults {
    std::vector<Ref<SceneObject>> _dummyTransformList;
};

}  // namespace

Ref<SceneObject> detail::LoadPrefab(std::string_view resourceName) {
    const auto prefab = Resources::Load<SceneObject>(resourceName);
    if (!prefab) Log::Error(fmt::format("Couldn't load prefab \"{0}\" from resources", resourceName));
    return prefab;
}

void detail::ReportMissingComponent(Ref<SceneObject> copy, const std::type_info& type) {
    Log::Error(
        fmt::format("Object \"{0}\" does not have component \"{1}\" attached", copy->Name(), FullTypeName(type)));
}

void DestroyChildren(Ref<SceneObject> parent) {
    for (Ref<SceneObject> child : parent->Children()) {
        if (child && !child->IsTemplate()) child->SetParent(nullptr);
        hardDestroyGameObject(child);
    }
}

void hardDestroyGameObject(Ref<SceneObject>& object) {
    object && object->IsTemplate() ? DestroyNow(object) : Destroy(object);
    object = nullptr;
}

void SetTagRecursively(Ref<SceneObject> object, const std::string& tag) {
    for (const Ref<SceneObject> each : object->Hierarchy()) each->SetTag(tag);
}

void SetLayerRecursively(Ref<SceneObject> object, int layer) {
    if (layer < 0 || layer >= LAYER_COUNT) Log::Info(fmt::format("Layer: {}", layer));
    for (const Ref<SceneObject> each : object->Hierarchy()) each->SetLayer(layer);
}

Ref<SceneObject> FindChildDeep(Ref<SceneObject> parent, std::string_view name) {
    Ref<SceneObject> found = parent->FindChild(name);
    for (int i = 0; !found && i < parent->ChildCount(); ++i) found = FindChildDeep(parent->Child(i), name);
    return found;
}

const std::vector<Ref<SceneObject>>& FindChildrenWithTag(Ref<SceneObject> parent, std::string_view tag) {
    auto& found = Global<SearchResults>()._dummyTransformList;
    found.clear();
    if (parent) {
        std::ranges::copy_if(parent->Hierarchy(), std::back_inserter(found),
                             [&](const auto& each) { return each->Tag() == tag; });
    } else {
        Log::Error("FindChildrenWithTag() - Argument \"parent\" is null");
    }
    return found;
}

std::string GetFullName(Ref<SceneObject> object, char separator) {
    return (object->Parent() ? GetFullName(object->Parent(), separator) : "") + separator + object->Name();
}

std::string GetFullName(Ref<Component> component, char separator) { return GetFullName(component->Owner(), separator); }

bool SetActiveIfChanged(Ref<SceneObject> object, bool isActive) {
    if (object->IsActive() == isActive) return false;
    object->SetActive(isActive);
    return true;
}

}  // namespace Extensions
