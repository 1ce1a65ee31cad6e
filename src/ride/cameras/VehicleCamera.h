/// A chase camera for any vehicle, with pitch, bump and boost effects.
#pragma once

#include "core/math/FloatCombiner.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}
class ActorLogicVehicle;

class VehicleCamera : public engine::Component {
public:
    static void Describe(engine::Type<VehicleCamera>& type);

    engine::Ref<ActorLogicVehicle> Target() const { return _target; }
    void Target(engine::Ref<ActorLogicVehicle> vehicle);
    float Pitch() const { return pitch; }
    // Sets the angle at once but stops no tween, so a running one overwrites it on its next step.
    // SetPitch stops the tween first.
    void Pitch(float degrees);
    void SetPitch(float degrees, bool doTween = false);
    void Bump(float amount);
    void Boost(float amount, float duration);

    // Written by SetPitch, so during a tween it already holds the final angle while pitch holds
    // the one reached so far.
    float PitchTarget = 0;
    engine::Quaternion PitchQuat;
    engine::Ref<engine::Camera> Camera;

private:
    void OnWake() override;
    void OnFrame() override;
    engine::Routine TweenPitch(float to);
    engine::Routine TweenBump(float amount);
    engine::Routine TweenBoost(float amount, float duration);

    // Both offsets are turned by PitchQuat alone, so the vehicle's own rotation doesn't swing the
    // camera round.
    engine::Vector3 posOffset;
    engine::Vector3 lookOffset;

    engine::Ref<ActorLogicVehicle> _target;
    float pitch = 0;
    engine::RoutineHandle _pitchTween;
    FloatCombiner bumpOffsetZ;
    FloatCombiner boostOffsetZ;
    // Takes the largest value instead of the sum, so overlapping effects don't shake harder than
    // the strongest of them.
    FloatCombiner shakeAmount{-engine::Infinity, engine::Infinity, FloatCombiner::ECombineMethod::Max};
    // Only y lags behind the vehicle.
    engine::Vector3 easedTargetPos;
    bool _shouldFollow = true;
};
