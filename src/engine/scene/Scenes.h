/// Loads scenes: the files below "scenes/" among the resources.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A single load first destroys every object that is not kept across scenes.
enum class SceneLoadMode { Single, Additive };

/// An asynchronous load. The scene is read in one frame and swapped in in the next.
struct SceneLoad {
    float progress = 0;
    /// Set once the new objects have woken, or the load has failed.
    bool isDone = false;
    bool hasFailed = false;
};

/// A scene's name is its file's, as "Ride" or "scenes/Ride". A scene that is unknown or refused logs an error and
/// leaves the present one as it is.
namespace Scenes {

bool Load(std::string_view name, SceneLoadMode mode = SceneLoadMode::Single);
std::shared_ptr<const SceneLoad> LoadAsync(std::string_view name, SceneLoadMode mode = SceneLoadMode::Single);

/// Makes a scene loadable under a name from the text of a scene file got elsewhere, such as a bundle.
void Mount(const std::string& name, std::string text);
void Unmount(const std::string& name);

/// The built-in scenes' names, sorted; the position is the build index.
std::vector<std::string> BuiltIn();
bool Exists(std::string_view name);
/// Reads a scene without entering it, and says if it would load.
bool Check(std::string_view name);
/// The name of the last scene loaded singly.
const std::string& Current();

}  // namespace Scenes
}  // namespace engine
