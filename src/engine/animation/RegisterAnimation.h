/// Makes the animation classes known to data files.
#pragma once

namespace engine {

class Registry;

void RegisterAnimation(Registry& registry);

}  // namespace engine
