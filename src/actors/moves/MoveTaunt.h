/// A gesture: the player's at a beaten enemy, or an enemy's at the player alongside.
#pragma once

#include "actors/moves/MoveBike.h"

class MoveTaunt final : public MoveBike {
public:
    static constexpr uint32_t MOVE_STATIC_HASH = 296027044;
    static constexpr int MOVE_PRIORITY = MOVE_PRIORITY_TRICK;
    static constexpr float TIME_BETWEEN_TAUNTS = 3;  // real seconds
    static constexpr float DIST_TO_TRIGGER_PLAYER_TAUNT_SQRD = 225;
    static constexpr int TAUNT_ID_FISTPUMP = 4;
    static constexpr int TAUNT_ID_WAVE = 5;

    explicit MoveTaunt(MovementSystemBase& system) : MoveBike(system, MOVE_STATIC_HASH, MOVE_PRIORITY) {}

    bool _pHasCompleted() const override { return _hasCompleted; }
    bool _pCanAbort() const override { return true; }
    bool ShouldStart() override;
    bool Start() override;

private:
    void UpdatePlaying() override;
    void OnFinishAndAbort() override;
    // These choose the gesture and its side, when there is someone to taunt.
    bool AimAtDeadBike();
    bool AimAtPlayer();

    int _tauntId = 0;
    bool _right = false;
    bool _hasCompleted = false;
    float _timeOfLastTaunt = 0;
};
