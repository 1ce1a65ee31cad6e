/// Where the game writes, and where it finds what it was shipped with.
#pragma once

#include <filesystem>

namespace engine::Folders {

/// Saves, caches and logs of this run. It is made where missing until it has been there once in this run. One deleted
/// after that is made again only by the store as the game closes, so that a folder put back in its place, as with mv,
/// does not land inside a new one.
std::filesystem::path Data();
/// The shipped data: the first resource folder.
std::filesystem::path Package();
/// Shipped files that are read by path instead of as resources: "assets" in the package.
std::filesystem::path Streaming();

/// The folder that holds the running program.
std::filesystem::path Executable();
/// The user's own folder for an application of that name.
std::filesystem::path UserData(const char* application);

}  // namespace engine::Folders
