/*
 * Runs the countdown, the roll of the chance and the common steps of a spawn for the enemy,
 * obstacle and pickup spawners. Their factories call ReadLists first and ReadChanceAndDelays after
 * it. During a ride, Update counts down and AttemptSpawn then rolls the chance and calls the
 * derived SpawnEntityFromList, which joins the steps here: a type, a place relative to the
 * player's bike, the type's blueprint and an actor of the pool it names. A step that cannot find
 * what it needs warns and returns null, and the caller drops the spawn.
 */
#include "ride/encounters/ControllerSpawnerBase.h"

#include "actors/bike/ActorDataBike.h"
#include "core/blueprints/BlueprintManager.h"
#include "core/blueprints/ReadProperties.h"
#include "core/defines/GlobalDefines.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "ride/GameController.h"
#include "ride/road/EnvironmentController.h"
#include "ride/road/RoadPoint.h"

using namespace engine;
using DataBlueprints::BlueprintManager;
using Spawner = ControllerSpawnerBase;

namespace {

constexpr const char* BPPARAM_NODES = "SpawnNodes";
constexpr const char* BPPARAM_SPAWN_CHANCE = "SpawnChance";
constexpr const char* BPPARAM_SPAWN_TIME_MIN = "TimeMin";
constexpr const char* BPPARAM_SPAWN_TIME_MAX = "TimeMax";
constexpr const char* NO_POINT = "cant spawn entity because cant find point or point invalid.";

// The list must not be empty, which ReadLists has made sure of for nodes and types. Range has to
// leave out its upper bound, as the result is used directly as an index.
template <class T>
const T& ChooseFrom(const std::vector<T>& list) {
    return list.size() == 1 ? list.front() : list[Random::Range(0, static_cast<int>(list.size()))];
}

}  // namespace

void Spawner::DeclareReadProperties() {
    // An enemy spawner has six nodes, the others four.
    DataBlueprints::DeclareReadProperties(DataBlueprints::ReadFrom::SPAWNER, {{BPPARAM_NODES, 0, 5},
                                                                              {BPPARAM_SPAWN_CHANCE, 0, 1},
                                                                              {BPPARAM_SPAWN_TIME_MIN, 0},
                                                                              {BPPARAM_SPAWN_TIME_MAX, 0}});
}

void Spawner::Warn(const std::string& text) const { Log::Warning(_logPrefix + text); }

void Spawner::WarnOfMissing(std::string_view what) const {
    Warn(fmt::format("Bp supplied missing {}. BP name:{}", what, _spawnerBpName));
}

// The tests stop at the first fault, so a bad blueprint gives one warning. The lists are kept in
// the spawner, and the blueprint is returned so that the factory can read its other values from
// it.
const Spawner::Blueprint* Spawner::ReadLists(const char* typesKey, std::string_view typesNoun) {
    const Blueprint* blueprint = BlueprintManager::GetBlueprint(_spawnerBpName);
    if (!blueprint) {
        Warn("Bp supplied for Spawner can not be found: " + _spawnerBpName);
    } else if (!blueprint->TryGetIntArray(BPPARAM_NODES, _nodes) || _nodes.empty()) {
        Warn("Bp missing spawn nodes list or list empty. BP name:" + _spawnerBpName);
    } else if (!blueprint->TryGetBlueprintNameArray(typesKey, _types) || _types.empty()) {
        WarnOfMissing(fmt::format("{} type list, or list is empty", typesNoun));
    } else {
        return blueprint;
    }
    return nullptr;
}

// These values are optional: without them the chance stays 1 and the delay lies between 0 and 1
// second.
void Spawner::ReadChanceAndDelays(const Blueprint& blueprint) {
    ReadOptional(blueprint, BPPARAM_SPAWN_CHANCE, _spawnChance, "spawn chance");
    ReadOptional(blueprint, BPPARAM_SPAWN_TIME_MIN, _delayMin, "spawn delay Min value");
    ReadOptional(blueprint, BPPARAM_SPAWN_TIME_MAX, _delayMax, "spawn delay Max value");
}

void Spawner::ReadOptional(const Blueprint& blueprint, const char* key, int& value, std::string_view what) const {
    int read = 0;
    // Reading into a local first keeps the default in value when the key is missing. The cast to
    // void gives both branches the same type.
    blueprint.TryGetInt(key, read) ? void(value = read) : WarnOfMissing(what);
}

void Spawner::ReadOptional(const Blueprint& blueprint, const char* key, float& value, std::string_view what) const {
    float read = 0;
    blueprint.TryGetFloat(key, read) ? void(value = read) : WarnOfMissing(what);
}

void Spawner::ReadOptional(const Blueprint& blueprint, const char* key, bool& value, std::string_view what) const {
    bool read = false;
    blueprint.TryGetBool(key, read) ? void(value = read) : WarnOfMissing(what);
}

// The countdown is left as it is, because the next Update sees _hasStarted false and sets it anew.
void Spawner::Reset() {
    _numSpawnAttemptsDone = 0;
    _hasStarted = false;
}

void Spawner::AttemptSpawn() {
    // Counted before the roll, so an attempt that loses the roll or finds no place still uses up
    // one of a limited number.
    ++_numSpawnAttemptsDone;
    if (Random::Value() <= _spawnChance) SpawnEntityFromList();
}

// The delays must not be negative, since a countdown below zero means that no attempt is pending.
void Spawner::SetSpawnCountDownTimer() { _countDownToSpawn = Random::Range(_delayMin, _delayMax); }

// With a delay of 0.03 s and frames of 0.02 s, the first call leaves 0.01 and returns true; the
// second reaches -0.01, makes the attempt and returns false. The countdown then stays negative, so
// further calls do nothing until Reset.
bool Spawner::UpdateSingleAttempt() {
    if (!std::exchange(_hasStarted, true)) SetSpawnCountDownTimer();
    if (_countDownToSpawn < 0) return false;
    _countDownToSpawn -= Time::Delta();
    if (_countDownToSpawn >= 0) return true;
    AttemptSpawn();
    return false;
}

const std::string& Spawner::ChooseType() const { return ChooseFrom(_types); }
int Spawner::ChooseNode() const { return ChooseFrom(_nodes); }

Ref<RoadPoint> Spawner::FindPointAhead(float distance, bool withSpawners) const {
    const auto game = GameController::_pInstance();
    if (!game || !game->_environmentController) {
        Warn("cant spawn entity because there is no game controller.");
        return nullptr;
    }
    // The distance runs along the world's forward axis, not the bike's heading, and may be
    // negative for a place behind the player.
    const Vector3 position = ActorDataBike::GetPositionOfPlayerBike() + Vector3::Forward() * distance;
    const auto point = game->_environmentController->GetRoadPointForPosition(position, withSpawners);
    if (!point) Warn(NO_POINT);
    return point;
}

Ref<SceneObject> Spawner::FindMarkerAhead(float distance, const std::string& type) const {
    const int node = ChooseNode();
    if (const auto point = FindPointAhead(distance, true)) {
        const auto& markers = point->_pSpawners();
        // The blueprint check accepts nodes 0 to 5 for every kind of spawner, so the index is
        // tested against the markers this point really has: node 5 at a point with four markers
        // ends in the warnings below.
        if (node >= 0 && node < std::ssize(markers) && markers[node]) return markers[node];
        Warn(NO_POINT);
    }
    Warn("cant spawn entity because couldnt find valid position." + type);
    return nullptr;
}

const Spawner::Blueprint* Spawner::FindBlueprint(const std::string& type) const {
    const Blueprint* blueprint = BlueprintManager::GetBlueprint(type);
    if (!blueprint) Warn("cant spawn entity because cant find bp with name " + type);
    return blueprint;
}

// The blueprint gives its pool as text, which must parse to a value of ePooledObjects. The caller
// has to test for null, and must hand the actor back with ReturnActor if it turns out to be of the
// wrong kind.
Ref<ActorLogicBase> Spawner::CreateActor(const Blueprint& blueprint, Vector3 position) const {
    std::string poolName;
    if (!blueprint.TryGetString(GameDefines::GlobalDefines::BPPARAM_POOL_NAME, poolName)) {
        Warn("cant spawn entity because cant find pool name in bp");
        return nullptr;
    }
    const auto pool = TryParseEnum<ePooledObjects>(poolName);
    if (!pool) {
        Warn("cant spawn entity because cant pool name is not valid:" + poolName);
        return nullptr;
    }
    const auto actor = ActorDataProject::CreateActor(*pool, position, &blueprint);
    if (!actor) Warn("cant spawn entity, failed to create prefab instance " + poolName);
    return actor;
}
