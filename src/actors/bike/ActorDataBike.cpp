/*
 * Binds a bike's tuning fields to their names in the data and answers questions about the bikes in
 * the ride from one shared registry. A bike enters the registry as it wakes and leaves it as it is
 * destroyed, not as it dies, so the static lookups have to pick by id, by the player test or by
 * distance and life.
 */
#include "actors/bike/ActorDataBike.h"

#include "actors/bike/ActorLogicBike.h"
#include "actors/framework/ActorRegistry.h"
#include "engine/reflection/Type.h"

using namespace engine;
using Bikes = ActorRegistry<ActorLogicBike>;

void ActorDataBike::Describe(Type<ActorDataBike>& type) {
    // Naming and Within qualify the field just before them, so a new field must not slip in
    // between. The limit of 10 stars leaves room for the cards: 10 + 22 = 32.
    type.Base<ActorDataVehicle>()
        .Field("_materialPawnlet", &ActorDataBike::_materialPawnlet)
        .Field("_attachLeftHand", &ActorDataBike::_attachLeftHand)
        .Naming("blueprint")
        .Field("_attachRightHand", &ActorDataBike::_attachRightHand)
        .Naming("blueprint")
        .Field("_attachHead", &ActorDataBike::_attachHead)
        .Field("_attachShoulders", &ActorDataBike::_attachShoulders)
        .Field("_attachBack", &ActorDataBike::_attachBack)
        .Field("_smokeStart", &ActorDataBike::_smokeStart)
        .Field("_ammoStars", &ActorDataBike::_ammoStars)
        .Within(0, 10, "the HUD shows 32 stars, and the best star cards add up to 22 more")
        .Field("_ammoMines", &ActorDataBike::_ammoMines)
        .Within(0)
        .Field("_energyAward", &ActorDataBike::_energyAward)
        .Within(0)
        .Field("_pushBikeIdle", &ActorDataBike::_pushBikeIdle)
        .Field("_spawnPriority", &ActorDataBike::_spawnPriority)
        .Within(0)
        .Field("_healthMaxKids", &ActorDataBike::_healthMaxKids)
        .Within(-1);
}

void ActorDataBike::OnWake() {
    ActorDataVehicle::OnWake();
    // Kept in a field so that OnDestroy takes out the same reference that was added here.
    _actorLogicBike = GetComponent<ActorLogicBike>();
    Bikes::Add(_actorLogicBike);
}

void ActorDataBike::OnDestroy() {
    ActorDataVehicle::OnDestroy();
    Bikes::Remove(_actorLogicBike);
}

void ActorDataBike::SetFlag(GameDefines::eBikeFlags flag, bool set) {
    // Toggling flips the bit, so it may run only when the present state differs from the wanted
    // one. Setting a flag that is already set would otherwise clear it.
    if (CheckFlag(flag) != set) ToggleFlag(flag);
}

const Bikes::List& ActorDataBike::_pListActorLogicBikes() { return Bikes::All(); }

bool ActorDataBike::FindActorLogicBike(int idActor, Ref<ActorLogicBike>& bike) {
    // Overwrites the caller's reference on a miss too, so an earlier bike never survives a failed
    // search.
    bike = Bikes::WithId(idActor);
    return static_cast<bool>(bike);
}

Ref<ActorLogicBike> ActorDataBike::GetPlayerBike() {
    return Bikes::First([](const ActorLogicBike& bike) { return bike._pIsPlayer(); });
}

Vector3 ActorDataBike::GetPositionOfPlayerBike() {
    const auto bike = GetPlayerBike();
    return bike ? bike->_pTargetPos() : Vector3::Zero();
}

RoadData* ActorDataBike::GetRoadDataForBike(int idActor) {
    const auto bike = Bikes::WithId(idActor);
    return bike ? bike->_pRoadData() : nullptr;
}

float ActorDataBike::GetDistanceToNearestBike(Vector3 pos) {
    Ref<ActorLogicBike> nearest;
    return GetNearestBikeToPos(pos, nearest);
}

float ActorDataBike::GetNearestBikeToPos(Vector3 pos, Ref<ActorLogicBike>& bike, const std::vector<int>& exclusions) {
    return Bikes::NearestAlive(pos, bike, exclusions);
}

Vector3 ActorDataBike::GetPositionOfNearestDeadBike(int actorIdOfWhoIsAsking, Vector3 pos) {
    Ref<ActorLogicBike> nearest;
    Bikes::Nearest(pos, nearest, [&](const ActorLogicBike& bike) {
        // The asker may be dead itself and would then be its own nearest wreck, at distance zero.
        return !bike._pIsAlive() && bike._pIdActor() != actorIdOfWhoIsAsking;
    });
    return nearest ? nearest->_pPosition() : Vector3::Zero();
}
