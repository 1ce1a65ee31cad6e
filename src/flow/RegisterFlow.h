/// Tells the engine of this folder's classes and load hooks.
#pragma once

namespace engine {
class Registry;
}

void RegisterFlow(engine::Registry& registry);
