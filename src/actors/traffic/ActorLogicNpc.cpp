/*
 * Runs a traffic vehicle from the start of a life until it is given back. OnFrame first tests
 * whether the vehicle has left the view or fallen behind the road, and only one still in use goes
 * on to the base's frame. Contacts with a bike pass through RegisterActorCollision, which deals
 * damage and knockback once per bike and life, with _damagedActors as its memory. InitialiseActor
 * clears that list and the view, honk and shout flags, so it has to run before the vehicle is used
 * again.
 */
#include "actors/traffic/ActorLogicNpc.h"

#include <algorithm>

#include "actors/bike/ActorLogicBike.h"
#include "actors/traffic/ActorDataNpc.h"
#include "actors/traffic/ActorVisualNpc.h"
#include "actors/vehicles/ActorMessagesVehicle.h"
#include "ai/brains/BrainNpc.h"
#include "core/defines/GlobalDefines.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "presentation/sound/SoundFacade.h"
#include "ride/controllers/ControllerSpecialMove.h"

using namespace engine;
using namespace GameDefines;

namespace {

constexpr float MaxBlastedKnockSpeed = 15;  // units per second

/// Not clamped: a head-on crash costs more than the maximum.
float CollisionDamage(const ActorDataNpc& data, const ActorLogicBike& bike, Vector3 relativeVelocity) {
    // A bike of base speed 40 that hits at a relative 20 gives 400 / 1600 = 0.25, so the minimum
    // plus a quarter of the range. A base speed of 0 costs just the minimum.
    const float speed = bike._pSpeedBase();
    const float violence = speed != 0 ? relativeVelocity.LengthSquared() / (speed * speed) : 0;
    return bike._pIsPlayer() ? data._pColDamageMinPlayer() + violence * data._pColDamageRangePlayer()
                             : data._pColDamageMinAi() + violence * data._pColDamageRangeAi();
}

}  // namespace

Ref<ActorDataNpc> ActorLogicNpc::_pActorData() const { return _actorData.As<ActorDataNpc>(); }
Ref<ActorVisualNpc> ActorLogicNpc::_pActorVis() const { return _actorVis.As<ActorVisualNpc>(); }
Ref<ActorMessagesNpc> ActorLogicNpc::_pActorMsgs() const { return _actorMsgs.As<ActorMessagesNpc>(); }
bool ActorLogicNpc::_pAiAttract() const { return _pActorData() && _pActorData()->_pAiAttractedToUs(); }
bool ActorLogicNpc::_pAiAvoid() const { return _pActorData() && _pActorData()->_pAiAvoidsUs(); }

Ref<RoadPoint> ActorLogicNpc::_pRoadPoint() const {
    const auto* brain = dynamic_cast<const BrainNpc*>(_pBrain());
    return brain ? brain->_pRoadPoint() : nullptr;
}

// ResetForUse is virtual, so an obstacle also puts its parts back here.
void ActorLogicNpc::InitialiseActor() {
    ActorLogicVehicle::InitialiseActor();
    _hasBeenInCameraView = _hasHonked = _hasShouted = false;
    // It keeps to the way it faces now, which need not be that of its last life.
    _pAngleLimitsOffset(Owner()->Rotation());
    ResetForUse();
}

void ActorLogicNpc::OnFrame() {
    if (!_pIsLocalActor()) return;
    CheckForDemise();
    if (_inUse) ActorLogicVehicle::OnFrame();
}

void ActorLogicNpc::CheckForDemise() {
    // In the first frame the view flags are still those of the last life.
    const bool hasViewFlags = !_firstUpdate;
    if (hasViewFlags && _pIsInCameraViewFull()) _hasBeenInCameraView = true;
    // A vehicle that has not been seen yet is kept, or one that starts out of view would go at
    // once. Being behind the road ends its life whether it was seen or not.
    if ((_hasBeenInCameraView && !_pIsInCameraViewFull()) || IsBehindRoad()) ReturnActor();
}

void ActorLogicNpc::KnockAside(Rigidbody& body, const ActorLogicBike& bike, float impulse) {
    // Sides are judged along the world's x axis; a body level with the bike goes to positive x.
    const float side = body.Owner()->Position().x < bike._pTargetPos().x ? -1 : 1;
    // A blast leaves the body nearly weightless, and the whole impulse would take it out of sight within a frame.
    if (body.Mass() <= GlobalDefines::BLAST_MASS) impulse = std::min(impulse, body.Mass() * MaxBlastedKnockSpeed);
    body.AddForce(Vector3(side, 0.5f, 0).Normalized() * impulse, ForceMode::Impulse);
}

// The knock is outside the once-per-bike rule: the player's bike pushes this body at each new
// contact, even when the damage has already been dealt.
void ActorLogicNpc::OnContactEnter(const Contact& contact) {
    const auto bike = contact.object ? contact.object->GetComponent<ActorLogicBike>() : nullptr;
    if (!bike) return;
    RegisterActorCollision(bike, contact, contact.relativeVelocity);
    const float impulse = _pActorData() ? _pActorData()->_pCollisionKnockbackFromPlayer() : 0;
    if (bike->_pIsPlayer() && impulse != 0 && _rigidBody) KnockAside(*_rigidBody, *bike, impulse);
}

void ActorLogicNpc::RegisterActorCollision(Ref<ActorLogicBike> bike, const Contact& contact, Vector3 relativeVelocity) {
    const auto data = _pActorData();
    if (!bike || !data || std::ranges::count(_damagedActors, bike->_pIdActor()) > 0) return;
    // Noted before the ramp test, so a bike that first touches a ramp is spared for the rest of
    // this life.
    _damagedActors.push_back(bike->_pIdActor());
    if (contact.ownCollider && contact.ownCollider->Owner()->Layer() == GlobalDefines::LAYER_RAMP) return;

    const auto sound = SoundFacade::_pInstance();
    if (sound && !data->_pAuidioCollision().empty()) sound->PlayOneShotSFX(data->_pAuidioCollision(), _pPosition());

    // Points from the bike to the contact; the knockback below takes it negated, to throw the bike
    // back.
    const Vector3 normal = (contact.point - bike->_pTargetPos()).Normalized();
    if (const float damage = data->_pAppliesDamage() ? CollisionDamage(*data, *bike, relativeVelocity) : 0;
        damage != 0) {
        bike->TakeDamage(damage, contact.point, normal, _pIdActor(), false, eDamageTypeProject::OBSTACLE);
    }

    if (!_hasShouted && _pSpeedBase() > 0 && sound) _hasShouted = Random::Value() < CHANCE_OF_SHOUTING_ON_COLLISION;

    // During the special move the player still takes damage but is not thrown back.
    const bool isUnstoppable = bike->_pIsPlayer() && ControllerSpecialMove::_pSpecialActive();
    if (!isUnstoppable && data->_pCollisionKnockback() != 0) {
        bike->ApplyKnockbackFromDamage(-normal, data->_pCollisionKnockback());
    }
}

void ActorLogicNpc::OnBikeInTheWay(Vector3 bikeForward) {
    if (_hasHonked) return;
    // A negative dot product means that the two face each other. A failed roll leaves the flag
    // clear, so the next call rolls again.
    const float chance = Dot(bikeForward, _pForward()) < 0 ? CHANCE_OF_GETTING_PISSED_OFF_BY_BIKE_COMING_TOWARD
                                                           : CHANCE_OF_GETTING_PISSED_OFF_BY_BIKE_COMING_FROM_BEHIND;
    _hasHonked = Random::Value() <= chance && SoundFacade::_pInstance();
}
