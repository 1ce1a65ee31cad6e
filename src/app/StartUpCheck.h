/// Start-up's check of the data, made in an engine of its own, so that all it loads has gone before the game's engine
/// starts; and the stamp by which a launch of data and a program that have passed it before plays at once.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace StartUpCheck {

/// What start-up says to refuse the data in those resource folders ("its data has 2 mistakes; mend them and start it
/// again:", then a line for each), or none when it has none. Runs while no other engine does; its own keeps its saved
/// game and log in a temporary folder, which goes with it.
std::optional<std::string> Refusal(const std::vector<std::filesystem::path>& resourceFolders);

/// The same, unless the stamp in that folder says that this program passed the same data before; a pass leaves the
/// stamp. Without a stamp that can be trusted, it checks.
std::optional<std::string> RefusalOfNewData(const std::vector<std::filesystem::path>& resourceFolders,
                                            const std::filesystem::path& stampFolder);

/// The digest of every file below those folders: its name, size and time.
std::string Digest(const std::vector<std::filesystem::path>& resourceFolders);

}  // namespace StartUpCheck
