/*
 * Places one actor with an npc component at a spawn marker ahead of the player, once the countdown
 * of the base class has run out and the chance has let it through. The marker gives both the
 * position and the slope, and Face turns the actor to suit. A base speed is required in the
 * actor's blueprint, and a speed of zero sets the brake.
 */
#include "ride/encounters/ControllerSpawnerObstacle.h"

#include "actors/traffic/ActorLogicNpc.h"
#include "core/blueprints/DataBlueprint.h"
#include "core/blueprints/ReadProperties.h"
#include "engine/math/Random.h"

using namespace engine;

namespace {
constexpr float DIST_AHEAD_FORWARD_NODES = 200.0f;
constexpr const char* BPPARAM_SPEED_BASE = "Speed Base";
constexpr const char* BPPARAM_TYPES = "ObstacleTypes";
constexpr const char* BPPARAM_ROTATE_Y = "RandomizeYRot";
constexpr const char* BPPARAM_FORWARD = "ForceForwardZ";
}  // namespace

void ControllerSpawnerObstacle::DeclareReadProperties() {
    DataBlueprints::DeclareReadProperties(
        DataBlueprints::ReadFrom::SPAWNER,
        {{BPPARAM_SPEED_BASE, 0},
         {.name = BPPARAM_TYPES, .names = "blueprint", .of = DataBlueprints::ReadFrom::ACTOR},
         {BPPARAM_ROTATE_Y},
         {BPPARAM_FORWARD}});
}

std::unique_ptr<ControllerSpawnerObstacle> ControllerSpawnerObstacle::CreateSpawnControllerObstacle(
    const std::string& bpName) {
    std::unique_ptr<ControllerSpawnerObstacle> spawner(new ControllerSpawnerObstacle(bpName));
    const Blueprint* blueprint = spawner->ReadLists(BPPARAM_TYPES, "obstacle");
    if (!blueprint) return nullptr;
    spawner->ReadChanceAndDelays(*blueprint);
    spawner->ReadOptional(*blueprint, BPPARAM_ROTATE_Y, spawner->_rotateY, "randomiz Y value");
    spawner->ReadOptional(*blueprint, BPPARAM_FORWARD, spawner->_forceForward, "force forward z value");
    // A forced heading wins over a random one; if both stayed set, Face would turn the object away
    // from the heading it had just been given.
    if (spawner->_forceForward) spawner->_rotateY = false;
    return spawner;
}

void ControllerSpawnerObstacle::SpawnEntityFromList() {
    const std::string& type = ChooseType();
    const auto marker = FindMarkerAhead(DIST_AHEAD_FORWARD_NODES, type);
    // Without a marker the blueprint is not looked up, so the one null test below covers both
    // failures, each already warned of.
    const Blueprint* blueprint = marker ? FindBlueprint(type) : nullptr;
    if (!blueprint) return;
    float speed = 0;
    // Checked before CreateActor, so that a blueprint without a speed takes nothing from the pool.
    if (!blueprint->TryGetFloat(BPPARAM_SPEED_BASE, speed)) {
        return Warn("cant spawn entity because cant find speed in bp");
    }

    const auto actor = CreateActor(*blueprint, marker->Position());
    if (!actor) return;
    const auto npc = actor.As<ActorLogicNpc>();
    if (!npc) {
        Warn(
            "spawned entity does not have an npc component, only spawn bikes or update the spawner to accept spwn "
            "types.");
        return actor->ReturnActor();
    }
    Face(*npc->Owner(), *marker);
    // The exact comparison asks whether the blueprint's own value is zero, as no arithmetic has
    // touched it.
    npc->_pDoBrake(speed == 0);
    npc->Owner()->SetName(fmt::format("Obstacle{}_{}", npc->_pIdActor(), type));
    npc->Reset(false);
}

// The heading is set first and the tilt last. The tilt is multiplied on the left, so it applies in
// world space to the finished heading; on level road both up vectors agree and it changes nothing.
void ControllerSpawnerObstacle::Face(SceneObject& object, const SceneObject& marker) const {
    object.SetForward(_forceForward ? Vector3::Forward() : marker.Forward());
    if (_rotateY) object.Rotate({0, Random::Range(0.0f, 360.0f), 0});
    object.SetRotation(Quaternion::FromTo(Vector3::Up(), marker.Up()) * object.Rotation());
}
