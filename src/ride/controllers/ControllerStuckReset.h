/// Puts the player's bike back on the road's centre when it has stopped getting anywhere, and can hold it there.
#pragma once

#include <deque>

#include "engine/base/Ref.h"
#include "engine/math/Vector.h"

class ActorLogicBike;

class ControllerStuckReset {
public:
    static constexpr float TIME_TO_AVERAGE_SPEED_FOR = 2.0f;         // real seconds
    static constexpr float AVERAGE_DELTA_Z_TO_WARRENT_RESET = 0.5f;  // per step

    ControllerStuckReset() = default;
    explicit ControllerStuckReset(engine::Ref<ActorLogicBike> owner) : _owner(owner) {}

    void _pEnabled(bool enabled) { _enabled = enabled; }
    /// For the owner to call in each physics step.
    void FixedUpdate();
    void ResetAndHoldBike();
    void ReleaseBike();
    void ResetBikeToRoadCentre();

private:
    struct ZData {
        float _time;
        float _zDelta;
    };

    void UpdateStuckDetection();

    engine::Ref<ActorLogicBike> _owner;
    bool _enabled = false;
    bool _holdingBike = false;
    float _lastZ = 0;
    engine::Vector3 _lastValidCentre;  // zero until there is one
    std::deque<ZData> _previousZs;     // newest first
};
