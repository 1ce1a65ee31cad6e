/*
 * Registers the actor components with the engine in one chain, row by row: the shared bases, the
 * pooled actors built on them, vehicles, bikes, traffic, pickups and the physics helpers. Brains
 * and movement systems, which the Logic creates by name, are not among them.
 */
#include "actors/framework/RegisterActorKinds.h"

#include "actors/bike/ActorDataBike.h"
#include "actors/bike/ActorLogicBike.h"
#include "actors/bike/BikeDataDefinitions.h"
#include "actors/bike/SelectableBike.h"
#include "actors/framework/ActorDummyTarget.h"
#include "actors/input/InputSwitch.h"
#include "actors/physics/BikeDeflector.h"
#include "actors/physics/FollowRigidbody.h"
#include "actors/physics/SmoothedTransform.h"
#include "actors/physics/WheelCollider.h"
#include "actors/pickups/ActorDataPickup.h"
#include "actors/pickups/ActorLogicPickup.h"
#include "actors/pickups/ActorVisualPickup.h"
#include "actors/traffic/ActorDataNpc.h"
#include "actors/traffic/ActorLogicObstacle.h"
#include "actors/traffic/ActorVisualNpc.h"
#include "actors/traffic/ObstaclePart.h"
#include "actors/vehicles/ActorMessagesVehicle.h"
#include "engine/reflection/Registry.h"

void RegisterActorKinds(engine::Registry& registry) {
    // Add takes the classes as template arguments, so each has to be known here through an
    // include. Some arrive with a relative's header: ActorLogicVehicle, for one, has no include of
    // its own above.
    registry.Add<ActorLogicBase, ActorDataBase, ActorVisualBase, ActorMessagesBase, ActorDummyTarget>()
        .Add<ActorLogicProject, ActorDataProject, ActorVisualProject, ActorMessagesProject>()
        .Add<ActorLogicVehicle, ActorDataVehicle, ActorVisualVehicle, ActorMessagesVehicle>()
        .Add<ActorLogicBike, ActorDataBike, ActorMessagesBike, SelectableBike, BikeDataDefinitions, InputSwitch>()
        .Add<ActorLogicNpc, ActorDataNpc, ActorVisualNpc, ActorMessagesNpc, ActorLogicObstacle, ObstaclePart>()
        .Add<ActorLogicPickup, ActorDataPickup, ActorVisualPickup, ActorMessagesPickup>()
        .Add<WheelCollider, BikeDeflector, SmoothedTransform, FollowRigidbody>();
}
