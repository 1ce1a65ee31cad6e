#include "debug/RegisterDebug.h"

#include "debug/drawing/ControllerDebugInfo.h"
#include "engine/reflection/Registry.h"

void RegisterDebug(engine::Registry& registry) { registry.Add<ControllerDebugInfo>(); }
