/// Makes the physics classes known to data files.
#pragma once

namespace engine {

class Registry;

void RegisterPhysics(Registry& registry);

}  // namespace engine
