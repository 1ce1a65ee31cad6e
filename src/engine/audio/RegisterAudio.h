/// Registers the sound components and the loaders of ".wav", ".ogg" and ".mixer" files.
#pragma once

namespace engine {

class Registry;

void RegisterAudio(Registry& registry);

}  // namespace engine
