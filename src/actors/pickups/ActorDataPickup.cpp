#include "actors/pickups/ActorDataPickup.h"

#include "engine/reflection/Type.h"

void ActorDataPickup::Describe(engine::Type<ActorDataPickup>& type) {
    type.Base<ActorDataProject>()
        .Field("_healthAmount", &ActorDataPickup::_healthAmount)
        .Field("_healthPercent", &ActorDataPickup::_healthPercent)
        .Field("_energyAmount", &ActorDataPickup::_energyAmount)
        .Field("_energyPercent", &ActorDataPickup::_energyPercent)
        .Field("_studs", &ActorDataPickup::_studs)
        .Field("_ammo", &ActorDataPickup::_ammo)
        .Field("_ammoType", &ActorDataPickup::_ammoType);
}
