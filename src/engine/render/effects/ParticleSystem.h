/// Emits, moves and draws particles: sparks, smoke, fire, explosions, slashes.
#pragma once

#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSettings.h"

namespace engine {

/// An effect of several layers is a system with more systems below it, which it plays and stops with itself.
/// Whether it plays depends on time alone, so a run is the same with and without a display; without one there are no
/// particles.
class ParticleSystem : public Renderer, public ParticleSettings {
public:
    static void Describe(Type<ParticleSystem>& type);

    /// Moves every enabled system on by one frame.
    static void AdvanceAll();

    /// Starts from the beginning, unless it loops and is emitting already. Living particles stay.
    void Play();
    /// Ends the emission and lets the particles die.
    void Stop();
    /// True until the emission has ended and the longest lifetime has passed, here and below.
    bool IsPlaying() const;

    /// Seconds into the current loop.
    void SetPlaybackTime(float seconds);
    void SetEmissionEnabled(bool enabled) { _emissionEnabled = enabled; }
    Color StartColor() const { return color; }
    void SetStartColor(Color value) { color = value; }
    /// The longest lifetime, in seconds; the shortest keeps its proportion.
    void SetStartLifetime(float seconds);
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Draw(DrawList& list) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// This system and the enabled ones below it.
    std::vector<Ref<ParticleSystem>> Layers() const;
    bool PlaysOnEnable() const;
    void BeginEmitting();
    void Advance(float deltaTime);
    /// Moves the clock on and returns the number of particles that fall due.
    float AdvanceClock(float deltaTime, float distance);
    /// The way back leads to where the emitter was a frame ago.
    void Emit(int count, Vector3 wayBack, float startTime, float deltaTime);

    bool _emissionEnabled = true;
    bool _emitting = false;
    float _delayLeft = 0;
    float _time = 0;
    float _timeLeft = 0;  // until the last particle has surely died
    float _owed = 0;      // particles that were due but not yet emitted; below 0 when ahead
    std::optional<Vector3> _lastPosition;
    std::vector<Particle> _particles;
    RandomGenerator _random;  // never the game's own stream, so that drawing cannot change a ride
};

}  // namespace engine
