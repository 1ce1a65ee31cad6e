/*
 * Describes the component's three drawing switches to the engine's reflection, each as a member
 * pointer paired with that member's own name.
 */
#include "debug/drawing/ControllerDebugInfo.h"

#include "engine/reflection/Type.h"

void ControllerDebugInfo::Describe(engine::Type<ControllerDebugInfo>& type) {
    type.Field("_renderDebugInfoEnemies", &ControllerDebugInfo::_renderDebugInfoEnemies)
        .Field("_renderDebugInfoObstacles", &ControllerDebugInfo::_renderDebugInfoObstacles)
        .Field("_renderDebugInfoPickups", &ControllerDebugInfo::_renderDebugInfoPickups);
}
