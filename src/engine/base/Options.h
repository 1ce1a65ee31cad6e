/// The choice of devices and folders, made once at start-up.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Global.h"

namespace engine {

enum class DisplayKind { None, Offscreen, Window };
enum class AudioKind { None, Loopback, Speakers };

/// The defaults are the headless set.
struct Options {
    DisplayKind display = DisplayKind::None;
    std::string title;  // of a window
    int width = 1280;
    int height = 720;
    /// A window fills its display instead of opening at a size that fits inside it.
    bool fullscreen = false;
    AudioKind audio = AudioKind::None;
    /// A simulated clock advances only with the frames, by the time that each is given.
    bool simulatedClock = true;
    uint32_t seed = 1;
    /// Without it, requests reach only this machine.
    bool internet = false;
    /// Where saves, caches and logs are written.
    std::filesystem::path dataFolder;
    /// How long start-up keeps trying a store that is locked or cannot be written, before it goes on without.
    float storePatience = 10;  // seconds
    /// Where resources are looked for; the first that has a name wins.
    std::vector<std::filesystem::path> resourceFolders;
};

inline const Options& CurrentOptions() { return Global<Options>(); }

}  // namespace engine
