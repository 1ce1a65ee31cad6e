/*
 * Places one pickup at a spawn marker ahead of the player when the single attempt of the base
 * class comes due and passes its chance. It adds no settings of its own beyond the list of types.
 */
#include "ride/encounters/ControllerSpawnerPickup.h"

#include <fmt/core.h>

#include "actors/pickups/ActorLogicPickup.h"
#include "core/blueprints/ReadProperties.h"

using namespace engine;

namespace {
constexpr float DIST_AHEAD_FORWARD_NODES = 200.0f;
constexpr const char* BPPARAM_TYPES = "PickupTypes";
}  // namespace

void ControllerSpawnerPickup::DeclareReadProperties() {
    DataBlueprints::DeclareReadProperties(
        DataBlueprints::ReadFrom::SPAWNER,
        {{.name = BPPARAM_TYPES, .names = "blueprint", .of = DataBlueprints::ReadFrom::ACTOR}});
}

std::unique_ptr<ControllerSpawnerPickup> ControllerSpawnerPickup::CreateSpawnControllerPickup(
    const std::string& bpName) {
    std::unique_ptr<ControllerSpawnerPickup> spawner(new ControllerSpawnerPickup(bpName));
    const Blueprint* blueprint = spawner->ReadLists(BPPARAM_TYPES, "pickup");
    // Without nodes or types there would be nothing to choose from, so no spawner is made.
    if (!blueprint) return nullptr;
    spawner->ReadChanceAndDelays(*blueprint);
    return spawner;
}

void ControllerSpawnerPickup::SpawnEntityFromList() {
    const std::string& type = ChooseType();
    const auto marker = FindMarkerAhead(DIST_AHEAD_FORWARD_NODES, type);
    const Blueprint* blueprint = marker ? FindBlueprint(type) : nullptr;
    // Each step runs only if the one before gave a result, so one null test is enough, and the
    // step that failed has already warned.
    const auto actor = blueprint ? CreateActor(*blueprint, marker->Position()) : nullptr;
    if (!actor) return;
    if (!actor.As<ActorLogicPickup>()) {
        Warn(
            "spawned entity does not have a pickup component, only spawn pickups or update the spawner to accept spwn "
            "types.");
        // Returned to the pool, since nothing here would look after an actor that is not a pickup.
        return actor->ReturnActor();
    }
    // Faces along the world's forward axis whatever the marker's direction; only the position
    // comes from the marker.
    actor->_pForward(Vector3::Forward());
    actor->Owner()->SetName(fmt::format("Pickup{}_{}", actor->_pIdActor(), type));
}
