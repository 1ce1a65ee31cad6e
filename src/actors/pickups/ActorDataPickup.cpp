/*
 * Registers what a pickup gives under the names of the fields, on top of what ActorDataProject
 * registers. Each Within bounds the field before it; the two percentages run from 0 to 1, so half
 * is 0.5.
 */
#include "actors/pickups/ActorDataPickup.h"

#include "engine/reflection/Type.h"

void ActorDataPickup::Describe(engine::Type<ActorDataPickup>& type) {
    type.Base<ActorDataProject>()
        .Field("_healthAmount", &ActorDataPickup::_healthAmount)
        .Within(0)
        .Field("_healthPercent", &ActorDataPickup::_healthPercent)
        .Within(0, 1)
        .Field("_energyAmount", &ActorDataPickup::_energyAmount)
        .Within(0)
        .Field("_energyPercent", &ActorDataPickup::_energyPercent)
        .Within(0, 1)
        .Field("_studs", &ActorDataPickup::_studs)
        .Within(0)
        .Field("_ammo", &ActorDataPickup::_ammo)
        .Within(0)
        .Field("_ammoType", &ActorDataPickup::_ammoType);
}
