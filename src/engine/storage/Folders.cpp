/*
 * Answers where the program's folders are, from the current options or from SDL. Data also creates
 * its folder, and remembers in a global flag once it has been seen.
 */
#include "engine/storage/Folders.h"

#include <SDL.h>

#include "engine/base/Global.h"
#include "engine/base/Options.h"

namespace engine {
namespace {

struct DataFolder {
    bool hasBeenMade = false;
};

std::filesystem::path TakePath(char* text) {
    // Frees SDL's string on return and on a throw; a null pointer is not passed to the deleter.
    const std::unique_ptr<char, decltype(&SDL_free)> owner(text, SDL_free);
    if (!text) throw std::runtime_error(fmt::format("Cannot find a folder: {}", SDL_GetError()));
    return std::filesystem::path(text).parent_path();  // drops the closing slash
}

}  // namespace

std::filesystem::path Folders::Data() {
    const std::filesystem::path& folder = CurrentOptions().dataFolder;
    bool& hasBeenMade = Global<DataFolder>().hasBeenMade;
    if (!hasBeenMade) {
        std::error_code ignored;  // whoever writes there reports the failure
        std::filesystem::create_directories(folder, ignored);
        // Checked separately, since create_directories returns false for a folder that already
        // exists. While this fails, the next call tries again.
        hasBeenMade = std::filesystem::is_directory(folder, ignored);
    }
    return folder;
}

std::filesystem::path Folders::Package() {
    const auto& folders = CurrentOptions().resourceFolders;
    return folders.empty() ? Executable() : folders.front();
}

std::filesystem::path Folders::Streaming() { return Package() / "assets"; }

std::filesystem::path Folders::Executable() { return TakePath(SDL_GetBasePath()); }

std::filesystem::path Folders::UserData(const char* application) { return TakePath(SDL_GetPrefPath("", application)); }

}  // namespace engine
