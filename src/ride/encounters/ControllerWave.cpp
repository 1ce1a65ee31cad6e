/*
 * Runs the spawners named by one wave blueprint. CreateWaveController lets InitData read the
 * tactic and build the spawners; StartUse resets them and notes the distance ridden, Update polls
 * them and tells whether one is still busy, and FinishUse closes the run. The squad and its parent
 * object sit in a WaveStatics record that the waves share, so an enemy wave joins the squad
 * already there and makes one only when there is none.
 */
#include "ride/encounters/ControllerWave.h"

#include "ai/squads/SquadBikers.h"
#include "ai/tactics/TacticTriangleMRO.h"
#include "core/blueprints/BlueprintManager.h"
#include "core/blueprints/ReadProperties.h"
#include "engine/base/Global.h"
#include "engine/reflection/Type.h"
#include "ride/GameController.h"
#include "ride/encounters/ControllerSpawnerEnemy.h"
#include "ride/encounters/ControllerSpawnerObstacle.h"
#include "ride/encounters/ControllerSpawnerPickup.h"

using namespace engine;

namespace {

constexpr const char* DEBUG_LOG_PREFIX = "ControllerWave - ";
constexpr const char* NAME_SQUAD_PARENT = "xxxSquads";
constexpr const char* NAME_SQUAD_CHILD_PREFIX = "Squad_Enemies";

struct WaveStatics {
    Ref<SceneObject> _squadParentTrans;
    Ref<SquadBikers> _squad;
};

/// Gives false, for the failure that it tells of.
bool Warn(const std::string& text) {
    Log::Warning(DEBUG_LOG_PREFIX + text);
    return false;
}

// Indexed by ControllerWave::Kind, so the order must follow the enum: OBSTACLES is 1 and gives
// "Obstacle".
constexpr const char* KIND_NAMES[] = {"Enemy", "Obstacle", "Pickup"};
constexpr const char* BPPARAM_TACTIC = "SquadTactic";
constexpr const char* BPPARAM_SPAWNERS = "Spawners";

// Reads 0 while there is no game controller, so a wave can start, update and finish without one.
float DistanceRidden() { return GameController::_pInstance() ? GameController::_pInstance()->Distance : 0; }

// Any kind other than enemies and obstacles makes a pickup spawner. The result may be null, which
// InitData tests for.
std::unique_ptr<ControllerSpawnerBase> CreateSpawner(const std::string& name, ControllerWave::Kind kind) {
    if (kind == ControllerWave::ENEMIES) return ControllerSpawnerEnemy::CreateSpawnControllerEnemy(name);
    if (kind == ControllerWave::OBSTACLES) return ControllerSpawnerObstacle::CreateSpawnControllerObstacle(name);
    return ControllerSpawnerPickup::CreateSpawnControllerPickup(name);
}

}  // namespace

Ref<SquadBikers> ControllerWave::_squad() { return Global<WaveStatics>()._squad; }

void ControllerWave::DeclareReadProperties() {
    using DataBlueprints::ReadFrom::SPAWNER, DataBlueprints::ReadFrom::WAVE;
    DataBlueprints::DeclareReadProperties(
        WAVE, {{BPPARAM_TACTIC}, {.name = BPPARAM_SPAWNERS, .names = "blueprint", .of = SPAWNER}});
}

std::vector<std::string> ControllerWave::FindProblems(const DataBlueprints::DataBlueprint& wave) {
    std::vector<std::string> spawners;
    // The same test as in InitData. It only looks at the list, so a wave whose names all fail to
    // become spawners passes here and is still refused there.
    if (wave.TryGetBlueprintNameArray(BPPARAM_SPAWNERS, spawners) && !spawners.empty()) return {};
    const DataBlueprints::DataBlueprintProperty* listed = wave.GetProperty(BPPARAM_SPAWNERS);
    return {fmt::format("{}: the wave {} has no spawner: name at least one in \"blueprint[] {}\"",
                        listed ? listed->_place : wave._pFile(), wave._pName(), BPPARAM_SPAWNERS)};
}

std::unique_ptr<ControllerWave> ControllerWave::CreateWaveController(const std::string& bpName, Kind kind) {
    auto wave = std::make_unique<ControllerWave>();
    wave->_nameWave = bpName;
    wave->_areaType = kind;
    return wave->InitData() ? std::move(wave) : nullptr;
}

bool ControllerWave::InitData() {
    const auto* blueprint = DataBlueprints::BlueprintManager::GetBlueprint(_nameWave);
    if (!blueprint) return Warn("Bp supplied for Wave can not be found: " + _nameWave);
    // A missing tactic does not fail the wave: the name stays empty, and CreateSquad has a
    // fallback for a name that yields no tactic.
    if (_areaType == ENEMIES && !blueprint->TryGetString(BPPARAM_TACTIC, _tacticToUse)) _tacticToUse.clear();

    std::vector<std::string> names;
    if (!blueprint->TryGetBlueprintNameArray(BPPARAM_SPAWNERS, names) || names.empty()) {
        return Warn("Bp supplied missing spawner list, or list is empty. BP name:" + _nameWave);
    }
    for (const std::string& name : names) {
        // One bad name costs only its own spawner: of three names with one failing, the wave runs
        // with two. It is refused only when none is left.
        if (auto spawner = CreateSpawner(name, _areaType)) _spawners.push_back(std::move(spawner));
    }
    if (_spawners.empty()) return Warn("Bp supplied has spawner names but creation of any failed.");
    return true;
}

// Runs only while there is no squad, so the wave that creates the squad decides its tactic. Later
// enemy waves join it and their own tactic name goes unused.
void ControllerWave::CreateSquad() const {
    auto& statics = Global<WaveStatics>();
    const auto squad =
        SceneObject::Create(NAME_SQUAD_CHILD_PREFIX, statics._squadParentTrans)->AddComponent<SquadBikers>();
    auto tactic = CreateByName<TacticBase, Ref<SquadBase>>(_tacticToUse, squad);
    if (!tactic) {
        Warn("SquadTactic can not be found: " + _tacticToUse);
        tactic = std::make_unique<TacticTriangleMRO>(squad);
    }
    squad->_pTactic(std::move(tactic));
    statics._squad = squad;
}

void ControllerWave::StartUse() {
    _hasStarted = true;
    // Held by reference, so that the new parent lands in the shared record and not in a local
    // copy.
    Ref<SceneObject>& parent = Global<WaveStatics>()._squadParentTrans;
    if (!parent) parent = SceneObject::Create(NAME_SQUAD_PARENT);
    // Must come before the loop, which hands the squad to the enemy spawners.
    if (_areaType == ENEMIES && !_squad()) CreateSquad();

    for (const auto& spawner : _spawners) {
        if (auto* enemies = dynamic_cast<ControllerSpawnerEnemy*>(spawner.get())) {
            enemies->_pSquad(_squad());
            enemies->_pWaveName(_nameWave);
        }
        spawner->Reset();
    }
    // The baseline for Update: a wave started at 500 m reports 120 m travelled once the ride
    // stands at 620 m.
    _distanceStarted = DistanceRidden();
    _distanceTraveled = 0;
    Log::Info(fmt::format("{} wave {} starts at {:.0f} m", KIND_NAMES[_areaType], _nameWave, _distanceStarted));
}

void ControllerWave::FinishUse() {
    // Clears the flag and tests its old value in one step, so a second call, or one before
    // StartUse, logs nothing.
    if (!std::exchange(_hasStarted, false)) return;
    Log::Info(fmt::format("{} wave {} ends at {:.0f} m", KIND_NAMES[_areaType], _nameWave, DistanceRidden()));
}

bool ControllerWave::Update() {
    if (!_hasStarted) return false;
    _distanceTraveled = DistanceRidden() - _distanceStarted;
    bool isBusy = false;
    // The |= does not short-circuit, so each spawner is updated even when an earlier one is
    // already busy. With || the later ones would stand still.
    for (const auto& spawner : _spawners) isBusy |= spawner->Update();
    return isBusy;
}
