/*
 * Copies a blueprint's values into the members of a reflected object. SetValuesFromBlueprint first
 * narrows the blueprint's properties, inherited ones included, to those that
 * HasDataBlueprintProperty accepts for the target, then writes them by member name. The other
 * queries go through the same filter, so their answers agree with what would be filled.
 */
#include "core/blueprints/BlueprintExtensions.h"

#include "core/reflection/ReflectionExtensions.h"
#include "engine/base/Log.h"

using namespace engine;

namespace DataBlueprints::BlueprintExtensions {

namespace {

bool IsPresent(const DataBlueprint* blueprint) {
    if (!blueprint) Log::Error("Blueprint is null!");
    return blueprint != nullptr;
}

/// The property's values in a sequence of the member's own type.
Value AsSequence(const Value& target, const DataBlueprintProperty& property) {
    // The property must be an array and its member must exist, as both pointers are followed
    // unchecked. The filter in SetValuesFromBlueprint sees to the member, and its _pIsArray() test
    // to the array.
    const auto& values = *property._pValues();
    const TypeInfo& type = *Extensions::GetFieldOrPropertyType(target, property._objectMemberName);
    const Value sequence = Extensions::SetArrayOrListSize(type, {}, static_cast<int>(values.size()));
    for (int i = 0; i < std::ssize(values); ++i) Extensions::SetArrayOrListElement(sequence, i, values[i]);
    return sequence;
}

}  // namespace

void SetValuesFromBlueprint(const Value& target, const DataBlueprint* blueprint) {
    if (!IsPresent(blueprint)) return;
    for (const DataBlueprintProperty* property : GetPropertiesThatMatchBlueprint(target, blueprint)) {
        const Value value = property->_pIsArray() ? AsSequence(target, *property) : property->_pValue();
        // An empty value is not written, so the member keeps what it had.
        if (value) Extensions::SetFieldOrProperty(target, property->_objectMemberName, value);
    }
}

bool HasDataBlueprintProperty(const Value& target, const DataBlueprintProperty& property, bool ignoreType) {
    const auto fits = [&](const auto& member) { return ignoreType || property.DoesMatchSystemType(*member.type); };
    return Extensions::HasFieldOrProperty(target, property._objectMemberName, fits, fits);
}

bool HasAllPropertiesOfBlueprint(const Value& target, const DataBlueprint* blueprint) {
    // Filtering keeps the order, so the two lists are equal exactly when nothing was dropped. A
    // blueprint with no properties therefore passes here, yet fails
    // HasPropertiesThatMatchBlueprint.
    return IsPresent(blueprint) &&
           GetPropertiesThatMatchBlueprint(target, blueprint) == blueprint->GetAllProperties(false);
}

DataBlueprint::Properties GetPropertiesThatMatchBlueprint(const Value& target, const DataBlueprint* blueprint) {
    if (!blueprint) return {};
    DataBlueprint::Properties properties = blueprint->GetAllProperties(false);
    std::erase_if(properties, [&](const auto* property) { return !HasDataBlueprintProperty(target, *property); });
    return properties;
}

bool HasPropertiesThatMatchBlueprint(const Value& target, const DataBlueprint* blueprint) {
    return !GetPropertiesThatMatchBlueprint(target, blueprint).empty();
}

}  // namespace DataBlueprints::BlueprintExtensions
