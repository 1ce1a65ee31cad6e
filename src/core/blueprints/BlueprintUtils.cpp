/*
 * Does the lookup and error reporting behind the GetBlueprintPrefab template. FindPrefab goes from
 * id to blueprint, to property, to scene object, and stops at the first step that fails; the
 * template then looks for its component on the result.
 */
#include "core/blueprints/BlueprintUtils.h"

#include "core/blueprints/BlueprintManager.h"

using namespace engine;

namespace DataBlueprints {

Ref<SceneObject> BlueprintUtils::FindPrefab(std::string_view id, std::string_view propertyName) {
    // Logs and gives the null result in one expression, so that each check below can return at
    // once.
    const auto fail = [](const std::string& message) {
        Log::Error(message);
        return Ref<SceneObject>();
    };
    if (id.empty()) return fail("id is null or empty");
    const DataBlueprint* blueprint = BlueprintManager::GetBlueprint(id);
    if (!blueprint) return fail(fmt::format("Couldn't find blueprint: \"{}\"", id));
    const DataBlueprintProperty* property = blueprint->GetProperty(propertyName, false);
    if (!property || property->_pValueType() != DataBlueprintProperty::ValueType::Prefab) {
        return fail(
            fmt::format("Blueprint \"{}\" does not have a prefab-type property called \"{}\"", id, propertyName));
    }
    const auto prefab = property->_pValue().AsObject().As<SceneObject>();
    return prefab ? prefab : fail(fmt::format("Property \"{}\" is null in blueprint \"{}\"", propertyName, id));
}

// The prefab must not be null, as its text goes into the message; GetBlueprintPrefab tests it
// before calling.
void BlueprintUtils::ReportMissingComponent(Ref<SceneObject> prefab, const std::type_info& type) {
    Log::Error(
        fmt::format("Prefab \"{}\" does not have a {} component attached", prefab->ToString(), ShortTypeName(type)),
        prefab);
}

}  // namespace DataBlueprints
