/*
 * Flies a star or mine, hits at most one bike per use and returns itself. A launch goes through
 * SetTargetActor or SetStartingForward, which set the direction and the height above the road.
 * OnFrame then moves the projectile and checks whether it is spent, and OnLateFrame measures the
 * road height for the next move. Trigger and contact callbacks both find their victim through
 * VictimOf and end in Hit, whose _hasDamaged flag stops the flight and further hits.
 */
#include "actors/projectiles/ActorLogicProjectile.h"

#include "actors/bike/ActorDataBike.h"
#include "actors/bike/ActorLogicBike.h"
#include "actors/bike/CardBonuses.h"
#include "actors/projectiles/ActorDataProjectile.h"
#include "actors/projectiles/ActorVisualProjectile.h"
#include "actors/status/DamageOverTime.h"
#include "actors/visuals/ActorVisualBike.h"
#include "actors/weapons/HitBox.h"
#include "ai/brains/BrainBike.h"
#include "core/defines/GlobalDefines.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Collider.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"
#include "progression/achievements/AchievementsFacade.h"
#include "ride/GameController.h"
#include "ride/controllers/ControllerSpecialMove.h"
#include "ride/road/EnvironmentController.h"
#include "ride/road/RoadPoint.h"

using namespace engine;
using namespace GameDefines;

void ActorLogicProjectile::Describe(Type<ActorLogicProjectile>& type) {
    type.Base<ActorLogicProject>()
        .Field("_impactEffect", &ActorLogicProjectile::_impactEffect)
        .Field("_typeProjectile", &ActorLogicProjectile::_typeProjectile)
        .Field("_playerParts", &ActorLogicProjectile::_playerParts)
        .Field("_aiParts", &ActorLogicProjectile::_aiParts);
}

Ref<ActorDataProjectile> ActorLogicProjectile::_pActorData() const { return _actorData.As<ActorDataProjectile>(); }
Ref<ActorVisualProjectile> ActorLogicProjectile::_pActorVis() const { return _actorVis.As<ActorVisualProjectile>(); }
Ref<ActorMessagesProjectile> ActorLogicProjectile::_pActorMsgs() const {
    return _actorMsgs.As<ActorMessagesProjectile>();
}

bool ActorLogicProjectile::_pMoves() const { return _pActorData() && _pActorData()->_pSpeed() != 0; }
// An angular velocity of 0 still counts as homing: the path never turns, but it isn't held above
// the road either. Only a negative value gives a plain flight.
bool ActorLogicProjectile::_pHomesOnTarget() const { return _pActorData() && _pActorData()->_pAngularVelocity() >= 0; }
bool ActorLogicProjectile::_pRotates() const { return _pActorData() && _pActorData()->_pSpeedRotate() != 0; }

// Shows one set of parts and hides the other, so the player's projectiles can look different from
// those of other riders.
void ActorLogicProjectile::_pOwnerIsPlayer(bool value) {
    _ownerPlayer = value;
    for (const Ref<SceneObject> part : _playerParts) part->SetActive(value);
    for (const Ref<SceneObject> part : _aiParts) part->SetActive(!value);
}

// Clears what the last flight left behind. The current direction and the height above the road are
// left to SetStartingForward.
void ActorLogicProjectile::InitialiseActor() {
    ActorLogicProject::InitialiseActor();
    _dirStart = _pForward();
    _targetActor = nullptr;
    _hasDamaged = false;
    _lifeTimer = 0;
    if (_impactEffect) _impactEffect->SetActive(false);
}

void ActorLogicProjectile::OnStart() {
    // The start initialises once more, after the weapon has aimed the first flight.
    const Ref<ActorLogicBase> target = _targetActor;
    ActorLogicProject::OnStart();
    _targetActor = target;
}

void ActorLogicProjectile::SetTargetActor(Ref<ActorLogicBase> target) {
    // Without a target, the earlier target and direction stay as they are.
    if (!target) return;
    _targetActor = target;
    SetStartingForward((target->_pTargetPos() - _pLookOrigin()).Normalized());
}

void ActorLogicProjectile::SetStartingForward(Vector3 forward) {
    _pForward(forward);
    _dirStart = _dirCurrent = forward;
    // Must be set at launch; otherwise the first move would count all the way the player has
    // ridden since the old value as one step.
    _lastPlayerPos = ActorDataBike::GetPositionOfPlayerBike();
    UpdateRoadHeight();
    // The road height has to be fresh here. A projectile at 1.5 over a road at 0.5 keeps a
    // distance of 1 for the flight.
    if (_roadHeight) _distanceAboveRoad = _pTargetPos().y - *_roadHeight;
}

void ActorLogicProjectile::OnFrame() {
    if (!_pIsLocalActor() || !_inUse) return;
    ActorLogicProject::OnFrame();
    _lifeTimer += Time::Delta();
    if (_hasDamaged) return;
    UpdateMovement();
    if (IsSpent()) ReturnActor();
}

void ActorLogicProjectile::OnLateFrame() {
    if (!_pIsLocalActor()) return;
    ActorLogicProject::OnLateFrame();
    if (!_hasDamaged) UpdateRoadHeight();
}

void ActorLogicProjectile::UpdateMovement() {
    const auto data = _pActorData();
    const Vector3 playerPos = ActorDataBike::GetPositionOfPlayerBike();
    // Only the player's progress along z is taken over, and it is 0 for projectiles that don't
    // move relative to the bike.
    const float playerStep = data && data->_pMovesRelativeToPlayer() ? playerPos.z - _lastPlayerPos.z : 0;
    _lastPlayerPos = playerPos;
    // Measured even for a mine that stands still, because IsSpent needs it once the player has
    // ridden away.
    _distanceToPlayerSqrd = (playerPos - _pPosition()).LengthSquared();

    if (_pRotates()) Owner()->Rotate({0, data->_pSpeedRotate() * Time::Delta(), 0});
    if (_pHomesOnTarget() && _targetActor) {
        const Vector3 wanted = (_targetActor->_pTargetPos() - _pTargetPos()).Normalized();
        // The turn is limited per frame: 180 degrees per second over 0.02 seconds allows 3.6
        // degrees. The last 0 forbids a change of length, so the direction stays a unit vector.
        _dirCurrent = RotateTowards(_dirCurrent, wanted, data->_pAngularVelocity() * Deg2Rad * Time::Delta(), 0);
    }
    if (!_pMoves()) return;

    // The point two steps ahead only bends the path; the speed stays the same.
    const float step = data->_pSpeed() * Time::Delta();
    Vector3 aim = _pPosition() + _dirCurrent * (2 * step);
    aim.z += playerStep;
    // Follows the road's slope softly. With a step of 0.5 the aim lies 1 ahead; if the road has
    // risen by 0.2, this move climbs only about 0.1.
    if (!_pHomesOnTarget() && _roadHeight) aim.y = *_roadHeight + _distanceAboveRoad;
    _pPosition(MoveTowards(_pPosition(), aim, step));
}

void ActorLogicProjectile::UpdateRoadHeight() {
    const auto ride = GameController::_pInstance();
    // Without a ride the last height stays in use, whereas a position without a road point clears
    // it, and the projectile then flies straight on.
    if (!ride || !ride->_environmentController) return;
    const auto point = ride->_environmentController->GetRoadPointForPosition(_pTargetPos(), false);
    _roadHeight = point ? std::optional(point->_pCentre().y) : std::nullopt;
}

// The minimum life keeps a projectile that starts outside the camera view from vanishing at once.
// The distance is compared squared, which saves a root.
bool ActorLogicProjectile::IsSpent() const {
    return (_lifeTimer >= TIME_LIFE_MIN && !_pIsInCameraViewFull()) || _distanceToPlayerSqrd > DIST_TO_DEMISE_SQRD ||
           IsBehindRoad();
}

// Gives null for everything that must not be hurt: a second victim in the same flight, objects
// that aren't hit boxes, and the bike that fired, known by its actor id.
Ref<ActorLogicBike> ActorLogicProjectile::VictimOf(Ref<SceneObject> touched) const {
    if (_hasDamaged || touched->Layer() != GlobalDefines::LAYER_HITBOX) return nullptr;
    const auto hitBox = touched->GetComponent<HitBox>();
    const Ref<ActorLogicBike> bike = hitBox ? hitBox->_pOwnerActor() : nullptr;
    return bike && bike->_pIdActor() != _ownerId ? bike : nullptr;
}

void ActorLogicProjectile::OnTriggerEnter(Ref<Collider> other) {
    if (const auto victim = VictimOf(other->Owner())) {
        // A trigger reports no contact normal, so the direction from the victim to the projectile
        // stands in for it.
        Hit(victim, other->ClosestPoint(_pPosition()), (_pPosition() - victim->_pTargetPos()).Normalized());
    }
}

void ActorLogicProjectile::OnContactEnter(const Contact& contact) {
    if (const auto victim = VictimOf(contact.collider->Owner())) Hit(victim, contact.point, contact.normal);
}

void ActorLogicProjectile::Hit(Ref<ActorLogicBike> victim, Vector3 point, Vector3 normal) {
    if (_impactEffect) {
        _impactEffect->SetUp(normal);
        _impactEffect->SetActive(true);
    }
    // Set before any damage is dealt, so that a callback arriving during the calls below finds no
    // further victim.
    _hasDamaged = true;
    // The bonuses are worked out as an argument, so stun, energy and damage over time reach the
    // victim before the hit itself does.
    victim->TakeDamage(ApplyStarBonuses(victim), point, normal, _ownerId, false, _typeDamage);
    // The normal points from the victim to the projectile, so its negative pushes the victim away.
    victim->ApplyKnockbackFromDamage(-normal, _impulseFromWeapon);
    ReturnActor();
}

// Card bonuses apply only when the player's star hits another rider; every other case returns the
// plain damage with no side effects.
float ActorLogicProjectile::ApplyStarBonuses(Ref<ActorLogicBike> victim) const {
    const ModuleData* cards = CardBonuses();
    if (!cards || _typeProjectile != eProjectileType::STAR || !_ownerPlayer || victim->_pIsPlayer()) {
        return _damageFromWeapon;
    }

    // A damage of 10 with a bonus of 3 gives 13, and that sum is both recorded for the
    // achievements and returned to Hit.
    const float damage = _damageFromWeapon + cards->_shurikenBonusDamage;
    if (const auto achievements = AchievementsFacade::_pInstance()) achievements->_data->RegisterPlayerDamage(damage);
    const auto player = ActorDataBike::GetPlayerBike();
    // Each reward is paid and shown separately, so two rewards play the effect twice.
    for (const StudsReward& reward : cards->_shurikenStudsOnHits) {
        PayStuds(reward);
        if (player) player->_pActorVis()->ApplyParticleEffectToActor(ePickUpType::STUDS);
    }
    // A victim without a brain is not stunned but still gets the rest.
    if (BrainBike* brain = victim->_pBrainBike()) brain->Stun(cards->_shurikenStunTime);
    ControllerSpecialMove::_pBarValueChange(cards->_shurikenEnergyOnHit);
    for (const auto& dot : cards->_shurinkenDotsOnHit) dot->Inflict(_ownerId, victim);
    return damage;
}
