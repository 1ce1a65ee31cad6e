/// The properties that code reads from blueprints by their names, as `TryGetFloat("SpawnChance", ...)`, rather than
/// into a member of a blueprint-filled component. Each module declares those it reads as it registers, so that the
/// blueprint check can refuse a property that nothing reads, and a value out of range.
#pragma once

#include <limits>
#include <string>
#include <vector>

namespace DataBlueprints {

struct ReadByName {
    std::string name;
    /// The numbers that it may hold, both ends included.
    double least = -std::numeric_limits<double>::infinity();
    double most = std::numeric_limits<double>::infinity();
    /// The kind of thing that its texts name (see engine/reflection/DataLimits.h); empty when none.
    std::string names;
};

void DeclareReadProperties(const std::vector<ReadByName>& properties);
/// Null when nothing declares it.
const ReadByName* FindReadProperty(const std::string& name);
/// Every declared name.
std::vector<std::string> ReadPropertyNames();

}  // namespace DataBlueprints
