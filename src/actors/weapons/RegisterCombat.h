/// Registers the riders, their moves, weapons and projectiles.
#pragma once

namespace engine {
class Registry;
}

void RegisterCombat(engine::Registry& registry);
