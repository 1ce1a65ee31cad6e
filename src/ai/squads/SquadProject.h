/// A squad with a formation tactic.
#pragma once

#include "ai/squads/SquadBase.h"
#include "ai/tactics/TacticBase.h"

// Owns the current tactic and updates it on every frame if there is one; handing in a new tactic
// destroys the old.
class SquadProject : public SquadBase {
public:
    void _pTactic(std::unique_ptr<TacticBase> tactic) { _tacticCurrent = std::move(tactic); }

protected:
    void OnWake() override { _maxTargetersPerTarget = -1; }
    void OnFrame() override {
        if (_tacticCurrent) _tacticCurrent->Update();
    }

    std::unique_ptr<TacticBase> _tacticCurrent;
};
