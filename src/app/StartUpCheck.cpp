#include "app/StartUpCheck.h"

#include <dirent.h>
#include <fcntl.h>
#include <md5.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/ranges.h>

#include <fstream>

#include "app/DataCheck.h"
#include "app/RegisterGame.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* STAMP_FILE = "CheckedData.txt";
constexpr const char* STAMP_BEING_WRITTEN = "CheckedData.txt.part";
// Digests that passed, the newest first: one for each of a few builds that share a profile.
constexpr size_t STAMPS_KEPT = 4;

class Digester {
public:
    Digester() { MD5Init(&_context); }

    /// Each part with its length, so that no two lists of parts give the same stream.
    void Add(std::string_view part) {
        const uint64_t size = part.size();
        MD5Update(&_context, reinterpret_cast<const uint8_t*>(&size), sizeof(size));
        MD5Update(&_context, reinterpret_cast<const uint8_t*>(part.data()), part.size());
    }

    std::string Finish() {
        char text[MD5_DIGEST_STRING_LENGTH];
        return MD5End(&_context, text);
    }

private:
    MD5_CTX _context;
};

/// A file by its name below its resource folder, its size and its time, to the nanosecond: whatever writes a file gives
/// it a new time. Reading each text would cost more than the rest of the launch that the stamp spares.
struct FileStamp {
    std::string name;
    off_t size;
    timespec time;

    std::string ToString() const { return fmt::format("{} {} {}.{}", name, size, time.tv_sec, time.tv_nsec); }
};

/// Every file below the folder open as `folder`, which it closes, but those below the sub-folders that are skipped
/// (by their paths from the resource folder). One call for each file: all that a launch with the same data pays.
void ListFiles(int folder, const std::string& prefix, const std::vector<std::string>& skipped,
               std::vector<FileStamp>& files) {
    DIR* listing = fdopendir(folder);
    if (!listing) return (void)close(folder);
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name = entry->d_name;
        struct stat status = {};
        if (name == "." || name == ".." || fstatat(folder, entry->d_name, &status, 0) != 0) continue;
        std::string path = prefix + entry->d_name;
        if (S_ISREG(status.st_mode)) {
            files.push_back({std::move(path), status.st_size, status.st_mtim});
        } else if (S_ISDIR(status.st_mode) && std::ranges::count(skipped, path) == 0) {
            const int inner = openat(folder, entry->d_name, O_RDONLY | O_DIRECTORY);
            if (inner >= 0) ListFiles(inner, path + "/", skipped, files);
        }
    }
    closedir(listing);
}

/// The running program, whose code decides what the check refuses; none where it cannot be found.
std::optional<std::string> ProgramStamp() {
    struct stat status = {};
    if (stat("/proc/self/exe", &status) != 0) return std::nullopt;
    return FileStamp{"program", status.st_size, status.st_mtim}.ToString();
}

std::vector<std::string> ReadStamps(const fs::path& folder) {
    std::vector<std::string> stamps;
    std::ifstream stream(folder / STAMP_FILE);
    for (std::string line; std::getline(stream, line) && stamps.size() < STAMPS_KEPT;) stamps.push_back(line);
    return stamps;
}

/// Written whole, then put in place: a stamp cut short names no data.
void AddStamp(const fs::path& folder, const std::string& digest) {
    std::vector<std::string> stamps = ReadStamps(folder);
    std::erase(stamps, digest);
    stamps.insert(stamps.begin(), digest);
    stamps.resize(std::min(stamps.size(), STAMPS_KEPT));
    const fs::path part = folder / STAMP_BEING_WRITTEN;
    {
        std::ofstream stream(part, std::ios::binary | std::ios::trunc);
        stream << fmt::format("{}\n", fmt::join(stamps, "\n"));
        if (!stream.flush()) return;
    }
    std::error_code ignored;  // a launch that cannot leave its stamp checks again the next time
    fs::rename(part, folder / STAMP_FILE, ignored);
}

/// Where the check's engine keeps its saved game and log, apart from the player's; gone with it.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string path = fs::temp_directory_path() / "roadblade-check-XXXXXX";
        if (!mkdtemp(path.data())) throw std::runtime_error("it cannot make a folder for its check of the data");
        _path = path;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }

    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

}  // namespace

std::string StartUpCheck::Digest(const std::vector<fs::path>& resourceFolders) {
    Digester digester;
    for (const fs::path& folder : resourceFolders) {
        // A resource folder inside another is listed as a folder of its own.
        std::vector<std::string> inner;
        for (const fs::path& other : resourceFolders) {
            const fs::path relative = other.lexically_relative(folder);
            if (other != folder && !relative.empty() && *relative.begin() != "..") inner.push_back(relative.string());
        }
        std::vector<FileStamp> files;
        const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        if (opened >= 0) ListFiles(opened, "", inner, files);
        std::ranges::sort(files, {}, &FileStamp::name);
        digester.Add(folder.string());
        for (const FileStamp& file : files) digester.Add(file.ToString());
    }
    return digester.Finish();
}

std::optional<std::string> StartUpCheck::Refusal(const std::vector<fs::path>& resourceFolders) {
    std::vector<std::string> problems;
    {
        const ScratchFolder folder;
        engine::Options options;
        options.resourceFolders = resourceFolders;
        options.dataFolder = folder.Path();
        // The refusal lists every mistake once; the log of each as the loader meets it would only repeat them.
        const engine::Engine checker(std::move(options), [](engine::Registry& registry) {
            engine::Log::SetConsole(false, false);
            RegisterGame(registry);
        });
        problems = FindDataProblems();
    }
    engine::Resources::ReturnFreedMemory();
    if (problems.empty()) return std::nullopt;
    return fmt::format("its data has {} mistake{}; mend {} and start it again:\n{}", problems.size(),
                       problems.size() == 1 ? "" : "s", problems.size() == 1 ? "it" : "them",
                       fmt::join(problems, "\n"));
}

std::optional<std::string> StartUpCheck::RefusalOfNewData(const std::vector<fs::path>& resourceFolders,
                                                          const fs::path& stampFolder) {
    const std::optional<std::string> program = ProgramStamp();
    const std::optional<std::string> digest =
        program ? std::optional(fmt::format("{} {}", Digest(resourceFolders), *program)) : std::nullopt;
    if (digest && std::ranges::count(ReadStamps(stampFolder), *digest) > 0) return std::nullopt;
    std::optional<std::string> refusal = Refusal(resourceFolders);
    if (!refusal && digest) AddStamp(stampFolder, *digest);
    return refusal;
}
