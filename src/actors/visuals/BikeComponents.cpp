/*
 * Registers the fields of three small components under their string names and gives SelfDestruct
 * its one action, a delayed destroy that is requested a single time, when the component starts.
 */
#include "actors/visuals/BikeComponents.h"

#include "actors/bike/ActorLogicBike.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/reflection/Type.h"

using namespace engine;

void SelfDestruct::Describe(Type<SelfDestruct>& type) { type.Field("selfdestruct_in", &SelfDestruct::selfdestruct_in); }

void SelfDestruct::OnStart() {
    if (selfdestruct_in != 0) Destroy(Owner(), selfdestruct_in);
}

void CollisionForwarder::Describe(Type<CollisionForwarder>& type) {
    type.Field("_forwardTo", &CollisionForwarder::_forwardTo);
}

void PlayerBike::Describe(Type<PlayerBike>& type) {
    type.Field("_bikeIntro", &PlayerBike::_bikeIntro).Field("_activables", &PlayerBike::_activables);
}
