/// The written form of blueprints, and the check for mistakes that play would pass over in silence.
#pragma once

#include <map>
#include <set>

#include "core/blueprints/DataBlueprintList.h"
#include "engine/assets/DataNode.h"

namespace engine {
class TypeInfo;
}

namespace DataBlueprints {

/// Throws engine::DataError. See docs/content.md for the format.
DataBlueprint ReadBlueprint(std::string name, const engine::DataNode& file);

/// The blueprint-filled classes that each blueprint is known to fill, by the blueprint's name.
using Fills = std::map<std::string, std::set<const engine::TypeInfo*>>;

/// One line for each repeated name, unknown parent, missing resource or blueprint, property that nothing reads, and
/// override that changes the type or the member of what it inherits, each starting with the file and, for a property,
/// its line. A property is checked against what its blueprint and its descendants may hold: the members of the classes
/// that `fills` gives them, and what code reads by name from their kinds of blueprint (ReadProperties.h). Where that is
/// not known for one of them, against every blueprint-filled class and every property read by name.
std::vector<std::string> FindBlueprintProblems(const IDataBlueprintList& blueprints, const Fills& fills = {});

}  // namespace DataBlueprints
