/// Registers the interface toolkit's classes and loaders, and joins it to the frame.
#pragma once

namespace engine {

class Registry;

void RegisterGui(Registry& registry);

}  // namespace engine
