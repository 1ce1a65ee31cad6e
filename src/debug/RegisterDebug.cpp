/*
 * Adds the debug menu, logs, drawing, profiling and test script types to the engine's type
 * registry.
 */
#include "debug/RegisterDebug.h"

#include "debug/drawing/ControllerDebugInfo.h"
#include "debug/drawing/DebugFloatingText.h"
#include "debug/logs/DebugLogPopup.h"
#include "debug/logs/DebugLogSerializer.h"
#include "debug/pages/TavrinDebugMenuManager.h"
#include "debug/profiling/DebugFPSDisplay.h"
#include "debug/profiling/DebugProfilerBase.h"
#include "debug/scripts/ExampleScreens.h"
#include "debug/scripts/FlowDebug.h"
#include "debug/scripts/TestCurveCameraShader.h"
#include "debug/scripts/TestSF.h"
#include "debug/scripts/TimeController.h"
#include "engine/reflection/Registry.h"

using namespace TavrinEngine;

// Add takes the types as template arguments, so a new one needs its header above. The links of the
// chain follow the include folders: pages and logs, then drawing, profiling and scripts.
void RegisterDebug(engine::Registry& registry) {
    registry.Add<TavrinDebugMenuManager, DebugTools::DebugLogPopup, DebugLogSerializer>()
        .Add<ControllerDebugInfo, DebugFloatingText, DebugFloatingTextPool>()
        .Add<DebugFPSDisplay, DebugProfilerBase, MainProfiler>()
        .Add<ExampleDpadNavLayer, FlowDebug, ScreenElementLinksTestScreen, TestCurveCameraShader, TestSF,
             TimeController>();
}
