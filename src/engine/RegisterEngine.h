/// Registers the classes and resource loaders of every engine module.
#pragma once

namespace engine {

class Registry;

void RegisterEngine(Registry& registry);

}  // namespace engine
