/*
 * Finds the game's resource folders beside the running program, whatever the working directory.
 */
#include "app/GameOptions.h"

#include "engine/storage/Folders.h"

engine::Options GameOptions() {
    const std::filesystem::path home = engine::Folders::Executable();
    return {.resourceFolders = {home / "data", home / "data" / "resources", home / "art"}};
}
