/// Where the game's own data lies, for every program that starts it.
#pragma once

#include "engine/base/Options.h"

constexpr const char* FirstSceneName = "scenes/Boot";

/// The headless devices, with the resources found beside the running program.
engine::Options GameOptions();
