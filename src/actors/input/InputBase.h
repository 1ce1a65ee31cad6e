/// Tells a vehicle what its driver wants: an action, acceleration and steering.
#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Ref.h"

class ActorLogicBike;

/// By itself it drives straight on at full throttle. Vehicles hold their module as a shared pointer.
class InputBase : public engine::Object {
public:
    ENGINE_NESTED_ENUM(EAction, NONE, MELEE, RANGED, SPECIAL);

    engine::Ref<ActorLogicBike> _pOwnerBike() const { return _ownerBike; }
    void _pOwnerBike(engine::Ref<ActorLogicBike> bike) { _ownerBike = bike; }

    /// Reading an action consumes it.
    virtual EAction GetAction() { return ExtractCurrentAction(); }
    EAction ExtractCurrentAction();
    /// Called by the vehicle every frame.
    virtual void Update() {}
    /// 0 to 1.
    virtual float AccelAmount() { return enabled ? 1 : 0; }
    /// -1 for left to 1 for right.
    virtual float Steer() { return 0; }

    bool enabled = true;

protected:
    EAction _currentAction = EAction::NONE;

private:
    engine::Ref<ActorLogicBike> _ownerBike;
};
