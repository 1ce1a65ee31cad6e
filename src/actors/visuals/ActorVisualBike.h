/// The Visual of a bike: it seats and arms the rider, and turns the bike's state flags into poses and effects.
#pragma once

#include <array>

#include "actors/vehicles/ActorVisualVehicle.h"
#include "actors/visuals/HandlerPooledPfx.h"
#include "engine/base/Event.h"
#include "engine/physics/Listeners.h"

namespace engine {
class Animator;
class AnimatorController;
class AudioSource;
class BoxCollider;
}  // namespace engine
namespace GameDefines {
enum class eAttachmentType;
}
class ActorDataBike;
class ActorLogicBike;
class ActorMessagesBike;
class ManagerPawnlet;
class SimpleRagdoll;

// One object can live several lives, so state falls into three kinds: settings from the template,
// state of the current rider, which ForgetRider clears, and state of the current life, such as the
// chosen explosion, which OnEnable clears. A new member should be put in one of these and reset in
// the matching place.
class ActorVisualBike : public ActorVisualVehicle, public engine::ContactListener {
public:
    // Two signs on each of three axes; OnWake builds the corners from the bits of the index, so
    // the number cannot be changed alone.
    static constexpr int NUM_VERTS = 8;
    // Changes per second.
    static constexpr float LEAN_SPEED_ANIM = 1.5f;
    // A full fade takes one divided by the speed: 1/6 s for leaning, 1/15 s for tricks, taunts and
    // death.
    static constexpr float LEAN_SPEED_LAYER = 6;
    static constexpr float TRICK_SPEED_LAYER = 15;
    static constexpr float DEATH_SPEED_LAYER = 15;
    // Normalised times of the lean clip; at 1 it would wrap round.
    static constexpr float LEAN_MIN = 0;
    static constexpr float LEAN_UPRIGHT = 0.5f;
    static constexpr float LEAN_MAX = 0.99999f;
    static constexpr float COOLDOWN_EXPLOSION = 0.8f;  // seconds

    static void Describe(engine::Type<ActorVisualBike>& type);
    /// An enemy has begun to wind up an attack; gives its warning diamond.
    static engine::Event<engine::Ref<engine::SceneObject>>& _OnWarningShown();

    engine::Ref<ActorDataBike> _pActorData() const;
    engine::Ref<ActorLogicBike> _pActorLogic() const;
    engine::Ref<ActorMessagesBike> _pActorMsgs() const;
    // Gives the rider as he stands and may be null, whereas _pPawnletTransform and _pPawnletLookAt
    // first search the bike's children.
    engine::Ref<ManagerPawnlet> _pPawnletManager() const { return _pawnlet; }
    engine::Ref<engine::Animator> _pPawnletAnims();
    engine::Ref<engine::SceneObject> _pPawnletTransform();
    engine::Ref<engine::SceneObject> _pPawnletLookAt();
    // More than a getter: the first call in a life switches on the object of the chosen explosion
    // and switches off the other.
    engine::Ref<engine::ParticleSystem> _pDeathExplosion();

    void InitialiseActorVisual() override;
    void TakeDamage(float amount, engine::Vector3 pos, engine::Vector3 normal, int damageType) override;
    void OnDeath(bool quiet, int damageType, int killerId) override;
    void ReturnActor() override;

    void CreateRider(bool hide);
    void SetupRider();
    void ShowPawnlet(bool show);
    /// Puts a thrown rider back in the saddle.
    void ResetPawnlet();
    void IntroStart() { UpdateHeadlight(); }
    void PlayBurnout();

    // Events of the rider's clips.
    void TriggerSwipePfx(int side);
    void SpawnProjectileEvent();

    void StartSpecialEffects() { SetTrailLife(_trailLifeBoost); }
    // Sets the template's lower value rather than restoring whatever was there before.
    void StopSpecialEffects() { SetTrailLife(_trailLifeMin); }
    void OnPickupCollected(GameDefines::ePickUpType type);
    /// An enemy shows only the studs effect.
    void ApplyParticleEffectToActor(GameDefines::ePickUpType type);
    void PlayDeathExplosion();
    /// Bikes have no engine sound of their own.
    void PlayEngineAudio(bool /*start*/) {}

    // Handed to CreateRider when the bike is set up; a hidden rider is still fully equipped.
    bool _hideRiderAtStart = false;

private:
    // The result for one corner. UpdateInCameraView overwrites all three values on each pass, so
    // nothing carries over between frames.
    struct VisibleData {
        bool _vis = false;
        engine::Vector3 _posWorld;
        engine::Vector3 _posScreen;
    };

    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnContactEnter(const engine::Contact& contact) override;
    void UpdateInCameraView() override;

    static bool ArePoolsReady();
    bool IsPlayer() const;
    engine::Ref<SimpleRagdoll> RiderRagdoll() const;
    engine::Ref<ManagerPawnlet> FindRider();
    void AttachWeapons(const std::vector<std::string>& blueprintNames, GameDefines::eAttachmentType hand);
    void ReturnRider();
    void ForgetRider();
    void ThrowRider();
    void PlayCrashSound(int damageType, int killerId) const;

    void UpdateLeaning(const ActorDataBike& data);
    void UpdateEffects(const ActorDataBike& data);
    void UpdateAttackWindUp(const ActorDataBike& data);
    void UpdateLayerWeights(const ActorDataBike& data);
    void BlendLayer(int layer, float& weight, bool isOn, float speed);
    void UpdateHeadlight();
    void SetTrailLife(float seconds);

    engine::Ref<engine::SceneObject> _markerPawnlet;  // the seat
    HandlerSwipe _swipeHandler;
    HandlerImpact _impactHandler;
    engine::Ref<engine::ParticleSystem> _sparksLeft;
    engine::Ref<engine::ParticleSystem> _sparksRight;
    engine::Ref<engine::ParticleSystem> _deathExplosion;
    engine::Ref<engine::ParticleSystem> _deathExplosionLoFi;
    engine::Ref<engine::SceneObject> _warningDiamond;
    engine::Ref<engine::SceneObject> _smokeDamage;
    float _trailLifeMin = 0;
    float _trailLifeBoost = 0;
    engine::Ref<engine::ParticleSystem> _trailParticle;
    engine::Ref<engine::ParticleSystem> _burnoutTrail;
    // Null whenever the bike has no rider. It stays set while he lies thrown on the road, which is
    // how ResetPawnlet and ReturnRider can still reach him.
    engine::Ref<ManagerPawnlet> _pawnlet;
    // Optional; when set it replaces the controller the figure came with.
    engine::Ref<engine::AnimatorController> _riderAnimController;
    engine::Ref<SimpleRagdoll> _simpleRagdoll;  // when not set, the rider's own
    float _ragdollForce = 0;
    // Gives the heading of a thrown rider; without it the bike's own forward direction is used.
    engine::Ref<engine::SceneObject> _ragdollDirection;
    // One is picked at random for each new rider; an empty list means FEMALE_PLAYER.
    std::vector<ePooledObjects> _possibleCharacters;
    engine::Ref<engine::SceneObject> _headlight;
    engine::Ref<engine::AudioSource> _bikeEngine;

    // The last wind-up state that was shown, kept to notice a change.
    bool _windingUpAttack = false;
    bool _waitingForPools = false;
    // True once the present rider has been through arming, even if no weapon could be attached.
    bool _isRiderArmed = false;
    float _leanAnimPosNormCurrent = LEAN_UPRIGHT;
    // This and the next three weights mirror what the animator was last told. They must be changed
    // only through BlendLayer, or reset together with the animator.
    float _leanLayerWeightCurrent = 0;
    float _trickLayerWeightCurrent = 0;
    float _deathLayerWeightCurrent = 0;
    float _tauntLayerWeightCurrent = 0;
    // Not reset between lives, so the cooldown runs on across them.
    float _lastExplosionTime = 0;
    // When null, leaning and layer blending are skipped and the rider keeps still.
    engine::Ref<engine::Animator> _pawnletAnim;
    engine::Ref<engine::BoxCollider> _boxCollider;
    // Computed once in OnWake, so a later change to the collider's size or centre is not followed.
    std::array<engine::Vector3, NUM_VERTS> _collVertOffsets;  // in the bike's own space
    std::array<VisibleData, NUM_VERTS> _collVerts;
    engine::Ref<engine::ParticleSystem> _deathExplosionToUse;
    // Names the pool the figure was drawn from, so that ReturnRider can give it back to the same
    // one.
    ePooledObjects _currentCharacterType = ePooledObjects::ANY;
};
