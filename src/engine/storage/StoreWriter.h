/// The file's side of the key-value store: opens it, then writes the changes handed to it on a thread of its own, so
/// that no frame waits for a lock or a slow disk.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/StoreFile.h"

namespace engine {

/// Each key's new value, or none where it was deleted.
using StoredChanges = std::map<std::string, std::optional<StoredValue>, std::less<>>;

/// Only its own thread touches the file once it has been opened. What it has to say is logged by Report, on the
/// thread that owns the writer.
class StoreWriter {
public:
    /// Opens the file on the caller's thread, waiting for it as long as Options::storePatience allows, then starts.
    StoreWriter(const std::filesystem::path& path, const KeyValueStore::WaitCallback& whileWaiting);
    StoreWriter(const StoreWriter&) = delete;
    ~StoreWriter() { Finish(); }

    /// What the file held when it was opened; empty without one.
    const StoredValues& Read() const;
    KeyValueStore::SaveTrouble Trouble() const;

    /// Returns at once. The changes reach the file in one transaction, perhaps with those handed over next to them.
    void Write(StoredChanges changes);
    /// Logs what happened to the file since the last call.
    void Report();
    /// Waits until what was handed over has been tried, as long as Finish would at most, then reports.
    void Flush();
    /// Writes what was handed over, waiting a little for a lock and some seconds at most for the disk, and closes
    /// the file.
    void Finish();

private:
    struct Work;

    /// Whether the condition, looked at under the lock, came true within the writer's patience.
    bool Await(const std::function<bool()>& condition);

    std::shared_ptr<Work> _work;  // shared with the thread, which a disk that never answers keeps
    StoredValues _read;
    std::thread _thread;
};

}  // namespace engine
