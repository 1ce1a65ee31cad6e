/// Starts the engine, runs its frames and shuts it down.
#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Options.h"

namespace engine {

class Registry;

/// One at a time. Its destructor announces the quit, destroys the scene and resets every global.
class Engine {
public:
    /// Locks the data folder, registers the engine's classes, then the game's, then runs the code-loaded hooks.
    /// Throws ProfileInUse when another process has the data folder. With a window, it opens that and then the store
    /// before the hooks; a quit asked for while it waits for the store ends the wait, and the caller then should not
    /// start.
    explicit Engine(Options options, const std::function<void(Registry&)>& registerGame = {});
    Engine(const Engine&) = delete;
    ~Engine();

    /// Loads the first scene, between its two load hooks; with no name, only runs the hooks.
    bool Start(std::string_view firstScene = {});
    /// Runs one frame that took that much real time.
    void Step(double seconds = 1.0 / 60);
};

}  // namespace engine
