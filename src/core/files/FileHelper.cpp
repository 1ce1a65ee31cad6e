#include "core/files/FileHelper.h"

#include <algorithm>
#include <fstream>

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/Frame.h"

using namespace engine;
namespace fs = std::filesystem;

namespace FileHelper {

namespace {

/// Reads that were not done when they were sent.
class PendingReads : public Object {
public:
    struct Read {
        std::unique_ptr<HttpRequest> request;
        std::function<void(const std::vector<uint8_t>&)> callback;
    };

    PendingReads() { Frame::On(FramePhase::Dispatch).Add(this, &PendingReads::Poll); }

    void Deliver(Read read) {
        if (!read.request->IsDone()) {
            _reads.push_back(std::move(read));
        } else if (read.callback) {
            read.callback({read.request->Body().begin(), read.request->Body().end()});
        }
    }

private:
    void Poll() {
        for (Read& read : std::exchange(_reads, {})) Guarded(this, [&] { Deliver(std::move(read)); });
    }

    std::vector<Read> _reads;
};

/// The failure is the log line's text, which the path follows.
bool WriteFile(const Path& file, std::string_view content, const char* failure) {
    if (!EnsureContainingDirectoryExists(file)) return false;
    std::ofstream stream(file, std::ios::binary);
    stream << content;
    stream.close();
    if (!stream) Log::Warning(failure + file.string());
    return !stream.fail();
}

std::vector<std::string> ReadLines(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);) lines.push_back(TrimEnd(line, "\r"));
    if (!stream.eof()) {
        const std::string message = "Failed to read file: " + file.string();
        Log::Error(message);
        throw std::runtime_error(message);
    }
    constexpr std::string_view byteOrderMark = "\xef\xbb\xbf";
    if (!lines.empty() && lines[0].starts_with(byteOrderMark)) lines[0].erase(0, byteOrderMark.size());
    return lines;
}

bool IsDirectory(const Path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

/// A finished list, so that its user may change the directory.
std::vector<Path> List(const Path& directory, fs::file_type type) {
    std::vector<Path> paths;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(directory, ignored)) {
        if (entry.status(ignored).type() == type) paths.push_back(entry.path());
    }
    std::ranges::sort(paths);
    return paths;
}

/// Absolute, with links followed and no separator at the end.
Path Resolve(const Path& path) {
    const Path resolved = fs::weakly_canonical(fs::absolute(path));
    return resolved.has_filename() ? resolved : resolved.parent_path();
}

/// For resolved paths; a directory holds itself.
bool Holds(const Path& directory, const Path& path) {
    return std::ranges::mismatch(directory, path).in1 == directory.end();
}

/// Runs the transfer once the target's folder exists, and logs why when it cannot be done.
bool TransferFile(const Path& from, const Path& to, void (*transfer)(const Path&, const Path&)) {
    try {
        if (to.has_parent_path()) fs::create_directories(to.parent_path());
        transfer(from, to);
        return true;
    } catch (const fs::filesystem_error& error) {
        Log::Info(error.what());
        return false;
    }
}

void CopyTree(const Path& source, const Path& destination, bool copySubDirs, const DDirectoryCopyFilter& filter,
              const Path& skipped) {
    const std::vector<Path> subDirectories = List(source, fs::file_type::directory);
    fs::create_directories(destination);
    for (const Path& file : List(source, fs::file_type::regular)) {
        std::string name = file.filename().string();
        if (!filter || filter(name)) fs::copy_file(file, destination / name, fs::copy_options::overwrite_existing);
    }
    for (const Path& directory : subDirectories) {
        if (copySubDirs && Resolve(directory) != skipped)
            CopyTree(directory, destination / directory.filename(), true, filter, skipped);
    }
}

}  // namespace

bool EnsureContainingDirectoryExists(const Path& file) {
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    if (error)
        Log::Warning("[FileHelper] EnsureDirectoryExists: Failed to create directory: " + file.parent_path().string());
    return !error;
}

bool WriteTextFile(const Path& file, std::string_view text) {
    return WriteFile(file, text, "[FileHelper] WriteTextFile: Failed to write file: ");
}

bool WriteTextFile(const Path& file, const std::vector<std::string>& lines) {
    return WriteTextFile(file, lines.empty() ? "" : Join(lines, "\n") + "\n");
}

bool WriteBinaryFile(const Path& file, std::span<const uint8_t> bytes) {
    return WriteFile(file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()},
                     "[FileHelper] WriteBinaryFile: Failed to write file: ");
}

void ReadBinaryFile(std::string_view file, std::function<void(const std::vector<uint8_t>&)> callback) {
    auto request = HttpRequest::Get(EnsureLocalFileUrlScheme(file));
    request->Send();
    Global<PendingReads>().Deliver({std::move(request), std::move(callback)});
}

std::string AddLocalFileUrlScheme(std::string_view absolutePath) {
    return std::string(absolutePath.starts_with('/') ? "file://" : "file:///").append(absolutePath);
}

std::string EnsureLocalFileUrlScheme(std::string_view absolutePath) {
    return absolutePath.starts_with("file://") ? std::string(absolutePath) : AddLocalFileUrlScheme(absolutePath);
}

void ForEachFileInDirectory(const Path& directory, const PathAction& action, const PathTest& test) {
    ForEachFile(List(directory, fs::file_type::regular), action, test);
}

void ForEachSubDirectory(const Path& directory, const PathAction& action, const PathTest& test) {
    ForEachDirectory(List(directory, fs::file_type::directory), action, test);
}

void ForEachFile(const std::vector<Path>& files, const PathAction& action, const PathTest& test) {
    for (const Path& file : files) {
        if (!test || test(file)) action(file);
    }
}

void ForEachDirectory(const std::vector<Path>& directories, const PathAction& action, const PathTest& test) {
    ForEachFile(directories, action, test);
}

void ForEachLine(const Path& file, const DForEachLineAction& action, const Path& savePath) {
    std::vector<std::string> lines = ReadLines(file);
    for (int index = 0; action && index < std::ssize(lines);) index = std::max(0, index + action(lines, index) + 1);
    if (!savePath.empty() && !WriteTextFile(savePath, lines))
        throw std::runtime_error("Failed to write file: " + savePath.string());
}

int ComparePaths(const std::optional<Path>& a, const std::optional<Path>& b) {
    if (!a || !b) return a.has_value() - b.has_value();
    const auto key = [](const Path& path) {
        return ToLower(TrimEnd((fs::current_path() / path).lexically_normal().string(), "\\"));
    };
    return key(*a).compare(key(*b));
}

bool SafeDeleteFile(const Path& file) {
    if (IsDirectory(file)) return false;
    std::error_code error;
    fs::remove(file, error);
    return !error;
}

bool SafeDeleteDirectory(const Path& directory, bool recursive) {
    if (!IsDirectory(directory)) return false;
    std::error_code error;
    recursive ? fs::remove_all(directory, error) : fs::remove(directory, error);
    return !error;
}

bool SafeCopyFile(const Path& from, const Path& to) {
    return TransferFile(from, to, [](const Path& source, const Path& target) { fs::copy_file(source, target); });
}

bool SafeMoveFile(const Path& from, const Path& to) {
    return TransferFile(from, to, [](const Path& source, const Path& target) {
        // Renaming would replace the target and cannot leave its volume; copying refuses the one and does the other.
        if (fs::is_regular_file(source) && !fs::exists(target)) {
            std::error_code error;
            fs::rename(source, target, error);
            if (!error) return;
        }
        fs::copy_file(source, target);
        fs::remove(source);
    });
}

bool SafeMoveDirectory(const Path& from, const Path& to) try {
    const Path source = Resolve(from);
    const Path target = Resolve(to);
    if (!IsDirectory(source) || Holds(source, target) || Holds(target, source)) return false;
    fs::create_directories(target);

    // What is there steps aside, and comes back if the move fails.
    Path previous = target;
    while (fs::exists(previous)) previous += ".old";
    fs::rename(target, previous);
    std::error_code error;
    fs::rename(source, target, error);
    if (error) {
        fs::rename(previous, target);
        return false;
    }
    fs::remove_all(previous, error);
    return true;
} catch (const fs::filesystem_error&) {
    return false;
}

void SafeMoveDirectoryContents(const Path& source, const Path& destination) {
    if (!IsDirectory(source)) return;
    fs::create_directories(destination);
    ForEachFileInDirectory(source, [&](const Path& file) { SafeMoveFile(file, destination / file.filename()); });
    ForEachSubDirectory(source, [&](const Path& sub) { SafeMoveDirectory(sub, destination / sub.filename()); });
}

void DirectoryCopy(const Path& source, const Path& destination, bool copySubDirs, const DDirectoryCopyFilter& filter) {
    if (IsDirectory(source)) CopyTree(source, destination, copySubDirs, filter, Resolve(destination));
}

}  // namespace FileHelper
