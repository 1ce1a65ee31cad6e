/// The switches for the encounter director's debug drawing.
#pragma once

#include "engine/scene/Component.h"

class ControllerDebugInfo : public engine::Component {
public:
    static void Describe(engine::Type<ControllerDebugInfo>& type);

    bool _renderDebugInfoEnemies = false;
    bool _renderDebugInfoObstacles = false;
    bool _renderDebugInfoPickups = false;
};
