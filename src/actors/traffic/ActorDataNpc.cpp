/*
 * Holds how a traffic vehicle collides with bikes, and answers questions about all such vehicles
 * through one shared registry. A vehicle joins in OnWake and leaves in OnDestroy, not when it
 * dies, so the loops here test for life themselves.
 */
#include "actors/traffic/ActorDataNpc.h"

#include "actors/framework/ActorRegistry.h"
#include "actors/traffic/ActorLogicNpc.h"
#include "engine/reflection/Type.h"
#include "ride/road/RoadPoint.h"

using namespace engine;
using Npcs = ActorRegistry<ActorLogicNpc>;

void ActorDataNpc::Describe(Type<ActorDataNpc>& type) {
    type.Base<ActorDataVehicle>()
        .Field("_aiAvoidsUs", &ActorDataNpc::_aiAvoidsUs)
        .Field("_aiAttractedToUs", &ActorDataNpc::_aiAttractedToUs)
        .Field("_damageOnHitPlayerMin", &ActorDataNpc::_damageOnHitPlayerMin)
        .Within(0)
        .Field("_damageOnHitPlayerMax", &ActorDataNpc::_damageOnHitPlayerMax)
        .Within(0)
        .Field("_damageOnHitAiMin", &ActorDataNpc::_damageOnHitAiMin)
        .Within(0)
        .Field("_damageOnHitAiMax", &ActorDataNpc::_damageOnHitAiMax)
        .Within(0)
        .Field("_knockbackToColliderFromUs", &ActorDataNpc::_knockbackToColliderFromUs)
        .Field("_knockbackToUsFromPlayer", &ActorDataNpc::_knockbackToUsFromPlayer)
        .Field("_audioCollision", &ActorDataNpc::_audioCollision)
        .Naming("sound group");
}

void ActorDataNpc::OnWake() {
    ActorDataVehicle::OnWake();
    // Must come before Add, which registers this reference; OnDestroy later removes the same one
    // without looking it up again.
    _actorLogicNpc = GetComponent<ActorLogicNpc>();
    Npcs::Add(_actorLogicNpc);
}

void ActorDataNpc::OnDestroy() {
    ActorDataVehicle::OnDestroy();
    Npcs::Remove(_actorLogicNpc);
}

const Npcs::List& ActorDataNpc::_pListActorLogicNpcs() { return Npcs::All(); }

bool ActorDataNpc::FindActorLogicNpc(int idActor, Ref<ActorLogicNpc>& npc) {
    // Overwrites the caller's reference even when no vehicle has the id.
    npc = Npcs::WithId(idActor);
    return static_cast<bool>(npc);
}

float ActorDataNpc::GetDistanceToNearestNpc(Vector3 position) {
    Ref<ActorLogicNpc> nearest;
    return GetNearestNpcToPos(position, nearest);
}

float ActorDataNpc::GetNearestNpcToPos(Vector3 position, Ref<ActorLogicNpc>& npc, const std::vector<int>& exclusions) {
    return Npcs::NearestAlive(position, npc, exclusions);
}

void ActorDataNpc::StopAllTraffic() {
    for (const Ref<ActorLogicNpc> npc : Npcs::All()) {
        // Acts once on those alive now; a vehicle that comes to life later is not braked by this
        // call.
        if (npc && npc->_pIsAlive()) npc->_pDoBrake(true);
    }
}

RoadData* ActorDataNpc::GetRoadDataForNpc(int idActor) {
    const auto npc = Npcs::WithId(idActor);
    // Null can mean an unknown id or a vehicle without road data; the caller cannot tell which.
    return npc ? npc->_pRoadData() : nullptr;
}

Ref<ActorLogicNpc> ActorDataNpc::FindNearestNpcOnRoadPoint(int idRoadPoint, float zValue) {
    Ref<ActorLogicNpc> nearest;
    // Starting from infinity lets the first match with a finite distance win; with no match the
    // result stays null.
    float least = Infinity;
    for (const Ref<ActorLogicNpc> npc : Npcs::All()) {
        // One in its pool still remembers the point where it last stood.
        const Ref<RoadPoint> point = npc && npc->_pIsAlive() ? npc->_pRoadPoint() : nullptr;
        // The point is tested first because the rest reads through it, and a set point also proves
        // that npc is set.
        if (!point || point->_id != idRoadPoint || !(npc->_pAiAttract() || npc->_pAiAvoid())) continue;
        // Measured along z from the centre of the road point, not from the vehicle. With zValue
        // 100, centres at 90 and 115 give 10 and 15, so the first is nearer.
        const float distance = std::abs(point->_pCentre().z - zValue);
        // Equal distances are passed over, so among ties the vehicle listed first is kept.
        if (distance >= least) continue;
        least = distance;
        nearest = npc;
    }
    return nearest;
}
