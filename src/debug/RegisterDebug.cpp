#include "debug/RegisterDebug.h"

#include "debug/drawing/ControllerDebugInfo.h"
#include "debug/pages/TavrinDebugMenuManager.h"
#include "engine/reflection/Registry.h"

void RegisterDebug(engine::Registry& registry) { registry.Add<ControllerDebugInfo, TavrinDebugMenuManager>(); }
