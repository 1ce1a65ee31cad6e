/// The twelve kinds of achievement. Only data files name them.
#pragma once

namespace engine {
class Registry;
}

void RegisterAchievementKinds(engine::Registry& registry);
