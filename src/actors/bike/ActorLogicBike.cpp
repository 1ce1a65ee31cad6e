/*
 * Runs a bike's life on the road: waking, reuse from the pool, the state of each frame, the
 * player's actions, ramp jumps and contacts. OnFrame publishes the state as flags on
 * ActorDataBike, then counts down timers and either turns the player's input into attacks or
 * returns an enemy that was left behind. Contact handlers start timers that later frames count
 * down, or deal damage at once. InitialiseActor must wipe what a previous life left, because the
 * same object rides again.
 */
#include "actors/bike/ActorLogicBike.h"

#include "actors/bike/ActorDataBike.h"
#include "actors/bike/CardBonuses.h"
#include "actors/input/InputBase.h"
#include "actors/moves/MovementSystemBike.h"
#include "actors/moves/SwipeMoves.h"
#include "actors/moves/ThrowMoves.h"
#include "actors/physics/BikeDeflector.h"
#include "actors/status/EffectsOverTimeController.h"
#include "actors/traffic/ActorLogicNpc.h"
#include "actors/traffic/ObstaclePart.h"
#include "actors/vehicles/ActorMessagesVehicle.h"
#include "actors/visuals/ActorVisualBike.h"
#include "actors/weapons/HitBox.h"
#include "actors/weapons/SpecialAttackObject.h"
#include "ai/brains/BrainBike.h"
#include "ai/driving/BikeAvoidance.h"
#include "core/defines/GlobalDefines.h"
#include "engine/base/Global.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "presentation/sound/SoundFacade.h"
#include "ride/GameController.h"
#include "ride/cameras/ControllerCamera.h"
#include "ride/controllers/ControllerSpecialMove.h"
#include "ride/controllers/ControllerStuckReset.h"
#include "ride/controllers/TargetMarker.h"
#include "ride/death/ControllerDeath.h"

using namespace engine;
using namespace GameDefines;

namespace {

// One set for all bikes, reached through Global, so a listener hears about every bike without
// knowing it. The static accessors below hand out its members.
struct BikeEvents {
    Event<ControllerDeath*> onPlayerDied;
    Event<int> onAiDied;
    Event<ePickUpType> onPickupCollected;
    Event<> onProjectileFired;
    Event<> onRampJumped;
};

// May end slightly below zero, as 0.01 less a frame of 0.016 gives -0.006, so callers test for > 0
// and not for equality.
void CountDown(float& timer) {
    if (timer > 0) timer -= Time::Delta();
}

// Lets the range checks below pass on a missing brain as a missing avoidance.
BikeAvoidance* AvoidanceOf(BrainBike* brain) { return brain ? brain->_pBikeAvoidance() : nullptr; }

}  // namespace

void ActorLogicBike::Describe(Type<ActorLogicBike>& type) {
    type.Base<ActorLogicVehicle>()
        .Field("_hitBoxAi", &ActorLogicBike::_hitBoxAi)
        .Field("_hitBoxPlayer", &ActorLogicBike::_hitBoxPlayer)
        .Field("_deflector", &ActorLogicBike::_deflector);
}

// Constructor and destructor are defined here because the header only forward-declares the types
// held in its unique_ptr members, and destroying those needs the full types.
ActorLogicBike::ActorLogicBike() = default;
ActorLogicBike::~ActorLogicBike() = default;

Event<ControllerDeath*>& ActorLogicBike::_pOnPlayerDied() { return Global<BikeEvents>().onPlayerDied; }
Event<int>& ActorLogicBike::_pOnAiDied() { return Global<BikeEvents>().onAiDied; }
Event<ePickUpType>& ActorLogicBike::_pOnPickupCollected() { return Global<BikeEvents>().onPickupCollected; }
Event<>& ActorLogicBike::_pOnProjectileFired() { return Global<BikeEvents>().onProjectileFired; }
Event<>& ActorLogicBike::_pOnRampJumped() { return Global<BikeEvents>().onRampJumped; }

Ref<ActorDataBike> ActorLogicBike::_pActorData() const { return _actorData.As<ActorDataBike>(); }
Ref<ActorVisualBike> ActorLogicBike::_pActorVis() const { return _actorVis.As<ActorVisualBike>(); }
Ref<ActorMessagesBike> ActorLogicBike::_pActorMsgs() const { return _actorMsgs.As<ActorMessagesBike>(); }
// Null both without a brain and with a brain of another kind, so callers have to check.
BrainBike* ActorLogicBike::_pBrainBike() const { return dynamic_cast<BrainBike*>(_pBrain()); }
MovementSystemBike* ActorLogicBike::_pMoveSysBike() const {
    return dynamic_cast<MovementSystemBike*>(_pMovementSystem());
}

// Switches everything that depends on who rides: the deflector, the brain's side, the stuck reset
// and the audio listener. Each part is tested first, since the role may be given before OnWake has
// made them all.
void ActorLogicBike::_pIsPlayer(bool value) {
    _isPlayer = value;
    if (_deflector) _deflector->Owner()->SetActive(value);
    if (_brain) _brain->_pAllegiance(value ? eAllegiance::PLAYER : eAllegiance::ENEMY);
    if (_stuckReset) _stuckReset->_pEnabled(value);
    // Only a bike that becomes the player takes the listener. One that loses the role leaves it
    // alone, as another bike may already have it.
    if (const auto sound = SoundFacade::_pInstance(); sound && value) sound->MakeAudioListenerTrackTransform(Owner());
}

float ActorLogicBike::_pSpawnPriority() const {
    // A priority of 4 at a quarter of full health gives 1, which is also the value without data.
    return _pActorData() ? _pActorData()->_pSpawnPriority() * _pHealthNormalised() : 1;
}

bool ActorLogicBike::_pIsRetreating() const { return _pBrainBike() && _pBrainBike()->_pIsRetreating(); }

bool ActorLogicBike::_pIsShooting() const {
    return _movementSystem && _movementSystem->_pCurrentMoveHash() == MoveProjectileWithBuildUp::MOVE_STATIC_HASH;
}

bool ActorLogicBike::_pIsPlayingMoveFromAttackBehaviour() const {
    const MovementSystemBike* moves = _pMoveSysBike();
    // The wind-up counts too, so this turns true before the blow itself.
    return moves && (moves->_pIsAttacking() || moves->_pIsWindingUpAttack());
}

bool ActorLogicBike::_pHasEnemyInMeleeRange() const {
    BikeAvoidance* avoidance = AvoidanceOf(_pBrainBike());
    return avoidance && avoidance->IsBikeWithinRange(_pLongestWeaponRangeMelee());
}

bool ActorLogicBike::_pHasEnemyClose() const {
    const BikeAvoidance* avoidance = AvoidanceOf(_pBrainBike());
    return avoidance && avoidance->_pBikeOnEitherSideClose();
}

bool ActorLogicBike::_pHasEnemyInRangedRange() const {
    // The target marker stands for the player's aim, so the answer is the same whichever bike is
    // asked.
    return TargetMarker::_pInstance() && TargetMarker::_pInstance()->_pInUse();
}

void ActorLogicBike::OnWake() {
    ActorLogicVehicle::OnWake();
    for (const Ref<HitBox> hitBox : {_hitBoxAi, _hitBoxPlayer}) {
        // A hit box needs its owner to pass on the hits; either of the two may be absent.
        if (hitBox) hitBox->_pOwnerActor(this);
    }
    // Inactive children are included, or elements that are hidden at this moment would be missed
    // for good.
    _specialAttackElements = Owner()->GetComponentsInChildren<SpecialAttackObject>(Inactive::Include);
    _effectsOverTimeController = std::make_unique<EffectsOverTimeController>();
    // Made before InitialiseActor, OnFrame and OnFixedStep can use them, which do so without a
    // null check.
    _stuckReset = std::make_unique<ControllerStuckReset>(this);
}

void ActorLogicBike::OnStart() {
    ActorLogicVehicle::OnStart();
    // The role has to be set before this runs, because the handler and the player's weapons are
    // set up nowhere else in this method's path.
    if (!_isPlayer) return;
    ControllerSpecialMove::_OnSpecialMoveStart().Add(this, &ActorLogicBike::OnSpecialMoveStart);
    SetUpPlayerWeapons();
}

void ActorLogicBike::OnDestroy() {
    ActorLogicVehicle::OnDestroy();
    // The event is static and can outlive the bike, so it must not keep a handler into a destroyed
    // object.
    ControllerSpecialMove::_OnSpecialMoveStart().Remove(this, &ActorLogicBike::OnSpecialMoveStart);
}

void ActorLogicBike::InitialiseActor() {
    ActorLogicVehicle::InitialiseActor();
    // _timerDeath matters most: above zero it would hold OnFrame back from effects, input and the
    // return to the pool.
    _timerSparkLeft = _timerSparkRight = _timerDeath = _timerRamp = 0;
    // Fall pays out this amount, so a leftover from a death by blade would be paid again for a
    // death by something else.
    _energyToAwardOnDeath = 0;
    // The ramp jump and the burns and poisons of a pooled bike's last life must not carry into this one.
    _jumpedRamp = false;
    _effectsOverTimeController->Clear();
    // OnDeath lifts all constraints to let the wreck tumble; a new life needs its roll locked
    // again.
    if (_rigidBody) _rigidBody->SetConstraints(BodyConstraints::FreezeRotationZ);
    SheathAllWeapons();
    for (const Ref<Weapon> weapon : _weaponsRanged) {
        if (weapon) RefillWeapon(*weapon);
    }
    // A bike still flagged as dead would explode as it touches the road.
    UpdateFlags();
}

void ActorLogicBike::ResetForNewLife() {
    _stuckReset->ResetAndHoldBike();
    if (!_pActorVis()) return;
    _pActorVis()->ResetPawnlet();
    if (_movementSystem) _movementSystem->AbortCurrentMove();
}

void ActorLogicBike::Retreat() {
    if (BrainBike* brain = _pBrainBike()) brain->Retreat();
}

void ActorLogicBike::OnPickupCollected(ePickUpType type) {
    _pOnPickupCollected()(type);
    if (const auto visual = _pActorVis()) visual->OnPickupCollected(type);
}

void ActorLogicBike::OnSpecialMoveStart(bool start) {
    // Assigned and not added, so the end of the move brings the adjustment back to exactly 0
    // however often a start is repeated.
    _tempSpeedAdjustment = start ? ControllerSpecialMove::_pSpeedBoost() * (_isPlayer ? 1.0f : -2.0f) : 0;
    if (const auto visual = _pActorVis()) start ? visual->StartSpecialEffects() : visual->StopSpecialEffects();
    _isSpecial = start;
    if (_isPlayer && start && _movementSystem) _movementSystem->PlayMove(MoveDoubleSwipe::MOVE_STATIC_HASH, true, true);
}

void ActorLogicBike::OnFixedStep() {
    ActorLogicVehicle::OnFixedStep();
    _stuckReset->FixedUpdate();
    // Freezing the roll stops physics from changing it but keeps whatever lean there was. Setting
    // z to 0 stands the bike upright; a wreck has no such constraint and is left to roll.
    if (_rigidBody && _rigidBody->IsFrozen(BodyConstraints::FreezeRotationZ)) {
        const Vector3 angles = Owner()->EulerAngles();
        Owner()->SetEulerAngles({angles.x, angles.y, 0});
    }
}

void ActorLogicBike::OnFrame() {
    if (!_pIsLocalActor()) return;
    ActorLogicVehicle::OnFrame();
    // Comes before the death check so that a dying bike still shows its DEAD flag and its falling
    // health.
    UpdateFlags();
    UpdateRampJump();
    // For the 5 seconds after a death the bike does nothing further: no effects, no input and no
    // return to the pool.
    if (_timerDeath > 0) return CountDown(_timerDeath);

    _effectsOverTimeController->Update();
    CountDown(_timerSparkLeft);
    CountDown(_timerSparkRight);
    if (_isPlayer) {
        UpdateRegeneration();
        UpdatePlayerActions();
    } else if (_inUse && IsLeftBehind()) {
        ReturnActor();
    }
}

// Copies the state of the bike, its moves, its brain and its effects into the data. Flags whose
// source is missing, such as those of the moves, keep their last value.
void ActorLogicBike::UpdateFlags() {
    const auto data = _pActorData();
    if (!data) return;
    // In the air the steering reads as 0, which clears both lean flags.
    const float steering = _pIsGrounded() ? _userInput->Steer() : 0;
    data->SetFlag(eBikeFlags::IS_PLAYER, _isPlayer);
    data->SetFlag(eBikeFlags::LEAN_LEFT, steering < 0);
    data->SetFlag(eBikeFlags::LEAN_RIGHT, steering > 0);
    if (const MovementSystemBike* moves = _pMoveSysBike()) {
        data->SetFlag(eBikeFlags::PLAYING_MOVE, moves->_pIsPlayingAnyMove());
        data->SetFlag(eBikeFlags::ATTACK_WINDUP, moves->_pIsWindingUpAttack());
        data->SetFlag(eBikeFlags::DOING_TRICK, moves->_pIsDoingATrick());
        data->SetFlag(eBikeFlags::DOING_TAUNT, moves->_pIsDoingATaunt());
    }
    data->SetFlag(eBikeFlags::SPARKS_LEFT, _timerSparkLeft > 0);
    data->SetFlag(eBikeFlags::SPARKS_RIGHT, _timerSparkRight > 0);
    data->SetFlag(eBikeFlags::DEAD, _pIsDead());
    if (const BrainBike* brain = _pBrainBike()) data->SetFlag(eBikeFlags::STUNNED, brain->_pIsStunned());
    data->SetFlag(eBikeFlags::POISONED, _effectsOverTimeController->_pIsPoisoned());
    data->SetFlag(eBikeFlags::FROZEN, _effectsOverTimeController->_pIsFrozen());
    data->SetFlag(eBikeFlags::BURNED, _effectsOverTimeController->_pIsBurned());
    data->SetFlag(eBikeFlags::TRAIL_ACTIVE, _isPlayer && _pIsAlive() && ControllerSpecialMove::_pSpecialActive());
    data->_pHealthNormalised(_pHealthNormalised());
}

// Leaving the ground soon after touching a ramp begins a jump, which lasts until the bike lands or attacks.
void ActorLogicBike::UpdateRampJump() {
    // Two stages share this method: waiting for take-off while the timer runs, then watching for
    // the end of the jump. A bike that touches a ramp and stays grounded for the full second never
    // enters the second stage.
    if (_timerRamp > 0) {
        CountDown(_timerRamp);
        if (_pIsGrounded()) return;
        _jumpedRamp = true;
        // Ends the wait, so that the next frame goes to the branch that looks for the landing.
        _timerRamp = 0;
    } else if (_jumpedRamp) {
        const bool isAttacking = _pMoveSysBike() && _pMoveSysBike()->_pIsAttacking();
        // An attack ends the jump except for the player during a special move, which starts with
        // an attack of its own.
        _jumpedRamp = !_pIsGrounded() && (!isAttacking || (_isPlayer && ControllerSpecialMove::_pSpecialActive()));
    }
}

void ActorLogicBike::UpdatePlayerActions() {
    // Without a movement system nothing could carry out an attack, so the input is not even asked.
    const InputBase::EAction action = _movementSystem ? _userInput->GetAction() : InputBase::EAction::NONE;
    if (action == InputBase::EAction::SPECIAL) {
        ControllerSpecialMove::ToggleSpecialMove();
    } else if (action != InputBase::EAction::NONE && _brain) {
        _brain->RequestAttack(action == InputBase::EAction::MELEE ? BrainActorBase::ATTACK_ID_MELEE
                                                                  : BrainActorBase::ATTACK_ID_RANGED);
    }
    const bool isShooting = _pIsShooting();
    // The exchange stores the new state and yields the old one, so this is true for one frame at
    // each change. Shooting over frames as no, yes, yes, no gives no, yes, no, yes.
    _shootingStateChanged = std::exchange(_lastShootingState, isShooting) != isShooting;
}

bool ActorLogicBike::IsLeftBehind() const {
    if (IsBehindRoad()) return true;
    // Normally a bike may drop behind the camera and catch up again. During a special move or a
    // retreat it is given up as soon as the camera has passed it.
    if (!ControllerSpecialMove::_pSpecialActive() && !_pIsRetreating()) return false;
    const auto camera = ControllerCamera::_pCamera();
    // The road runs along z, so a bike at z 90 is behind a camera at z 100.
    return camera && _pPosition().z < camera->Owner()->Position().z;
}

void ActorLogicBike::OnContactEnter(const Contact& contact) {
    if (!contact.collider || !contact.object) return;
    if (contact.collider->Owner()->Layer() == GlobalDefines::LAYER_RAMP) {
        // Restarted by each ramp contact, so the second to take off in counts from the last one.
        _timerRamp = TIME_ALLOW_JUMP_AFTER_RAMP;
        // Raised on touching the ramp, before it is known whether the bike will leave the ground.
        if (_isPlayer) _pOnRampJumped()();
    } else if (_isPlayer && ControllerSpecialMove::_pSpecialActive()) {
        if (const auto npc = contact.object->GetComponent<ActorLogicNpc>()) {
            npc->BlastAway();
        } else if (const auto part = contact.object->GetComponent<ObstaclePart>()) {
            part->BlastAway();
        }
    }
    // Damage between bikes is handled on the enemy's side, so the player takes none from this
    // contact.
    if (_isPlayer) return;
    if (const auto other = contact.object->GetComponent<ActorLogicBike>()) OnTouchedByBike(*other, contact.point);
}

void ActorLogicBike::OnTouchedByBike(const ActorLogicBike& other, Vector3 point) {
    // Points from this bike's target position towards the contact.
    const Vector3 normal = (point - _pTargetPos()).Normalized();
    // Ramming hurts only with a card that grants impact damage, and only when the player does it.
    if (const ModuleData* cards = CardBonuses(); cards && other._pIsPlayer() && cards->_impactDamage > 0) {
        // The id -1 names no attacker. The dead bike's hit below does the same.
        TakeDamage(cards->_impactDamage, point, normal, -1, false, eDamageTypeProject::IMPACT);
    }
    // Separate from the ramming above, so a touch by a dead player can deal both.
    if (other._pIsDead()) TakeDamage(DAMAGE_FROM_DEAD_BIKE, point, normal, -1, false, eDamageTypeProject::DEAD_FRIEND);
}

void ActorLogicBike::OnContactStay(const Contact& contact) {
    ActorLogicVehicle::OnContactStay(contact);
    if (_isPlayer) {
        if (!contact.collider || contact.collider->Owner()->Tag() != GlobalDefines::TAG_ENEMY) return;
        // A reference picks which timer to extend: an enemy at x 3 beside a player at x 1 sparks
        // on the right.
        float& timer = contact.collider->Owner()->Position().x > _pPosition().x ? _timerSparkRight : _timerSparkLeft;
        // Renewed during the contact, so the sparks last 0.2 seconds beyond its end. Taking the
        // larger value never shortens a timer.
        timer = std::max(timer, DURATION_SPARK);
        return;
    }
    const auto ride = GameController::_pInstance();
    const Ref<ActorLogicBike> player = ride ? ride->Player : nullptr;
    if (!player || contact.object != player->Owner()) return;
    // Pushes the enemy away from the player: at x 1 beside a player at x 3 it goes left. With
    // equal x it goes right.
    ApplyKnockbackFromCollidionWithPlayer(_pTargetPos().x < player->_pTargetPos().x ? Vector3::Left()
                                                                                    : Vector3::Right());
}
