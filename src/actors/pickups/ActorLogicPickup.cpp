/*
 * Waits on the road until the player's bike touches it, gives its contents once and returns
 * itself. OnTriggerEnter picks out the player and stores the bike in _pickerUpper, which Pickup
 * and the two Give methods use. A pickup that nobody takes is returned by OnFrame once it is
 * behind the road.
 */
#include "actors/pickups/ActorLogicPickup.h"

#include "actors/bike/ActorLogicBike.h"
#include "actors/bike/CardBonuses.h"
#include "actors/pickups/ActorDataPickup.h"
#include "actors/pickups/ActorVisualPickup.h"
#include "actors/weapons/Weapon.h"
#include "core/defines/GlobalDefines.h"
#include "engine/physics/Collider.h"
#include "engine/reflection/Type.h"
#include "presentation/sound/SoundFacade.h"
#include "ride/controllers/ControllerSpecialMove.h"
#include "ride/studs/StudsManager.h"

using namespace engine;
using namespace GameDefines;

namespace {

float AmountOrShare(float amount, float share, float maximum) { return amount != 0 ? amount : share * maximum; }

}  // namespace

void ActorLogicPickup::Describe(Type<ActorLogicPickup>& type) {
    type.Base<ActorLogicProject>().Field("_type", &ActorLogicPickup::_type);
}

Ref<ActorDataPickup> ActorLogicPickup::_pActorData() const { return _actorData.As<ActorDataPickup>(); }
Ref<ActorVisualPickup> ActorLogicPickup::_pActorVis() const { return _actorVis.As<ActorVisualPickup>(); }
Ref<ActorMessagesPickup> ActorLogicPickup::_pActorMsgs() const { return _actorMsgs.As<ActorMessagesPickup>(); }

void ActorLogicPickup::InitialiseActor() {
    ActorLogicProject::InitialiseActor();
    // Lets a pickup that was collected and returned be collected again in its next use.
    _done = false;
}

void ActorLogicPickup::OnFrame() {
    if (!_pIsLocalActor()) return;
    ActorLogicProject::OnFrame();
    if (IsBehindRoad()) ReturnActor();
}

void ActorLogicPickup::OnTriggerEnter(Ref<Collider> other) {
    if (other->Owner()->Layer() != GlobalDefines::LAYER_BIKE) return;
    // The collider touched may sit on a child of the bike, so the search goes up through the
    // parents. Other riders pass through without taking anything.
    const auto bike = other->Owner()->GetComponentInParent<ActorLogicBike>();
    if (!bike || !bike->_pIsPlayer()) return;
    _pickerUpper = bike;
    Pickup();
}

void ActorLogicPickup::Pickup() {
    // A bike can enter the trigger with more than one collider, and only the first may be
    // rewarded.
    if (_done) return;
    PlaySound();
    // Both Give methods dereference _pickerUpper, so they may run only after this check.
    if (const auto data = _pActorData(); data && _pickerUpper) {
        GiveHealth(*data);
        GiveSupplies(*data);
    }
    _done = true;
    ReturnActor();
    // Clears the stored rider before the call, so the returned pickup holds on to no bike while
    // the bike reacts.
    if (const auto bike = std::exchange(_pickerUpper, nullptr)) bike->OnPickupCollected(_type);
}

void ActorLogicPickup::PlaySound() const {
    // The number of the pickup type is the index here, so the order must follow ePickUpType. A
    // type beyond the end plays no sound.
    constexpr std::array Groups = {
        GlobalDefines::AUDIOGROUP_GAME_PICKUP_HEALTH, GlobalDefines::AUDIOGROUP_GAME_PICKUP_AMMO,
        GlobalDefines::AUDIOGROUP_GAME_PICKUP_BOOST, GlobalDefines::AUDIOGROUP_GAME_PICKUP_CREDITS};
    const auto sound = SoundFacade::_pInstance();
    if (const auto index = static_cast<size_t>(_type); sound && index < Groups.size())
        sound->PlayOneShotSFX(Groups[index]);
}

void ActorLogicPickup::GiveHealth(const ActorDataPickup& data) {
    ActorLogicBike& bike = *_pickerUpper;
    const float amount = AmountOrShare(data._pHealthAmount(), data._pHealthPercent(), bike._pHealthMax());
    // Damage is passed on as a positive number: an amount of -15 takes 15. The return also keeps
    // the card bonuses away from harmful pickups.
    if (amount < 0) {
        bike.TakeDamage(-amount, bike._pTargetPos(), Vector3::Forward(), -1, false, eDamageTypeProject::PICKUP);
        return;
    }
    // The cards' med-kit bonuses come with every harmless pickup, whatever its type.
    const ModuleData* cards = CardBonuses();
    // With an amount of 20 and a bonus of 5 the rider heals by 25; a pickup without health still
    // heals by the 5.
    bike.Heal(amount + (cards ? static_cast<float>(cards->_healingBonus) : 0));
    if (!cards || !bike._pIsPlayer()) return;
    for (const StudsReward& reward : cards->_studsOnMedKit) PayStuds(reward);
}

void ActorLogicPickup::GiveSupplies(const ActorDataPickup& data) {
    // Energy goes to the shared special-move bar and not to the bike, so its share is taken of
    // that bar's maximum.
    ControllerSpecialMove::_pBarValueChange(
        AmountOrShare(data._pEnergyAmount(), data._pEnergyPercent(), ControllerSpecialMove::_pBarValueMax()));
    if (data._pAmmo() != 0) _pickerUpper->DeltaAmmoForWeapon(eWeaponType::STAR, data._pAmmo());
    if (data._pStuds() != 0) PayStuds(data._pStuds());
}
