/// Random numbers that are the same for one seed on every machine.
#pragma once

#include "engine/math/Quaternion.h"

namespace engine {

/// A stream of its own, for what must not disturb the game's draws, such as particles.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 1) : _state(seed) {}

    uint32_t Next();
    /// In [0, 1].
    float Value();
    /// From low up to but not including high; low when they are equal.
    int Range(int low, int high);
    /// Both ends included.
    float Range(float low, float high);
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    Quaternion Rotation();

private:
    uint64_t _state;
};

/// The game's shared stream, first seeded from the options.
namespace Random {

RandomGenerator& Shared();

inline float Value() { return Shared().Value(); }
inline int Range(int low, int high) { return Shared().Range(low, high); }
inline float Range(float low, float high) { return Shared().Range(low, high); }
inline Vector3 InsideUnitSphere() { return Shared().InsideUnitSphere(); }
inline Vector3 OnUnitSphere() { return Shared().OnUnitSphere(); }

}  // namespace Random

}  // namespace engine
