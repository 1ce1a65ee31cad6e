/*
 * Keeps a camera at a fixed offset from a vehicle, following x and z at once and height with a
 * lag. OnFrame sets the position and direction afresh, then adds the bump, boost and shake offsets
 * on top. The effects run as routines that don't touch the camera: each registers a value with a
 * combiner, updates it every frame and takes it out when it ends. Effects can therefore overlap
 * without knowing of each other.
 */
#include "ride/cameras/VehicleCamera.h"

#include "actors/vehicles/ActorLogicVehicle.h"
#include "core/math/Easing.h"
#include "core/math/Smoothing.h"
#include "engine/math/Random.h"
#include "engine/reflection/Type.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

constexpr float HEIGHT_HALF_LIFE = 0.1f;  // seconds
constexpr float PITCH_SPEED = 20;         // degrees per second
constexpr float BUMP_DURATION = 0.5f;     // seconds

/// A tween's share of a combiner, for as long as the tween lasts.
class Contribution {
public:
    // The getter captures this, so the object must stay where it was built. The tweens keep it as
    // a local variable of their routine.
    Contribution(Ref<Object> owner, FloatCombiner& combiner)
        : _owner(owner), _combiner(combiner), _getter(combiner.Add([this] { return value; })) {}
    ~Contribution() {
        // Also runs when a routine is destroyed before its end. The combiner is a member of the
        // owner, so it may be touched only while the owner still exists.
        if (_owner) _combiner.Remove(_getter);
    }

    float value = 0;

private:
    Ref<Object> _owner;
    FloatCombiner& _combiner;
    FloatCombiner::DGetFloat _getter;
};

}  // namespace

void VehicleCamera::Describe(Type<VehicleCamera>& type) {
    type.Field("posOffset", &VehicleCamera::posOffset).Field("lookOffset", &VehicleCamera::lookOffset);
}

void VehicleCamera::OnWake() { Camera = GetComponent<engine::Camera>(); }

void VehicleCamera::Target(Ref<ActorLogicVehicle> vehicle) {
    _target = vehicle;
    // Starts the eased height at the new vehicle, so the camera doesn't glide over from the
    // previous one.
    if (vehicle) easedTargetPos = vehicle->_pWorldCentreOfMass();
}

void VehicleCamera::Pitch(float degrees) {
    pitch = degrees;
    PitchQuat = Quaternion::LookRotation(Quaternion::AngleAxis(-degrees, Vector3::Right()) * Vector3::Forward());
}

void VehicleCamera::SetPitch(float degrees, bool doTween) {
    if (degrees == pitch) return;
    PitchTarget = degrees;
    // A tween still running would go on writing its own angle over the new one.
    _pitchTween.Stop();
    if (doTween) {
        _pitchTween = StartRoutine(TweenPitch(degrees));
    } else {
        Pitch(degrees);
    }
}

void VehicleCamera::Bump(float amount) {
    if (amount != 0) StartRoutine(TweenBump(amount));
}

void VehicleCamera::Boost(float amount, float duration) { StartRoutine(TweenBoost(amount, duration)); }

void VehicleCamera::OnFrame() {
    if (!_target || !_shouldFollow) return;
    const Vector3 followed = _target->Owner()->Position();
    easedTargetPos = {followed.x, MathHelper::EaseTowards(easedTargetPos.y, followed.y, HEIGHT_HALF_LIFE), followed.z};
    Owner()->SetPosition(easedTargetPos + PitchQuat * posOffset);
    Owner()->LookAt(easedTargetPos + PitchQuat * lookOffset);
    // SetPosition above starts from a clean place on each frame, so these offsets don't pile up.
    // Bumps and boosts add together, while of several shakes the strongest counts.
    Owner()->Translate(Vector3::Forward() * (bumpOffsetZ.Sum() + boostOffsetZ.Sum()) +
                       Random::OnUnitSphere() * shakeAmount.Max());
}

Routine VehicleCamera::TweenPitch(float to) {
    const float from = pitch;
    // The duration follows from the distance: 10 degrees take 0.5 s. With no distance the loop
    // doesn't run.
    const float duration = std::abs(to - from) / PITCH_SPEED;
    for (float time = 0; time < duration;) {
        // Capping the time makes the last step land exactly on the goal.
        time = std::min(time + Time::Delta(), duration);
        Pitch(Easing::Ease(Easing::EaseType::EaseInOut, time, duration, from, to));
        co_await NextFrame();
    }
}

Routine VehicleCamera::TweenBump(float amount) {
    Contribution bump(this, bumpOffsetZ), shake(this, shakeAmount);
    for (float t = 0; t < 1;) {
        t = std::min(t + Time::Delta() / BUMP_DURATION, 1.0f);
        // Three swings that die away, crossing zero at t = 1/3, 2/3 and 1. With amount 1 the
        // offset is about 0.69 at t = 1/6 and -0.25 at t = 1/2.
        bump.value = amount * (1 - t) * (1 - t) * std::sin(3 * Pi * t);
        // The shake fades out over the first third, about 0.17 s.
        shake.value = 0.2f * amount * std::max(0.0f, 1 - 3 * t);
        co_await NextFrame();
    }
}

Routine VehicleCamera::TweenBoost(float amount, float duration) {
    Contribution boost(this, boostOffsetZ), shake(this, shakeAmount);
    for (float t = 0; t < 1;) {
        // A duration of zero or less finishes in one step instead of dividing by zero.
        t = duration > 0 ? std::min(t + Time::Delta() / duration, 1.0f) : 1;
        // Pulls back by the full amount at half time and returns to zero at the end.
        boost.value = -amount * std::sin(Pi * t);
        shake.value = 0.03f * amount * (1 - t);
        co_await NextFrame();
    }
}
