/// The player's settings and progress: integers, floats and texts by key, kept in the data folder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Reads and writes go to memory; Save makes the changes lasting, all or none. Shutdown saves too.
/// A getter gives its default when the key is missing or holds another type.
/// A file that cannot be read is renamed, never deleted, and the store starts empty with a warning.
namespace engine::KeyValueStore {

bool HasKey(std::string_view key);
/// In ascending order.
std::vector<std::string> Keys();

int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
/// For callers to whom a missing text and an empty one differ. There is no null text: write "" or delete the key.
std::optional<std::string> FindString(std::string_view key);

void SetInt(std::string_view key, int32_t value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

void DeleteKey(std::string_view key);
void DeleteAll();

/// Cheap enough to call every frame. A failure gives false and keeps the changes for the next try;
/// the first of a run of failures is logged as an error.
bool Save();

}  // namespace engine::KeyValueStore
