/// The player's settings and progress: integers, floats and texts by key, kept in the data folder.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Reads and writes go to memory; Save makes the changes lasting, all or none, on a thread of the store's own, so that
/// neither a lock nor a slow disk holds up a frame. Shutdown saves too, and waits some seconds at most for the writing.
/// A getter gives its default when the key is missing or holds another type.
/// A damaged file is renamed, never deleted, and the store starts empty with a warning. A file that is locked or
/// cannot be written is tried for as long as Options::storePatience; one that permissions keep closed is not. Then the
/// store starts empty, leaves the file alone, and tries it again at each save. One that can be read but not written
/// is read, and nothing is saved until it can be written.
/// After the start a save never waits for a lock: a save that fails is kept, and tried again four times a second, and
/// the last one at shutdown waits a little. A file that another program replaced is renamed, and everything that the
/// store holds is saved afresh, in a file that holds it all from the first moment it has the name. A folder deleted
/// meanwhile is waited for, and made again at shutdown; one that another copy of the game holds is not written to.
/// What the writing meets is logged between frames.
namespace engine::KeyValueStore {

/// Why saves are not reaching the file at present.
enum class SaveTrouble {
    None,
    /// Another program held the file's lock at the start.
    Locked,
    /// Another program holds the file's lock now; the changes are saved once it lets go.
    Busy,
    /// Permissions keep the game from opening or writing the file.
    Denied,
    /// The file can be read but not written, as on a read-only disk.
    ReadOnly,
    /// Its path cannot be opened, as one too long.
    Unreachable,
    /// Writing fails, as on a full disk.
    Failing,
    /// The folder of the file is gone; the changes are saved once it is back, or at shutdown, which makes it again.
    Gone,
    /// Another copy of the game holds the folder that the file's path now leads to; the changes are saved once it
    /// lets go.
    InUse,
    /// The file may hold a save that this run never read, so it is not written over: it could be opened again only
    /// later, or the wait for it at start-up was cut short.
    Unread,
};

/// Called between tries while the store waits for its file, with the reason and the seconds left; false ends the wait.
using WaitCallback = std::function<bool(SaveTrouble trouble, float secondsLeft)>;
/// Opens the file unless that has been done: the store does so when first used. The engine does it sooner, so that
/// the window can say what start-up waits for, and a quit can cut the wait short.
void Open(const WaitCallback& whileWaiting);

bool HasKey(std::string_view key);
/// In ascending order.
std::vector<std::string> Keys();

int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
/// For callers to whom a missing text and an empty one differ. There is no null text: write "" or delete the key.
std::optional<std::string> FindString(std::string_view key);

void SetInt(std::string_view key, int32_t value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

void DeleteKey(std::string_view key);
void DeleteAll();

/// Cheap enough to call every frame: it hands the changes over and returns. It gives false while saves are not
/// reaching the file (see Trouble); the changes are kept for the next try, and the first of a run of failures is
/// logged as an error.
bool Save();
/// Saves, and waits for the writing, some seconds at most; then gives what Save would. Play must not wait for the
/// disk: the store does so when the game goes into the background, where it may be ended without a word.
bool Flush();
SaveTrouble Trouble();
/// The last save, which the engine makes once the quit has been announced: it waits a little for a lock and some
/// seconds at most for the disk, and logs what it met. A change after it is logged as lost when the store goes.
void Close();

/// Holds back the saves asked for while it lives, and makes them one at its end, so that a change in several steps,
/// such as a price paid and the goods given, is written whole or not at all. Inside it, Save gives true.
class Batch {
public:
    Batch();
    Batch(const Batch&) = delete;
    ~Batch();
};

}  // namespace engine::KeyValueStore
