/// Gives back the memory of code that was run once, as libraries that do much setting up when loaded leave it.
#pragma once

#include <cstddef>

namespace engine::CodePages {

/// Lets go of the pages of code mapped from files that no one has written to. Code still in use comes back from its
/// file, which the system has kept in its cache, the next time it runs. Returns the bytes that were resident. Call it
/// only while no other thread loads or unloads libraries, as between reading the mappings and letting them go a range
/// could change hands.
size_t Release();

}  // namespace engine::CodePages
