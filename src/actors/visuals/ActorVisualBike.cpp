/*
 * Turns a bike's state into what the player sees and hears. OnFrame reads the flags of
 * ActorDataBike, moves the blend weights of the rider's animation layers towards them, switches
 * effect objects on and off, and lets the two effect handlers collect finished effects. One-off
 * happenings arrive as calls instead: TakeDamage, OnDeath, OnContactEnter and the events of the
 * rider's clips. OnWake must run before damage is shown, since it gives the handlers their owner.
 * ReturnActor hands back the effects and the rider, so that the next life can start with a fresh
 * one.
 */
#include "actors/visuals/ActorVisualBike.h"

#include "actors/bike/ActorDataBike.h"
#include "actors/bike/ActorLogicBike.h"
#include "actors/rider/ManagerPawnlet.h"
#include "actors/rider/Ragdoll.h"
#include "actors/traffic/ActorDataNpc.h"
#include "actors/traffic/ActorLogicNpc.h"
#include "actors/vehicles/ActorMessagesVehicle.h"
#include "core/defines/GlobalDefines.h"
#include "core/pools/ObjectPoolProject.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Collider.h"
#include "engine/reflection/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Gizmos.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "presentation/fidelity/FidelityFacade.h"
#include "presentation/sound/SoundFacade.h"
#include "ride/cameras/ControllerCamera.h"
#include "ride/controllers/ControllerSpecialMove.h"
#include "ride/controllers/ControllerTime.h"

using namespace engine;
using namespace GameDefines;

namespace {

constexpr float THROW_TIME_SCALE = 0.4f;
constexpr float THROW_SLOW_SECONDS = 0.5f;
constexpr float DEBUG_CORNER_RADIUS = 0.3f;

// One event serves the whole class, not one bike: a listener hears of every enemy's warning and
// tells them apart by the object passed.
struct WarningEvents {
    Event<Ref<SceneObject>> shown;
};

// An unset reference is ignored, so a bike template may leave out parts it does not have and
// callers need no test of their own.
void Show(Ref<SceneObject> object, bool isShown) {
    if (object) object->SetActive(isShown);
}

// Switches the object that carries the effect, not just its emission, so particles already in the
// air vanish with it.
void Show(Ref<ParticleSystem> effect, bool isShown) {
    if (effect) effect->Owner()->SetActive(isShown);
}

}  // namespace

void ActorVisualBike::Describe(Type<ActorVisualBike>& type) {
    // The names are plain strings, so the compiler will not notice when a member is renamed and
    // its string is not. _pawnlet is among them: a bike may arrive with its rider already set, and
    // CreateRider then draws none from the pool.
    type.Base<ActorVisualVehicle>()
        .Field("_hideRiderAtStart", &ActorVisualBike::_hideRiderAtStart)
        .Field("_markerPawnlet", &ActorVisualBike::_markerPawnlet)
        .Field("_swipeHandler", &ActorVisualBike::_swipeHandler)
        .Field("_impactHandler", &ActorVisualBike::_impactHandler)
        .Field("_sparksLeft", &ActorVisualBike::_sparksLeft)
        .Field("_sparksRight", &ActorVisualBike::_sparksRight)
        .Field("_deathExplosion", &ActorVisualBike::_deathExplosion)
        .Field("_deathExplosionLoFi", &ActorVisualBike::_deathExplosionLoFi)
        .Field("_warningDiamond", &ActorVisualBike::_warningDiamond)
        .Field("_smokeDamage", &ActorVisualBike::_smokeDamage)
        .Field("_trailLifeMin", &ActorVisualBike::_trailLifeMin)
        .Field("_trailLifeBoost", &ActorVisualBike::_trailLifeBoost)
        .Field("_trailParticle", &ActorVisualBike::_trailParticle)
        .Field("_burnoutTrail", &ActorVisualBike::_burnoutTrail)
        .Field("_pawnlet", &ActorVisualBike::_pawnlet)
        .Field("_riderAnimController", &ActorVisualBike::_riderAnimController)
        .Field("_simpleRagdoll", &ActorVisualBike::_simpleRagdoll)
        .Field("_ragdollForce", &ActorVisualBike::_ragdollForce)
        .Field("_ragdollDirection", &ActorVisualBike::_ragdollDirection)
        .Field("_possibleCharacters", &ActorVisualBike::_possibleCharacters)
        .Field("_headlight", &ActorVisualBike::_headlight)
        .Field("_bikeEngine", &ActorVisualBike::_bikeEngine)
        .Method("PlayBurnout", &ActorVisualBike::PlayBurnout);
}

Event<Ref<SceneObject>>& ActorVisualBike::_OnWarningShown() { return Global<WarningEvents>().shown; }

// OnFrame dereferences the result without a test, so the data object of a bike has to be an
// ActorDataBike by the time frames run.
Ref<ActorDataBike> ActorVisualBike::_pActorData() const { return _actorData.As<ActorDataBike>(); }
Ref<ActorLogicBike> ActorVisualBike::_pActorLogic() const { return _actorLogic.As<ActorLogicBike>(); }
Ref<ActorMessagesBike> ActorVisualBike::_pActorMsgs() const { return _actorMsgs.As<ActorMessagesBike>(); }

bool ActorVisualBike::IsPlayer() const { return _actorLogic->_pIsPlayer(); }

void ActorVisualBike::OnWake() {
    ActorVisualVehicle::OnWake();
    _swipeHandler._pOwner(this);
    _impactHandler._pOwner(this);
    _boxCollider = GetComponent<BoxCollider>();
    // Without a collider _boxCollider stays null, and UpdateInCameraView uses that to fall back on
    // the base class. Nothing may be added below this return that a bike without a collider also
    // needs.
    if (!_boxCollider) {
        return Log::Warning(
            "ActorVisualBike - no box collider in root object for bike, in camera view flags will be inarrurate.");
    }
    // Size is the full extent, and the corners are measured from the centre, hence the half.
    const Vector3 half = _boxCollider->Size() / 2;
    for (int i = 0; i < NUM_VERTS; ++i) {
        // The three low bits of i choose the sign on each axis, so 0 to 7 give each corner once.
        // For i = 5, binary 101, bit 0 gives +x, bit 1 is clear and gives +y, and bit 2 gives -z.
        const Vector3 corner(i & 1 ? half.x : -half.x, i & 2 ? -half.y : half.y, i & 4 ? -half.z : half.z);
        _collVertOffsets[i] = _boxCollider->Center() + corner;
    }
}

void ActorVisualBike::OnEnable() {
    Show(_deathExplosion, false);
    Show(_deathExplosionLoFi, false);
    _deathExplosionToUse = nullptr;  // choosing activates it, so each life must choose
}

void ActorVisualBike::InitialiseActorVisual() {
    ActorVisualVehicle::InitialiseActorVisual();
    // CreateRider may have to draw a figure from the pools, so it is put off while they are not
    // ready. The headlight does not depend on them and is set either way.
    _waitingForPools = !ArePoolsReady();
    if (!_waitingForPools) CreateRider(_hideRiderAtStart);
    UpdateHeadlight();
}

void ActorVisualBike::ReturnActor() {
    // The reference is cleared as the sound is stopped, so a second return does not stop the same
    // source again. When there is no SoundFacade the reference is kept.
    if (const auto sound = _bikeEngine ? SoundFacade::_pInstance() : nullptr) {
        sound->StopLoopingAudioByAudioSource(std::exchange(_bikeEngine, nullptr));
    }
    _impactHandler.ReturnAllEffects();
    _swipeHandler.ReturnAllEffects();
    if (_pawnlet) ReturnRider();
}

void ActorVisualBike::OnFrame() {
    ActorVisualVehicle::OnFrame();
    if (std::exchange(_waitingForPools, false) && ArePoolsReady()) CreateRider(_hideRiderAtStart);

    // Taken once and passed down, so that all the updates of a frame work from the same data
    // object. The handlers come last and only return effects that have ended.
    const ActorDataBike& data = *_pActorData();
    UpdateLeaning(data);
    UpdateEffects(data);
    UpdateAttackWindUp(data);
    UpdateLayerWeights(data);
    _impactHandler.Update();
    _swipeHandler.Update();
}

void ActorVisualBike::UpdateInCameraView() {
    const Ref<Camera> camera = ControllerCamera::_pCamera();
    // Both the collider and a camera are needed to project corners; when either is missing the
    // base class decides.
    if (!_boxCollider || !camera) return ActorVisualVehicle::UpdateInCameraView();

    const float cameraZ = camera->Owner()->Position().z;
    _isInCameraViewPart = false;
    // The two results start at opposite ends because one gathers with "or" and the other with
    // "and". With three of the eight corners on screen, Part turns true and stays so, while Full
    // turns false at the first hidden corner.
    _isInCameraViewFull = true;
    for (int i = 0; i < NUM_VERTS; ++i) {
        auto& [isVisible, world, screen] = _collVerts[i];
        world = Owner()->TransformPoint(_collVertOffsets[i]);
        screen = camera->WorldToScreenPoint(world);
        // The depth test compares world z, not distance along the camera's view. It is needed
        // beside the screen test because a point behind a camera can still project to coordinates
        // inside the screen. The screen edges themselves count as visible.
        isVisible = world.z >= cameraZ && screen.x >= 0 && screen.x <= camera->PixelWidth() && screen.y >= 0 &&
                    screen.y <= camera->PixelHeight();
        _isInCameraViewPart |= isVisible;
        _isInCameraViewFull &= isVisible;
        // The skip comes after both flags are updated, so switching the debug drawing on or off
        // does not change the result.
        if (!_actorLogic->_renderDebugInfoActor) continue;
        Gizmos::SetColor(isVisible ? Color::Green() : Color::Red());
        Gizmos::DrawSphere(world, DEBUG_CORNER_RADIUS);
    }
}

void ActorVisualBike::UpdateLeaning(const ActorDataBike& data) {
    // A hidden rider keeps his last lean position and weight, and goes on from there when he is
    // shown again.
    if (!_pawnletAnim || !_pawnlet || !_pawnlet->IsActiveAndEnabled()) return;
    // Left wins when both flags are set; with neither, the target is the middle of the clip.
    const float target = data.CheckFlag(eBikeFlags::LEAN_LEFT)    ? LEAN_MIN
                         : data.CheckFlag(eBikeFlags::LEAN_RIGHT) ? LEAN_MAX
                                                                  : LEAN_UPRIGHT;
    // The position is moved by a limited step rather than set, so the rider swings over smoothly.
    // At 60 frames a second a step is 1.5 / 60 = 0.025, so going from upright at 0.5 to full left
    // at 0 takes 20 frames, a third of a second.
    _leanAnimPosNormCurrent = MoveTowards(_leanAnimPosNormCurrent, target, LEAN_SPEED_ANIM * Time::Delta());
    if (data._pPushBikeIdle()) {
        _pawnletAnim->SetBool(GlobalDefines::ANIMBOOL_PEDAL, true);
    } else {
        // The clip is not left to run: it is started anew each frame at the chosen normalised
        // time, which makes it a scale of poses from left to right.
        _pawnletAnim->Play(GlobalDefines::ANIMSTATE_LEAN, GlobalDefines::ANIMLAYER_LEAN, _leanAnimPosNormCurrent);
    }
    // The lean layer fades out while a move is playing, so that it does not pull against the pose
    // of the move, and fades in again afterwards.
    BlendLayer(GlobalDefines::ANIMLAYER_LEAN, _leanLayerWeightCurrent, !data.CheckFlag(eBikeFlags::PLAYING_MOVE),
               LEAN_SPEED_LAYER);
}

void ActorVisualBike::UpdateEffects(const ActorDataBike& data) {
    // Death overrides each of these flags, so a bike that dies while sparking or frozen loses the
    // effect in the next update even if the flag itself stays set.
    const auto livesWith = [&](eBikeFlags flag) { return data.CheckFlag(flag) && !data.CheckFlag(eBikeFlags::DEAD); };
    Show(_sparksLeft, livesWith(eBikeFlags::SPARKS_LEFT));
    Show(_sparksRight, livesWith(eBikeFlags::SPARKS_RIGHT));
    if (_pawnlet) {
        _pawnlet->SetPawnletState(ePawnletState::STUNNED, livesWith(eBikeFlags::STUNNED));
        _pawnlet->SetPawnletState(ePawnletState::POISONED, livesWith(eBikeFlags::POISONED));
        _pawnlet->SetPawnletState(ePawnletState::FROZEN, livesWith(eBikeFlags::FROZEN));
        _pawnlet->SetPawnletState(ePawnletState::BURNED, livesWith(eBikeFlags::BURNED));
    }
    // The special move is global, not tied to one bike, so the player flag is needed to keep
    // enemies smoking while it runs.
    const bool isBoosting = ControllerSpecialMove::_pSpecialActive() && data.CheckFlag(eBikeFlags::IS_PLAYER);
    // The limit itself counts as damaged: with a start value of 0.3, smoke shows at 0.3 and is
    // gone at 0.31.
    Show(_smokeDamage, !isBoosting && data._pHealthNormalised() <= data._pSmokeStartLifeValueNorm());
}

void ActorVisualBike::UpdateAttackWindUp(const ActorDataBike& data) {
    if (!_warningDiamond) return;
    if (IsPlayer() || data.CheckFlag(eBikeFlags::STUNNED)) return _warningDiamond->SetActive(false);
    // Acts only when the flag differs from the last state shown, so the event below is raised once
    // as a wind-up begins, not on each frame it lasts.
    if (data.CheckFlag(eBikeFlags::ATTACK_WINDUP) == _windingUpAttack) return;
    _windingUpAttack = !_windingUpAttack;
    _warningDiamond->SetActive(_windingUpAttack);
    if (_windingUpAttack) _OnWarningShown()(_warningDiamond);
}

void ActorVisualBike::UpdateLayerWeights(const ActorDataBike& data) {
    if (!_pawnletAnim) return;
    // The three poses exclude one another, in the order death, trick, taunt. With both trick and
    // taunt flagged, only the trick layer rises while the taunt layer fades to 0. A dead enemy
    // gets none of them, as the death layer is for the player alone.
    const bool isDead = data.CheckFlag(eBikeFlags::DEAD);
    const bool isTricking = !isDead && data.CheckFlag(eBikeFlags::DOING_TRICK);
    const bool isTaunting = !isDead && !isTricking && data.CheckFlag(eBikeFlags::DOING_TAUNT);
    BlendLayer(GlobalDefines::ANIMLAYER_TRICKS, _trickLayerWeightCurrent, isTricking, TRICK_SPEED_LAYER);
    BlendLayer(GlobalDefines::ANIMLAYER_TAUNT, _tauntLayerWeightCurrent, isTaunting, TRICK_SPEED_LAYER);
    BlendLayer(GlobalDefines::ANIMLAYER_DEATH, _deathLayerWeightCurrent,
               isDead && data.CheckFlag(eBikeFlags::IS_PLAYER), DEATH_SPEED_LAYER);
}

// The weight passed in is the caller's record of what the animator was last given; it is both read
// and updated. Callers must have checked _pawnletAnim, because it is used here without a test.
void ActorVisualBike::BlendLayer(int layer, float& weight, bool isOn, float speed) {
    const float target = isOn ? 1 : 0;
    // Exact comparison works because MoveTowards stops on the target instead of passing it. Once
    // there, the animator is not written again, so a new animator needs the record reset, which
    // ForgetRider does.
    if (weight == target) return;
    weight = MoveTowards(weight, target, speed * Time::Delta());
    _pawnletAnim->SetLayerWeight(layer, weight);
}

void ActorVisualBike::UpdateHeadlight() { Show(_headlight, IsPlayer()); }

void ActorVisualBike::PlayBurnout() { Show(_burnoutTrail, true); }

void ActorVisualBike::SetTrailLife(float seconds) {
    // Enemies are left alone, so StartSpecialEffects and StopSpecialEffects may be called on any
    // bike.
    if (IsPlayer() && _trailParticle) _trailParticle->SetStartLifetime(seconds);
}

void ActorVisualBike::TriggerSwipePfx(int side) {
    _swipeHandler.FireEffect(side, _pActorData()->CheckFlag(eBikeFlags::IS_PLAYER));
}

void ActorVisualBike::SpawnProjectileEvent() {
    // The order matters: the logic is asked to spawn only for a player, and its answer decides
    // whether the slow motion and the sound follow. A refused throw has neither.
    if (!IsPlayer() || !_pActorLogic()->SpawnProjectileEvent()) return;
    if (const auto time = ControllerTime::_pInstance()) time->SlowTime(THROW_TIME_SCALE, THROW_SLOW_SECONDS);
    if (const auto sound = SoundFacade::_pInstance())
        sound->PlayOneShotSFX(GlobalDefines::AUDIOGROUP_GAME_WEAPON_BLASTER, _pPosition());
}

void ActorVisualBike::OnPickupCollected(ePickUpType type) {
    if (_pawnlet) _pawnlet->OnPickupCollected(type);
}

void ActorVisualBike::ApplyParticleEffectToActor(ePickUpType type) {
    // The studs pickup is the one exception for enemies; other types pass only on the player's
    // bike.
    if (IsPlayer() || type == ePickUpType::STUDS) OnPickupCollected(type);
}

void ActorVisualBike::TakeDamage(float, Vector3, Vector3 normal, int damageType) {
    // The amount and the position go unused: the look of a hit depends on its direction, the kind
    // of damage and whether the player was struck.
    _impactHandler.FireEffect(normal, damageType, _pActorData()->CheckFlag(eBikeFlags::IS_PLAYER));
}

void ActorVisualBike::OnDeath(bool quiet, int damageType, int killerId) {
    ActorVisualVehicle::OnDeath(quiet, damageType, killerId);
    // Only the player's rider is thrown; an enemy's stays attached to the bike. A bike without a
    // rider or ragdoll is dealt with inside ThrowRider.
    if (IsPlayer()) ThrowRider();
    if (_bikeEngine && SoundFacade::_pInstance()) {
        _bikeEngine = nullptr;
        if (!quiet) PlayCrashSound(damageType, killerId);
    }
    PlayEngineAudio(false);
}

void ActorVisualBike::PlayCrashSound(int damageType, int killerId) const {
    // Striking a dead friend always gives the plain crash. An obstacle does so only when the
    // killer is found and is a bus or a skip; an unknown killer or any other damage gives the
    // explosion sound.
    bool isCrash = damageType == eDamageTypeProject::DEAD_FRIEND;
    Ref<ActorLogicNpc> killer;
    // The test fills in killer, so it may be dereferenced only inside this block.
    if (damageType == eDamageTypeProject::OBSTACLE && ActorDataNpc::FindActorLogicNpc(killerId, killer)) {
        isCrash = killer->_pPoolType() == ePooledObjects::NPC_BUS || killer->_pPoolType() == ePooledObjects::OBST_SKIP;
    }
    if (const auto sound = SoundFacade::_pInstance())
        sound->PlayOneShotSFX(
            isCrash ? GlobalDefines::AUDIOGROUP_GAME_CRASH_ENEMY : GlobalDefines::AUDIOGROUP_GAME_CRASH_ENEMY_EXPLODE,
            _pTargetPos());
}

void ActorVisualBike::OnContactEnter(const Contact&) {
    // In the first step of a new life the flag is still that of the last.
    if (_pActorData()->CheckFlag(eBikeFlags::DEAD) && _actorLogic->_pIsDead()) PlayDeathExplosion();
}

Ref<ParticleSystem> ActorVisualBike::_pDeathExplosion() {
    if (_deathExplosionToUse) return _deathExplosionToUse;
    // The reduced effect needs both its own particle system and a facade that reports low
    // fidelity. When either is absent the choice falls on the full effect.
    const bool isLoFi =
        _deathExplosionLoFi && FidelityFacade::_pExists() && FidelityFacade::_pInstance()->_pIsLowFidelity();
    Show(_deathExplosionLoFi, isLoFi);
    Show(_deathExplosion, !isLoFi);
    // The choice is kept until OnEnable clears it, so a change of fidelity in the middle of a life
    // takes effect in the next. The result is null when the chosen effect was not set in the
    // template.
    return _deathExplosionToUse = isLoFi ? _deathExplosionLoFi : _deathExplosion;
}

void ActorVisualBike::PlayDeathExplosion() {
    // A wreck can touch several things in quick succession, and this keeps the effect from
    // restarting each time. After an explosion at 10.0 s a contact at 10.5 s is ignored, and one
    // at 10.9 s plays it again.
    if (Time::Now() - _lastExplosionTime <= COOLDOWN_EXPLOSION) return;
    if (const auto explosion = _pDeathExplosion()) {
        // The effect may have tilted with the falling bike, so it is set upright before it plays.
        explosion->Owner()->SetUp(Vector3::Up());
        explosion->Play();
        if (const auto sound = SoundFacade::_pInstance())
            sound->PlayOneShotSFX(GlobalDefines::AUDIOGROUP_GAME_CRASH_ENEMY_EXPLODE, _pTargetPos());
    }
    // Noted even when no effect was found, so a bike without one makes the choice again only after
    // the cooldown.
    _lastExplosionTime = Time::Now();
}
