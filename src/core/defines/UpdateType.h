/// In which step of the frame a component does its work.
#pragma once

#include "engine/base/Enum.h"

namespace TavrinEngine {

ENGINE_ENUM(EUpdateType, UPDATE, FIXED_UPDATE, LATE_UPDATE, MANUAL);

}  // namespace TavrinEngine
