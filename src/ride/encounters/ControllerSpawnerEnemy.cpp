/*
 * Sends enemy bikes to a squad, one attempt per countdown, and keeps the ids of those still
 * active. Update starts a countdown while there is room under the limit at once, and an attempt
 * picks a road position, asks the squad for a place and only then creates the bike. Enlist ties
 * the new bike to its squad, its input and this spawner. OnSpawneeDeath must be told of each bike
 * that goes, because the list of ids decides both when there is room for another and when the
 * spawner is done.
 */
#include "ride/encounters/ControllerSpawnerEnemy.h"

#include "actors/bike/ActorLogicBike.h"
#include "ai/driving/InputEnemy.h"
#include "ai/squads/SquadBikers.h"
#include "core/blueprints/DataBlueprint.h"
#include "core/blueprints/ReadProperties.h"
#include "core/defines/GlobalDefines.h"
#include "core/extensions/SceneObjectExtensions.h"
#include "engine/base/Global.h"
#include "engine/scene/Time.h"
#include "ride/GameController.h"
#include "ride/road/RoadPoint.h"

using namespace engine;

namespace {

constexpr float DIST_AHEAD_FORWARD_NODES = 175.0f;
// Negative, so that the same sum along the forward axis gives a point behind the player.
constexpr float DIST_BEHIND_BACK_NODES = -66.66667f;
constexpr float OFFSET_FROM_CENTRE_PROPORTION = 0.75f;
constexpr const char* BPPARAM_SPAWN_NUM_MAX = "NumToSpawnMax";
constexpr const char* BPPARAM_SPAWN_NUM_AT_ONCE = "NumAtOnce";
constexpr const char* BPPARAM_SPAWN_ONSTART = "SpawnOnStart";
constexpr const char* BPPARAM_ENEMY_TYPES = "EnemyTypes";
constexpr const char* BPPARAM_PRIORITY = "SpawnPriority";

// The counter shared by the enemy spawners, from which each takes its id on construction: 0, then
// 1, and so on. The squad is asked for places under that id.
struct SpawnerIds {
    int _spawnerIdNext = 0;
};

}  // namespace

ControllerSpawnerEnemy::ControllerSpawnerEnemy(std::string bpName)
    : ControllerSpawnerBase("ControllerSpawnerEnemy - ", std::move(bpName)),
      _spawnerId(Global<SpawnerIds>()._spawnerIdNext++) {}

void ControllerSpawnerEnemy::DeclareReadProperties() {
    DataBlueprints::DeclareReadProperties(
        DataBlueprints::ReadFrom::SPAWNER,
        {{BPPARAM_SPAWN_NUM_MAX, 0},
         {BPPARAM_SPAWN_NUM_AT_ONCE, -1},
         {BPPARAM_SPAWN_ONSTART},
         {.name = BPPARAM_ENEMY_TYPES, .names = "blueprint", .of = DataBlueprints::ReadFrom::ACTOR},
         {BPPARAM_PRIORITY, 0}});
}

std::unique_ptr<ControllerSpawnerEnemy> ControllerSpawnerEnemy::CreateSpawnControllerEnemy(const std::string& bpName) {
    // The constructor is private, so make_unique could not call it.
    std::unique_ptr<ControllerSpawnerEnemy> spawner(new ControllerSpawnerEnemy(bpName));
    const Blueprint* blueprint = spawner->ReadLists(BPPARAM_ENEMY_TYPES, "enamy");
    if (!blueprint) return nullptr;
    // When either number is missing it stays -1, and zero or less means no limit.
    spawner->ReadOptional(*blueprint, BPPARAM_SPAWN_NUM_MAX, spawner->_numToSpawnMax, "max number to spawn");
    spawner->ReadOptional(*blueprint, BPPARAM_SPAWN_NUM_AT_ONCE, spawner->_numAtOnceMax, "max spawned at once");
    spawner->ReadChanceAndDelays(*blueprint);
    spawner->ReadOptional(*blueprint, BPPARAM_SPAWN_ONSTART, spawner->_immediateSpawn, "spawn on start value");
    return spawner;
}

float ControllerSpawnerEnemy::NodeOffsetFromCentreNormalised(int node) {
    switch (static_cast<eNodes>(node)) {
        case eNodes::FRONT_RIGHT:
        case eNodes::BACK_RIGHT: return OFFSET_FROM_CENTRE_PROPORTION;
        case eNodes::FRONT_LEFT:
        case eNodes::BACK_LEFT: return -OFFSET_FROM_CENTRE_PROPORTION;
        default: return 0;
    }
}

// Returns true while attempts remain or spawnees are active, so a spawner without a total limit
// stays busy for good.
bool ControllerSpawnerEnemy::Update() {
    if (!std::exchange(_hasStarted, true)) {
        // Zero counts as pending, so with an immediate spawn this same call goes on to subtract
        // the frame time and make the first attempt.
        _countDownToSpawn = 0;
        if (!_immediateSpawn) SetSpawnCountDownTimer();
    }
    if (HasMadeAllAttempts()) return !_activeSpawnees.empty();

    if (_countDownToSpawn >= 0) {
        _countDownToSpawn -= Time::Delta();
        // The squad must be set before an attempt, as SpawnEntityFromList uses it unchecked.
        // Without one the countdown runs out and no attempt is counted.
        if (_countDownToSpawn < 0 && _squadForSpawnees) AttemptSpawn();
    } else if (_pInfiniteSpawneesAtOnce() || _pNumSpawneesActive() < _numAtOnceMax) {
        SetSpawnCountDownTimer();
    }
    return true;
}

void ControllerSpawnerEnemy::OnSpawneeDeath(int actorId) {
    // Nothing erased means that the id was not enlisted here or was already reported.
    if (std::erase(_activeSpawnees, actorId) == 0) {
        Warn("informed of spawnee death that we dont think was ours, investigate");
    }
}

std::optional<Vector3> ControllerSpawnerEnemy::FindNextNodePosition() const {
    const int node = ChooseNode();
    // Relies on the order of eNodes, where the front nodes come before BACK_RIGHT.
    const bool isInFront = node < static_cast<int>(eNodes::BACK_RIGHT);
    const auto point = FindPointAhead(isInFront ? DIST_AHEAD_FORWARD_NODES : DIST_BEHIND_BACK_NODES, false);
    if (!point) return std::nullopt;
    Vector3 position = point->_pCentre();
    // Turns the offset from -1 to 1 into a distance from the left edge. With the edge at x = -6
    // and a width of 12, a right node gives -6 + 6 * 1.75 = 4.5, a middle one 0 and a left one
    // -4.5.
    position.x = point->_pLeft().x + point->_width / 2 * (1 + NodeOffsetFromCentreNormalised(node));
    return position;
}

void ControllerSpawnerEnemy::SpawnEntityFromList() {
    const std::string& type = ChooseType();
    const auto position = FindNextNodePosition();
    const Blueprint* blueprint = FindBlueprint(type);
    if (!blueprint) return;

    float priority = 0;
    if (!blueprint->TryGetFloat(BPPARAM_PRIORITY, priority)) {
        Warn("enemy to spawn doesnt have a spawn priority value, defaulting to 1");
        priority = 1;
    }
    // Asked before an actor is created, so a refusal leaves nothing to return. It is silent, but
    // the attempt has been counted.
    if (!_squadForSpawnees->CanSpawnBikeToSquad(_spawnerId, priority)) return;
    if (!position) return Warn("cant spawn entity because couldnt find valid position. " + type);

    const auto actor = CreateActor(*blueprint, *position);
    if (!actor) return;
    if (const auto bike = actor.As<ActorLogicBike>()) {
        const Ref<GameController> game = GameController::_pInstance();
        Log::Info(fmt::format("Enemy wave {} sends {} at {:.0f} m", _waveName, type, game ? game->Distance : 0));
        return Enlist(bike);
    }
    Warn("spawned entity does not have a bike component, only spawn bikes or update the spawner to accept spwn types.");
    // An actor of another kind goes back to its pool, or it would stay in use with no spawner
    // keeping track of it.
    actor->ReturnActor();
}

// The bike gets this spawner and its id, and its own actor id is recorded here. That actor id is
// what OnSpawneeDeath has to be given later.
void ControllerSpawnerEnemy::Enlist(Ref<ActorLogicBike> bike) {
    _squadForSpawnees->AddMember(bike);
    bike->_pForward(Vector3::Forward());
    const auto input = std::make_shared<InputEnemy>();
    input->_pOwnerBike(bike);
    bike->_pUserInput(input);
    bike->Owner()->SetName("Enemy" + std::to_string(bike->_pIdActor()));
    bike->_pDoBrake(false);
    Extensions::SetTagRecursively(bike->Owner(), GameDefines::GlobalDefines::TAG_ENEMY);
    bike->_pSpawnerId(_spawnerId);
    bike->_pSpawner(this);
    bike->Reset(true);
    _activeSpawnees.push_back(bike->_pIdActor());
}
