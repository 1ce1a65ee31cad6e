/// Reads and writes the JSON records that progress is kept in, so that damage costs only the member that has it.
#pragma once

#include <functional>
#include <limits>

#include "core/json/JsonData.h"

namespace SavedRecord {

/// Null when the key-value store has none, and, with a warning, when its text is not JSON.
JsonPtr Load(std::string_view key);
/// Stores one object with the members that the function writes, and saves the store.
void Store(std::string_view key, const std::function<void(JsonWriter&)>& writeMembers);

// A member that is missing, of another kind or negative reads as 0.
int ReadCount(const JsonPtr& record, std::string_view member);
float ReadAmount(const JsonPtr& record, std::string_view member);

/// The sum, stopped at the limits so that a counter never wraps.
int Add(int counter, int amount);

}  // namespace SavedRecord
