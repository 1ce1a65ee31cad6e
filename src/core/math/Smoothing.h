/// Moving a value toward a target step by step, whatever the frame rate.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/scene/Time.h"

/// Lambda is the time in which the remaining distance halves.
namespace MathHelper {

inline constexpr float _halfToPowerGradient = -0.68520063f;

/// A straight line that is close to 0.5 to the power p, for small p.
constexpr float HalfToPowerApprox(float p) { return _halfToPowerGradient * p + 1; }

/// Cheap and unclamped: it overshoots once dt passes 1.46 lambda.
inline float EaseTowards(float value, float to, float lambda, float dt = engine::Time::Delta()) {
    return (to - value) * (1 - HalfToPowerApprox(dt / lambda)) + value;
}
inline void EaseTowards(float* value, float to, float lambda, float dt = engine::Time::Delta()) {
    *value = EaseTowards(*value, to, lambda, dt);
}

/// The part that is lost in that time.
inline float LambdaDecay(float lambda, float dt) { return lambda <= 0 ? 1 : 1 - std::exp2(-dt / lambda); }
inline float LambdaDecay(float value, float lambda, float dt) { return value * LambdaDecay(lambda, dt); }

/// For floats, vectors and rotations.
template <class Value, class Target>
auto LambdaApproach(Value value, Target target, float lambda, float dt = engine::Time::Delta()) {
    return engine::Lerp(value, target, LambdaDecay(lambda, dt));
}

/// Returns the change in the spring's energy.
inline float StepSpring(float& pos, float& vel, float spring, float damping, float extForce, float mass, float dt) {
    const auto energy = [&] { return 0.5f * (pos * pos * spring + vel * vel * mass); };
    const float before = energy();
    const float acceleration = (extForce - pos * spring - vel * damping) / mass;
    pos += vel * dt + acceleration * 0.5f * dt * dt;
    vel += acceleration * dt;
    return energy() - before;
}

}  // namespace MathHelper
