/// File operations that make their folders on demand and report failure as false.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace FileHelper {

using Path = std::filesystem::path;
using PathAction = std::function<void(const Path&)>;
using PathTest = std::function<bool(const Path&)>;
/// May edit the lines; returns how many after the current one to skip.
using DForEachLineAction = std::function<int(std::vector<std::string>& lines, int index)>;
/// Says whether to copy the file, and may rename the copy.
using DDirectoryCopyFilter = std::function<bool(std::string& fileName)>;

bool EnsureContainingDirectoryExists(const Path& file);
bool WriteTextFile(const Path& file, std::string_view text);
bool WriteTextFile(const Path& file, const std::vector<std::string>& lines);
bool WriteBinaryFile(const Path& file, std::span<const uint8_t> bytes);

/// The callback runs at once or in a later frame. A failed read gives it no bytes.
void ReadBinaryFile(std::string_view file, std::function<void(const std::vector<uint8_t>&)> callback);
std::string AddLocalFileUrlScheme(std::string_view absolutePath);
std::string EnsureLocalFileUrlScheme(std::string_view absolutePath);

/// These walk the top level only, in order of name.
void ForEachFileInDirectory(const Path& directory, const PathAction& action, const PathTest& test = {});
void ForEachSubDirectory(const Path& directory, const PathAction& action, const PathTest& test = {});
void ForEachFile(const std::vector<Path>& files, const PathAction& action, const PathTest& test = {});
void ForEachDirectory(const std::vector<Path>& directories, const PathAction& action, const PathTest& test = {});
/// Throws when the file cannot be read or the result cannot be saved.
void ForEachLine(const Path& file, const DForEachLineAction& action, const Path& savePath = {});

/// Compares the absolute paths, ignoring case; none sorts first.
int ComparePaths(const std::optional<Path>& a, const std::optional<Path>& b);
template <class... Parts>
std::string CombinePaths(const Parts&... parts) {
    Path joined;
    for (const Path& part : std::initializer_list<Path>{parts...}) {
        if (!part.empty()) joined /= part;
    }
    return joined.string();
}

bool SafeDeleteFile(const Path& file);
bool SafeDeleteDirectory(const Path& directory, bool recursive);
/// These two never replace a file.
bool SafeCopyFile(const Path& from, const Path& to);
bool SafeMoveFile(const Path& from, const Path& to);
/// Replaces the target, but only once the move is certain. Refuses paths of which one holds the other.
bool SafeMoveDirectory(const Path& from, const Path& to);
void SafeMoveDirectoryContents(const Path& source, const Path& destination);
/// Replaces files of the same name, and throws when one cannot be copied.
void DirectoryCopy(const Path& source, const Path& destination, bool copySubDirs,
                   const DDirectoryCopyFilter& filter = {});

}  // namespace FileHelper
