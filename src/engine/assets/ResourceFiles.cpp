/*
 * Indexes the resource folders by name and extension, and reads files through that index. The
 * constructor walks the disk; after that FindFile and List consult only the maps, so a file
 * created later is unknown unless AddText enters it. ReadAll looks in the texts in memory before
 * it opens the path.
 */
#include "engine/assets/ResourceFiles.h"

#include <fstream>

#include "engine/base/Options.h"

namespace engine {

namespace fs = std::filesystem;

ResourceFiles::ResourceFiles() {
    const auto& folders = CurrentOptions().resourceFolders;
    for (const fs::path& folder : folders) {
        // Error codes keep a missing or unreadable folder from throwing: its walk just ends and
        // the next folder follows.
        std::error_code error;
        for (fs::recursive_directory_iterator file(folder, error), end; !error && file != end; file.increment(error)) {
            const fs::path& path = file->path();
            if (file->is_directory(error)) {
                // A resource folder inside another gives its files their names.
                if (std::ranges::find(folders, path) != folders.end()) file.disable_recursion_pending();
            } else {
                // Below the folder "assets", "assets/textures/road.png" is entered as
                // "textures/road" and ".png". emplace keeps an existing entry, so the folder
                // listed first wins.
                paths[path.lexically_relative(folder).replace_extension()].emplace(path.extension(), path);
            }
            error.clear();
        }
    }
}

std::string ResourceFile::ReadAll() const {
    const auto& texts = Global<ResourceFiles>().texts;
    if (const auto text = texts.find(path); text != texts.end()) return text->second;

    std::error_code error;
    const size_t size = fs::file_size(path, error);
    // On an error file_size returns a huge value, which must not become the length of the string.
    // A short read fails as well, while an empty file gives an empty string.
    std::string bytes(error ? 0 : size, '\0');
    if (error || !std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw DataError(path.string() + ": cannot be read");
    }
    return bytes;
}

DataNode ResourceFile::ReadJson() const { return DataNode::Parse(ReadAll(), name + path.extension().string()); }

void Resources::AddText(const std::string& fileName, std::string text) {
    ResourceFiles& files = Global<ResourceFiles>();
    const fs::path path = fileName;
    // Assignment replaces an entry from disk, unlike emplace in the constructor. The same path is
    // the key in texts, where ReadAll looks for it.
    files.paths[fs::path(path).replace_extension()][path.extension()] = path;
    files.texts[path] = std::move(text);
}

std::optional<ResourceFile> Resources::FindFile(std::string_view name, std::string_view extension) {
    const auto& paths = Global<ResourceFiles>().paths;
    const auto named = paths.find(name);
    if (named == paths.end()) return std::nullopt;
    const auto file = named->second.find(std::string(extension));
    if (file == named->second.end()) return std::nullopt;
    return ResourceFile{named->first, file->second};
}

std::vector<ResourceFile> Resources::List(std::string_view folder) {
    std::string prefix(folder);
    // The slash keeps "textures" from matching "textures2/road".
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    std::vector<ResourceFile> files;
    for (const auto& [name, paths] : Global<ResourceFiles>().paths) {
        if (!name.starts_with(prefix)) continue;
        for (const auto& [extension, path] : paths) files.push_back({name, path});
    }
    return files;
}

}  // namespace engine
