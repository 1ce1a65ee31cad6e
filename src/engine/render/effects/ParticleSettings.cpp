/*
 * Creates single particles from the settings and moves them through time. Spawn places a particle
 * by the emitter's shape, which also gives its direction, and then draws its other values from
 * their ranges; Move advances it by one step. Neither keeps any state, so equal random streams
 * give equal particles.
 */
#include "engine/render/effects/ParticleSettings.h"

namespace engine {

namespace {

// Measured from +y towards +x: 0 gives (0, 1, 0), a quarter turn (1, 0, 0).
Vector3 AroundZ(float radians) { return {std::sin(radians), std::cos(radians), 0}; }

}  // namespace

Particle ParticleSettings::Spawn(RandomGenerator& random, float progress) const {
    const auto draw = [&random](Vector2 range) { return random.Range(range.x, range.y); };
    Particle particle;
    Vector3 direction = Vector3::Forward();
    switch (shape) {
        case EmitterShape::Sphere:
            direction = random.OnUnitSphere();
            // The cube root spreads particles evenly through the volume; a value of 0.125 lands at
            // half the radius.
            particle.position = direction * radius * std::cbrt(random.Value());
            break;
        case EmitterShape::Cone: {
            const Vector2 spot = random.InsideUnitCircle();
            // The tilt grows with the distance from the axis: halfway out, an angle of 25 gives
            // 12.5 degrees.
            const float tilt = spot.Length() * angle * Deg2Rad;
            direction = Vector3(spot.Normalized() * std::sin(tilt), std::cos(tilt));
            particle.position = Vector3(spot * radius);
            break;
        }
        case EmitterShape::Box:
            for (int axis = 0; axis < 3; ++axis) particle.position[axis] = box[axis] * (random.Value() - 0.5f);
            break;
        case EmitterShape::Circle:
        case EmitterShape::Arc:
            direction =
                AroundZ(shape == EmitterShape::Arc ? (progress - 0.5f) * angle * Deg2Rad : random.Value() * 2 * Pi);
            particle.position = direction * radius;
            break;
    }
    particle.velocity = direction * draw(speed) + velocity;
    particle.axis = mesh ? random.OnUnitSphere() : Vector3::Forward();
    particle.color = color * randomColor.Evaluate(random.Value());
    particle.size = draw(size);
    particle.angle = draw(rotation);
    particle.spin = draw(spin);
    particle.lifetime = draw(lifetime);
    return particle;
}

void ParticleSettings::Move(Particle& particle, float deltaTime) const {
    // Dividing slows without ever reversing: drag 10 over 0.2 s leaves a third, where multiplying
    // by 1 - 2 would turn the particle round.
    particle.velocity = (particle.velocity + acceleration * deltaTime) / (1 + drag * deltaTime);
    particle.position += (particle.velocity + particle.drift) * deltaTime;
    particle.angle += particle.spin * deltaTime;
    particle.age += deltaTime;
}

}  // namespace engine
