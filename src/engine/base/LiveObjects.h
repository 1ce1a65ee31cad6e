/// Lists what is in memory, for debug tools.
#pragma once

#include <vector>

#include "engine/base/Ref.h"

namespace engine {

/// Every object that has not been destroyed, whoever owns it, in order of creation.
std::vector<Ref<Object>> LiveObjects();

}  // namespace engine
