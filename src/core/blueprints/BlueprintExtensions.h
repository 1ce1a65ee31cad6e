/// Fills the reflected members of an object from a blueprint.
#pragma once

#include "core/blueprints/DataBlueprint.h"

/// A target is `Value::OfObject(component)`, whose class must be registered, or `Value::View(anyDescribedStruct)`.
namespace DataBlueprints::BlueprintExtensions {

/// A property that names no member of exactly its type is passed over in silence.
void SetValuesFromBlueprint(const engine::Value& target, const DataBlueprint* blueprint);

bool HasDataBlueprintProperty(const engine::Value& target, const DataBlueprintProperty& property,
                              bool ignoreType = false);
bool HasAllPropertiesOfBlueprint(const engine::Value& target, const DataBlueprint* blueprint);
DataBlueprint::Properties GetPropertiesThatMatchBlueprint(const engine::Value& target, const DataBlueprint* blueprint);
bool HasPropertiesThatMatchBlueprint(const engine::Value& target, const DataBlueprint* blueprint);

}  // namespace DataBlueprints::BlueprintExtensions
