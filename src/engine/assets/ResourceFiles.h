/// The index of every file in the resource folders.
#pragma once

#include <map>

#include "engine/assets/Resources.h"

namespace engine {

class ResourceFiles {
public:
    ResourceFiles();

    /// Paths by resource name, then by extension.
    std::map<std::string, std::map<std::string, std::filesystem::path>, std::less<>> paths;
    /// The contents of the files that exist only in memory.
    std::map<std::filesystem::path, std::string> texts;
};

}  // namespace engine
