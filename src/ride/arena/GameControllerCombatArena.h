/// Runs the combat test scene: stands a player's bike in the middle, and holds the time scale.
#pragma once

#include "engine/scene/Component.h"

class GameControllerCombatArena : public engine::Component {
public:
    static void Describe(engine::Type<GameControllerCombatArena>& type);

    float _timeScale = 1;

private:
    void OnWake() override;
    void OnFrame() override;
};
