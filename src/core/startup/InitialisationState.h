/// When something sets itself up, and how far a start-up step has got.
#pragma once

#include "engine/base/Enum.h"

ENGINE_ENUM(InitialisationState, WAITING_TO_START, INITIALISING, FINISHED);

namespace TavrinEngine {

/// On waking, on starting, on an explicit call, or as a start-up step.
ENGINE_ENUM(EInitializeType, AWAKE, START, MANUAL, INIT_FACADE);

}  // namespace TavrinEngine
