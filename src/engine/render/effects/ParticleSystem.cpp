/*
 * Runs particle effects in two separate steps, advancing and drawing. AdvanceAll goes through the
 * enabled systems; each moves its clock, works out how many particles fall due, moves the living
 * ones and emits the new ones. Draw then turns the particles into one batch with positions
 * relative to the camera. Play, Stop and IsPlaying work on a system together with its enabled
 * layers. The clock and _timeLeft run without graphics too, while the particles themselves do not.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/base/Global.h"
#include "engine/reflection/Type.h"
#include "engine/render/BatchBuffer.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/Quality.h"
#include "engine/scene/Time.h"

namespace engine {

namespace {

// Holds raw pointers: OnEnable adds a system and OnDisable takes it out. Nothing that runs inside
// AdvanceAll may enable or disable a system, as that would change the vector during its loop.
struct EnabledSystems : std::vector<ParticleSystem*> {};

/// The directions from the middle of a square of side 2 to its right and top edges.
std::pair<Vector3, Vector3> TurnedAxes(Quaternion plane, float degrees) {
    const float sine = std::sin(degrees * Deg2Rad), cosine = std::cos(degrees * Deg2Rad);
    return {plane * Vector3(cosine, sine, 0), plane * Vector3(-sine, cosine, 0)};
}

void AddMeshParticle(BatchBuffer& buffer, const Mesh& mesh, const Matrix4& transform, Color color) {
    // The indices go in before the vertices, while the vertex count is still this mesh's offset:
    // after 24 vertices, index 3 becomes 27.
    for (const int index : mesh.Triangles()) buffer.indices.push_back(buffer.vertices.size() + index);
    for (size_t i = 0; i < mesh.Vertices().size(); ++i) {
        buffer.vertices.push_back({transform.MultiplyPoint3x4(mesh.Vertices()[i]),
                                   i < mesh.Uvs().size() ? mesh.Uvs()[i] : Vector2(),
                                   i < mesh.Colors().size() ? color * Color(mesh.Colors()[i]) : color});
    }
}

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    using S = ParticleSettings;
    type.Base<Renderer>()
        .Field("emissionEnabled", &ParticleSystem::_emissionEnabled)
        .Field("playOnEnable", &S::playOnEnable)
        .Field("loop", &S::loop)
        .Field("unscaledTime", &S::unscaledTime)
        .Field("delay", &S::delay)
        .Field("duration", &S::duration)
        .Field("burst", &S::burst)
        .Field("rate", &S::rate)
        .Field("rateOverDistance", &S::rateOverDistance)
        .Field("maxParticles", &S::maxParticles)
        .Field("shape", &S::shape)
        .Field("radius", &S::radius)
        .Field("angle", &S::angle)
        .Field("box", &S::box)
        .Field("worldSpace", &S::worldSpace)
        .Field("inheritVelocity", &S::inheritVelocity)
        .Field("lifetime", &S::lifetime)
        .Field("speed", &S::speed)
        .Field("velocity", &S::velocity)
        .Field("acceleration", &S::acceleration)
        .Field("drag", &S::drag)
        .Field("rotation", &S::rotation)
        .Field("spin", &S::spin)
        .Field("size", &S::size)
        .Field("sizeOverLife", &S::sizeOverLife)
        .Field("color", &S::color)
        .Field("randomColor", &S::randomColor)
        .Field("colorOverLife", &S::colorOverLife)
        .Field("facing", &S::facing)
        .Field("aspect", &S::aspect)
        .Field("stretch", &S::stretch)
        .Field("mesh", &S::mesh)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::AdvanceAll() {
    for (ParticleSystem* system : Global<EnabledSystems>()) {
        system->Advance(system->unscaledTime ? Time::UnscaledDelta() : Time::Delta());
    }
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem> layer : Layers()) {
        // A loop that is already emitting runs on undisturbed. Others return to time 0, which
        // AdvanceClock takes as the start of a loop and answers with the burst.
        if (layer->loop && layer->_emitting) continue;
        layer->_time = 0;
        layer->BeginEmitting();
    }
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem> layer : Layers()) layer->_emitting = false;
}

bool ParticleSystem::IsPlaying() const {
    const auto plays = [](Ref<const ParticleSystem> layer) { return layer->_emitting || layer->_timeLeft > 0; };
    return plays(this) || std::ranges::any_of(Layers(), plays);
}

void ParticleSystem::SetPlaybackTime(float seconds) {
    // A loop of 2 seconds set to 7.5 stands at 1.5. A result of exactly 0 makes the burst fall due
    // again.
    _time = loop && duration > 0 ? Repeat(seconds, duration) : seconds;
}

void ParticleSystem::SetStartLifetime(float seconds) {
    // A range of 1 to 2 set to 4 becomes 2 to 4. When the longest lifetime is 0 there is no
    // proportion to keep, and both ends become the new value.
    lifetime = {lifetime.y > 0 ? lifetime.x / lifetime.y * seconds : seconds, seconds};
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Global<EnabledSystems>().push_back(this);
    // The instance id fills the upper half of the seed and the frame count the lower, so systems
    // enabled in the same frame draw different streams.
    _random = RandomGenerator(static_cast<uint64_t>(InstanceId()) << 32 | Time::FrameCount());
    if (PlaysOnEnable()) BeginEmitting();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    std::erase(Global<EnabledSystems>(), this);
    _emitting = false;
    _time = _timeLeft = 0;
    // Otherwise a system enabled again elsewhere would count the jump as distance travelled and
    // emit along it.
    _lastPosition.reset();
    _particles.clear();
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Layers() const {
    auto layers = Owner()->GetComponentsInChildren<ParticleSystem>();
    std::erase_if(layers, [](Ref<ParticleSystem> layer) { return !layer->IsActiveAndEnabled(); });
    return layers;
}

bool ParticleSystem::PlaysOnEnable() const {
    const Ref<SceneObject> parent = Owner()->Parent();
    const Ref<ParticleSystem> leader = parent ? parent->GetComponent<ParticleSystem>() : nullptr;
    // A layer directly below another system starts only if that one would too, and so on upwards.
    // An object without a system in between ends the chain.
    return playOnEnable && (!leader || leader->PlaysOnEnable());
}

// Leaves _time alone, so the caller must have set it; a start from the beginning needs 0.
void ParticleSystem::BeginEmitting() {
    _emitting = true;
    _delayLeft = delay;
    _owed = 0;
}

void ParticleSystem::Advance(float deltaTime) {
    if (!_emitting && _timeLeft <= 0) {
        _particles.clear();
        _lastPosition.reset();
        return;
    }
    const Vector3 position = Owner()->Position();
    // Recorded even when no time passes, so movement during a pause is not made up for in one
    // burst afterwards. The first frame has no earlier position and counts as standing still.
    const Vector3 previous = std::exchange(_lastPosition, position).value_or(position);
    if (deltaTime <= 0) return;
    _timeLeft -= deltaTime;
    const float startTime = _time;
    const float due = AdvanceClock(deltaTime, Distance(previous, position));
    // Whatever is emitted now may live for the longest lifetime, so the countdown starts over from
    // there. Both ends are compared because a range may be given in reverse.
    if (due > 0) _timeLeft = std::max({_timeLeft, lifetime.x, lifetime.y});
    if (!Graphics::IsAvailable()) return;

    // Must come before Emit, which already moves each new particle through its own part of the
    // frame.
    for (Particle& particle : _particles) Move(particle, deltaTime);
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    _owed += due * Quality::Current().particleShare;
    // Rounding up emits the first particle at once and lets _owed go negative to make up for it.
    // With 0.5 due per frame, the counts are 1, 0, 1, 0. The small subtraction keeps a rounding
    // error such as 2.0001 from yielding 3.
    const int count = CeilToInt(_owed - 1e-3f);
    _owed -= count;
    // What exceeds maxParticles is lost rather than postponed, since _owed has already been
    // reduced by the full count.
    Emit(std::min(count, maxParticles - ParticleCount()), previous - position, startTime, deltaTime);
}

float ParticleSystem::AdvanceClock(float deltaTime, float distance) {
    if (!_emitting) return 0;
    if (_delayLeft > 0) {
        // The frame in which the delay runs out still emits nothing; the clock starts in the next
        // one.
        _delayLeft -= deltaTime;
        return 0;
    }
    // Without a loop only the time up to the end counts: at 0.95 of 1 second, a step of 0.1 yields
    // 0.05.
    const float emittingTime = loop ? deltaTime : Clamp(duration - _time, 0, deltaTime);
    bool begins = _time == 0;
    _time += deltaTime;
    if (_time >= duration && !loop) {
        _emitting = false;
    } else if (_time > duration) {
        // The time after a wrap must not be exactly 0, or the next frame would take it for another
        // beginning and repeat the burst. With a duration of 0 it does stay 0, and every frame
        // begins a loop.
        _time = duration > 0 ? std::max(std::fmod(_time, duration), Epsilon) : 0;
        begins = true;
    }
    // The clock runs on while emission is switched off, so a burst that falls in that time is
    // skipped.
    return _emissionEnabled ? (begins ? burst : 0) + rate * emittingTime + rateOverDistance * distance : 0;
}

void ParticleSystem::Emit(int count, Vector3 wayBack, float startTime, float deltaTime) {
    const Matrix4& transform = Owner()->LocalToWorld();
    const bool flows = rate > 0 || rateOverDistance > 0;
    for (int i = 0; i < count; ++i) {
        // A flow is spread over the frame, or a fast emitter would leave clumps.
        const float moment = flows ? (i + _random.Value()) / count : 1;
        // A moment of 0 is the start of the frame and 1 its end. The second of four flowing
        // particles falls between 0.25 and 0.5, while a pure burst is born at 1.
        Particle particle = Spawn(_random, InverseLerp(0, duration, startTime + moment * deltaTime));
        if (worldSpace) {
            // Puts the particle where the emitter was at its moment: at 0.25, three quarters of
            // the way back.
            particle.position = transform.MultiplyPoint3x4(particle.position) + wayBack * (1 - moment);
            particle.velocity = transform.MultiplyVector(particle.velocity);
            // The way back over the time is the emitter's velocity reversed, hence the minus sign.
            // One unit moved in 0.5 s with a share of 0.5 gives a drift of 1 unit per second.
            // Advance returns early on a step of 0, so the division holds.
            particle.drift = wayBack * (-inheritVelocity / deltaTime);
        }
        Move(particle, (1 - moment) * deltaTime);
        _particles.push_back(particle);
    }
}

void ParticleSystem::Draw(DrawList& list) {
    if (_particles.empty() || !SharedMaterial() || !list.ShowsLayer(Owner()->Layer())) return;
    const DrawList::View& view = list.GetView();
    const Matrix4 toWorld = worldSpace ? Matrix4() : Owner()->LocalToWorld();
    const float scale = std::abs(Owner()->WorldScale().y);
    const Vector3 forward = view.rotation * Vector3::Forward();
    const Quaternion plane = facing == ParticleFacing::Emitter ? Owner()->Rotation()
                             : facing == ParticleFacing::Level ? Quaternion::Euler(90, 0, 0)
                                                               : view.rotation;
    BatchBuffer buffer;
    for (const Particle& particle : _particles) {
        const float life = InverseLerp(0, particle.lifetime, particle.age);
        const float half = particle.size * scale * (sizeOverLife.keys.empty() ? 1 : sizeOverLife.Evaluate(life)) / 2;
        // The emitter's and the camera's positions are subtracted first, which keeps precision
        // when both are far from the origin.
        const Vector3 offset = toWorld.MultiplyVector(particle.position) + (toWorld.Column(3).XYZ() - view.position);
        Color tint = particle.color * colorOverLife.Evaluate(life);
        // What is about to fill the screen fades away: it would blind the player and cost a layer of pixels.
        if (view.IsPerspective()) tint.a *= InverseLerp(half * 0.8f, half * 2, Dot(offset, forward));
        // A half size of 0.5 is invisible up to a depth of 0.4 and has its full alpha from 1.0 on;
        // particles behind a perspective camera end here as well.
        if (tint.a <= 0) continue;

        if (mesh) {
            const Quaternion turn = facing == ParticleFacing::Emitter
                                        ? plane * Quaternion::Euler(0, 0, particle.angle)
                                        : Quaternion::AngleAxis(particle.angle, particle.axis);
            AddMeshParticle(buffer, *mesh, Matrix4::TRS(offset, turn, Vector3::One() * half * 2), tint);
        } else if (facing == ParticleFacing::Stretched) {
            const Vector3 motion = toWorld.MultiplyVector(particle.velocity);
            const Vector3 sight = view.IsPerspective() ? offset.Normalized() : forward;
            const Vector3 right = Cross(motion, sight).Normalized();
            const Vector3 tail = motion * (stretch / 2);
            // Moving the middle back by the tail and lengthening the half axis by it keeps the
            // front edge in place and extends only the rear. At speed 10 and stretch 0.05 the
            // square grows by 0.5.
            buffer.AddQuad(offset - tail, right * half, Cross(sight, right) * (half * aspect) + tail, tint);
        } else {
            const auto [right, up] = TurnedAxes(plane, particle.angle);
            buffer.AddQuad(offset, right * half, up * (half * aspect), tint);
        }
    }
    // The whole system is sorted by the emitter's position; its particles keep the order in which
    // they are stored.
    list.AddSorted(buffer.Fill(list.BatchAtCamera(SharedMaterial(), SortingOrder())), Owner()->Position());
}

}  // namespace engine
