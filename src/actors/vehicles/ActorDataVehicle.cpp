/*
 * Declares the tunable handling values and keeps the registry of vehicles up to date. Each data
 * component adds the logic component found beside it on waking and removes that same reference
 * when destroyed, so the list holds no destroyed vehicles.
 */
#include "actors/vehicles/ActorDataVehicle.h"

#include "actors/framework/ActorRegistry.h"
#include "actors/vehicles/ActorLogicVehicle.h"
#include "engine/reflection/Type.h"

using namespace engine;
using Vehicles = ActorRegistry<ActorLogicVehicle>;

void ActorDataVehicle::Describe(Type<ActorDataVehicle>& type) {
    type.Base<ActorDataProject>()
        .Field("_speedBase", &ActorDataVehicle::_speedBase)
        .Within(0)
        .Field("_lateralFriction", &ActorDataVehicle::_lateralFriction)
        .Field("_turnAccel", &ActorDataVehicle::_turnAccel)
        .Field("_enemyType", &ActorDataVehicle::_enemyType)
        .Field("_minStuds", &ActorDataVehicle::_minStuds)
        .Within(0)
        .Field("_maxStuds", &ActorDataVehicle::_maxStuds)
        .Within(0);
}

const Vehicles::List& ActorDataVehicle::_actorLogicVehicles() { return Vehicles::All(); }

void ActorDataVehicle::ReturnAllVehiclesButPlayer() {
    // Of the vehicles in use, the filter spares the player's and those whose object is inactive in
    // the hierarchy.
    Vehicles::ReturnInUse([](const ActorLogicVehicle& vehicle) {
        return !vehicle._pIsPlayer() && vehicle.Owner()->IsActiveInHierarchy();
    });
}

void ActorDataVehicle::OnWake() {
    ActorDataProject::OnWake();
    // Kept in a field because OnDestroy needs the same reference.
    _actorLogicVehicle = GetComponent<ActorLogicVehicle>();
    Vehicles::Add(_actorLogicVehicle);
}

void ActorDataVehicle::OnDestroy() {
    ActorDataProject::OnDestroy();
    Vehicles::Remove(_actorLogicVehicle);
}
