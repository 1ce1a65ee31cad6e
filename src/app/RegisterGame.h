/// The one place that registers the game's classes and connects its folders to each other.
#pragma once

namespace engine {
class Registry;
}

void RegisterGame(engine::Registry& registry);
