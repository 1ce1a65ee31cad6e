/// The names of C++ types, for templates that should not pull in all of reflection.
#pragma once

#include <string>
#include <typeinfo>

/// "DataBlueprint".
std::string ShortTypeName(const std::type_info& id);
/// "DataBlueprints.DataBlueprint".
std::string FullTypeName(const std::type_info& id);
