/// The written form of blueprints, and the check for mistakes that play would pass over in silence.
#pragma once

#include "core/blueprints/DataBlueprintList.h"
#include "engine/assets/DataNode.h"

namespace DataBlueprints {

/// Throws engine::DataError. See docs/content.md for the format.
DataBlueprint ReadBlueprint(std::string name, const engine::DataNode& file);

/// One line for each repeated name, unknown parent, missing resource or blueprint, and override that changes the type
/// or the member of what it inherits, each starting with the file and, for a property, its line.
std::vector<std::string> FindBlueprintProblems(const IDataBlueprintList& blueprints);

}  // namespace DataBlueprints
