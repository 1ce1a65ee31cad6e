/// How particles are born, move and look. A pair of numbers is a range that each particle draws from.
#pragma once

#include <optional>

#include "engine/base/Enum.h"
#include "engine/base/Ref.h"
#include "engine/math/Curve.h"
#include "engine/math/Random.h"

namespace engine {

class Mesh;

/// Cone and Box send particles along the emitter's z. Circle and Arc lie in its xy plane and send them outwards; Arc
/// is swept from end to end in the course of the duration, which draws a slash.
ENGINE_ENUM(EmitterShape, Sphere, Cone, Box, Circle, Arc);
/// Stretched lies along its motion, Level lies flat, Emitter lies in the emitter's xy plane.
ENGINE_ENUM(ParticleFacing, Camera, Stretched, Level, Emitter);

struct Particle {
    Vector3 position;
    Vector3 velocity;
    Vector3 drift;  // the inherited velocity, which neither slows nor stretches
    Vector3 axis;   // that a mesh tumbles about
    Color color;
    float size = 1;
    float angle = 0;  // degrees
    float spin = 0;   // degrees per second
    float age = 0;
    float lifetime = 1;
};

struct ParticleSettings {
    /// A particle in the emitter's space, at that fraction of the duration.
    Particle Spawn(RandomGenerator& random, float progress) const;
    void Move(Particle& particle, float deltaTime) const;

    bool playOnEnable = true;
    bool loop = false;
    bool unscaledTime = false;
    float delay = 0;     // seconds
    float duration = 1;  // seconds
    int burst = 0;       // particles at the start of each loop
    float rate = 0;      // particles per second
    float rateOverDistance = 0;
    int maxParticles = 200;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float angle = 25;  // degrees: from a cone's axis to its side, or of a whole arc, whose middle is at +y
    Vector3 box = Vector3::One();

    bool worldSpace = false;    // particles stay behind when the emitter moves
    float inheritVelocity = 0;  // the share of the emitter's velocity that they keep, in world space
    Vector2 lifetime = {1, 1};  // seconds
    Vector2 speed;
    Vector3 velocity;      // added at birth, along the emitter's axes
    Vector3 acceleration;  // along the axes of the space that they move in
    float drag = 0;        // per second
    Vector2 rotation;      // degrees
    Vector2 spin;          // degrees per second

    Vector2 size = {1, 1};
    Curve sizeOverLife;
    Color color = Color::White();
    Gradient randomColor;
    Gradient colorOverLife;
    ParticleFacing facing = ParticleFacing::Camera;
    float aspect = 1;       // height over width
    float stretch = 0.05f;  // seconds of motion that are added to a stretched particle's length
    Ref<Mesh> mesh;         // drawn in place of a square
};

}  // namespace engine
