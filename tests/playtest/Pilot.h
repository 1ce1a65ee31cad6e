/// A rider of middling skill: it looks at the road a few times a second, and works the keyboard.
#pragma once

#include <optional>
#include <vector>

#include "engine/platform/Key.h"

class ActorLogicBike;

class Pilot {
public:
    /// Call once a frame. Without a living player it lets go of the keys.
    void Update();

private:
    /// A stretch across the road that is worth avoiding or, at a negative cost, riding through.
    struct Spot {
        float x;
        float halfWidth;
        float seconds;  // until the bike is there
        float cost;
    };

    static std::vector<Spot> LookAhead(const ActorLogicBike& bike);
    static float ChooseLine(const ActorLogicBike& bike, float lastLine);
    void Fight(const ActorLogicBike& bike);
    void Hold(std::optional<engine::Key> key);

    int _frame = 0;
    float _line = 0;  // the x it is making for
    int _glancesAtFoe = 0;
    std::optional<engine::Key> _heldKey;
};
