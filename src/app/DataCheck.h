/// The check of the game's data that start-up makes before anything plays, and that the data test makes of data/.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/DataNode.h"

namespace engine {
class Registry;
}

/// Tells the loader where the names of sound groups, texts, blueprints and classes are found, so that a data file
/// that names one that does not exist is refused.
void ConnectDataChecks(engine::Registry& registry);

/// Reads every template, asset, blueprint and flow chart, and gives each mistake found, once: a file that the loader
/// refuses, a name that names nothing, a number out of range, a name that must be unique and is not. Each starts with
/// the data file and, where it can, the line ("cards/Tailwind.json:3: ..."), and says what to do.
std::vector<std::string> FindDataProblems();

/// "file:line" of the first member of that JSON file ("missions/Rookie.json") that gives `key` the text `value`, alone
/// or in an array; the file alone where none does.
std::string PlaceOf(const std::string& file, std::string_view key, std::string_view value);
/// "localisation.json:12" of the text with that key ("Credits.Title"); the file alone where it has none.
std::string PlaceOfText(const std::string& key);
/// The JSON file by that name, each of whose values knows its line; null if there is none, or it is not JSON.
engine::DataNode ReadData(const std::string& file);
