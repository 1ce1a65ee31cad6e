#include "flow/utility/SceneObjectReference.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/reflection/Type.h"

using namespace engine;

namespace {

struct Statics {
    std::map<std::string, Ref<SceneObjectReference>> _sReferencesDict;
};

auto& References() { return Global<Statics>()._sReferencesDict; }

}  // namespace

void SceneObjectReference::Describe(Type<SceneObjectReference>& type) {
    type.Field("_nameOverride", &SceneObjectReference::_nameOverride)
        .Field("_component", &SceneObjectReference::_component);
}

Ref<SceneObjectReference> SceneObjectReference::Find(const std::string& name) {
    const auto found = References().find(name);
    return !name.empty() && found != References().end() ? found->second : nullptr;
}

Ref<SceneObject> SceneObjectReference::FindGameObject(const std::string& name) {
    return Find(name) ? Find(name)->Owner() : nullptr;
}

bool SceneObjectReference::DoesReferenceMatchType(Ref<SceneObjectReference> reference, const TypeInfo& type) {
    return reference->_type && reference->_type->DerivesFrom(type);
}

bool SceneObjectReference::DoesReferenceExactlyMatchType(Ref<SceneObjectReference> reference, const TypeInfo& type) {
    return reference->_type == &type;
}

void SceneObjectReference::OnWake() {
    Initialize();
    if (!References().emplace(_pName(), this).second) {
        Log::Error(fmt::format("{}Already registered reference named '{}'", LOG_TAG, _pName()));
    }
}

void SceneObjectReference::OnDestroy() {
    if (!References().contains(_pName())) {
        Log::Warning(fmt::format("{}Reference named '{}' not registered", LOG_TAG, _pName()));
    }
    // Only its own entry: a rejected duplicate has none.
    std::erase_if(References(), [this](const auto& entry) { return entry.second == this; });
}
