/// The properties that code reads from blueprints by their names, as `TryGetFloat("SpawnChance", ...)`, rather than
/// into a member of a blueprint-filled component. Each module declares those it reads as it registers, and from what
/// kind of blueprint, so that the blueprint check can refuse a property that nothing reads, and a value out of range.
#pragma once

#include <limits>
#include <string>
#include <vector>

namespace DataBlueprints {

/// The kinds of blueprint that code reads properties from.
namespace ReadFrom {
/// One that fills an object, whether a template names it or its pool makes the object.
constexpr const char* ACTOR = "actor";
constexpr const char* BRAIN = "brain";
constexpr const char* STAGE = "stage";
constexpr const char* WAVE = "wave";
constexpr const char* SPAWNER = "spawner";
}  // namespace ReadFrom

struct ReadByName {
    std::string name;
    /// The numbers that it may hold, both ends included.
    double least = -std::numeric_limits<double>::infinity();
    double most = std::numeric_limits<double>::infinity();
    /// The kind of thing that its texts name (see engine/reflection/DataLimits.h); empty when none.
    std::string names;
    /// Of one that names blueprints: the kind of blueprint, of ReadFrom, that they are read as.
    std::string of;
    /// The kind of blueprint that it is read from, of ReadFrom; set when it is declared.
    std::string from;
};

void DeclareReadProperties(const std::string& from, std::vector<ReadByName> properties);
/// Every declared one.
const std::vector<ReadByName>& ReadProperties();

}  // namespace DataBlueprints
