/// A move order that is given again whenever the actor stops short of its destination.
#pragma once

#include "ai/brains/BrainActorBase.h"

class Journey {
public:
    void Begin(BrainActorBase& brain, engine::Vector3 destination) {
        _hasMoved = false;
        brain.IssueMoveOrder(destination, 1);
    }
    /// To be asked every frame on the way.
    bool HasStalled(const BrainActorBase& brain) {
        if (_hasMoved) return !brain._pIsMoving();
        _hasMoved = brain._pIsMoving();
        return false;
    }

private:
    bool _hasMoved = false;
};
