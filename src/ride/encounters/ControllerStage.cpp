/*
 * Runs three tracks of waves side by side and moves each on by the distance ridden.
 * CreateStageController reads the blueprint and builds the waves, StartUse starts the first wave
 * of each track, and Update then drives the current ones and calls ContinueToNextWave when a wave
 * has covered its share of the stage. The enemy track ends the stage after its set number of
 * waves, while the other tracks start again from their first wave as often as needed. FindProblems
 * checks the same data without building a stage.
 */
#include "ride/encounters/ControllerStage.h"

#include "core/blueprints/BlueprintManager.h"
#include "core/blueprints/ReadProperties.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "ride/encounters/ControllerArea.h"

using namespace engine;
using namespace DataBlueprints;

namespace {

constexpr const char* DEBUG_LOG_PREFIX = "ControllerStage - ";
constexpr const char* BPPARAM_STAGE_LENGTH = "StageLength";
constexpr float DEFAULT_STAGE_LENGTH = 1000;

// The property names of one track, with the noun used for it in messages. The table below is
// indexed by ControllerWave::Kind, so its rows must keep the order of that enum.
struct TrackKeys {
    const char* count;
    const char* pool;
    const char* random;
    const char* poolNoun;
};

/// By kind.
constexpr TrackKeys TRACK_KEYS[] = {{"EnemyWaves", "EnemyWavePool", "RandomEnemys", "enemy wave"},
                                    {"ObstacleWaves", "ObstacleWavePool", "RandomObstacles", "obstacle wave"},
                                    {"PickUpWaves", "PickUpWavePool", "RandomPickUps", "wave"}};

void Warn(const std::string& text) { Log::Warning(DEBUG_LOG_PREFIX + text); }

}  // namespace

void ControllerStage::DeclareReadProperties() {
    std::vector<ReadByName> properties = {{BPPARAM_STAGE_LENGTH, 1}};
    for (const TrackKeys& keys : TRACK_KEYS) {
        properties.push_back({keys.count, 0});
        properties.push_back({.name = keys.pool, .names = "blueprint", .of = DataBlueprints::ReadFrom::WAVE});
        properties.push_back({keys.random});
    }
    DataBlueprints::DeclareReadProperties(DataBlueprints::ReadFrom::STAGE, properties);
}

std::vector<std::string> ControllerStage::FindProblems(const DataBlueprint& stage) {
    std::vector<std::string> problems;
    const std::string& name = stage._pName();
    if (!stage.GetProperty(BPPARAM_STAGE_LENGTH)) {
        problems.push_back(fmt::format("{}: the stage {} has no \"float {}\": give it its length in metres of road",
                                       stage._pFile(), name, BPPARAM_STAGE_LENGTH));
    }
    for (const TrackKeys& keys : TRACK_KEYS) {
        std::vector<std::string> waves;
        if (stage.TryGetBlueprintNameArray(keys.pool, waves) && !waves.empty()) {
            for (const std::string& wave : waves) {
                if (const DataBlueprint* found = BlueprintManager::GetBlueprint(wave)) {
                    for (std::string& problem : ControllerWave::FindProblems(*found)) problems.push_back(problem);
                }
            }
            continue;
        }
        // A list that is present but empty is reported at its own place, a missing one at the
        // stage's file.
        const DataBlueprintProperty* pool = stage.GetProperty(keys.pool);
        // Compared as string_view, because comparing the pointers would not compare the text.
        const bool isEnemies = std::string_view(keys.pool) == TRACK_KEYS[ControllerWave::ENEMIES].pool;
        problems.push_back(fmt::format("{}: the stage {} has no {}s: name at least one in \"blueprint[] {}\"{}",
                                       pool ? pool->_place : stage._pFile(), name, keys.poolNoun, keys.pool,
                                       isEnemies ? ", W_Calm for a stretch without enemies" : ""));
    }
    return problems;
}

std::unique_ptr<ControllerStage> ControllerStage::CreateStageController(const std::string& bpName) {
    auto stage = std::make_unique<ControllerStage>();
    stage->_ourBpName = bpName;
    return stage->InitData() ? std::move(stage) : nullptr;
}

// Only a missing blueprint is fatal. A missing length or list of waves is warned of, and the stage
// is still used.
bool ControllerStage::InitData() {
    const DataBlueprint* blueprint = BlueprintManager::GetBlueprint(_ourBpName);
    if (!blueprint) {
        Warn("Bp supplied for stage can not be found: " + _ourBpName);
        return false;
    }
    if (!blueprint->TryGetFloat(BPPARAM_STAGE_LENGTH, _stageLength)) {
        Warn("Bp supplied missing stage length. BP name:" + _ourBpName);
        // Must be settled before InitTrack, which divides the length among the waves.
        _stageLength = DEFAULT_STAGE_LENGTH;
    }
    for (const auto kind : {ControllerWave::PICKUPS, ControllerWave::OBSTACLES, ControllerWave::ENEMIES}) {
        InitTrack(*blueprint, kind);
    }
    return true;
}

void ControllerStage::InitTrack(const DataBlueprint& blueprint, ControllerWave::Kind kind) {
    const TrackKeys& keys = TRACK_KEYS[kind];
    WaveData& track = _waves[kind];
    if (!blueprint.TryGetInt(keys.count, track._numberToStart)) track._numberToStart = 1;
    if (!blueprint.TryGetBool(keys.random, track._randomise)) track._randomise = true;
    // A stage of 1000 with 4 waves gives each 250. A count of 0 gives an infinite length, so the
    // first wave is never followed by another.
    track._length = track._numberToStart != 0 ? _stageLength / track._numberToStart : Infinity;

    std::vector<std::string> names;
    // Stays true even if none of the named waves can be created below; Update tells such a track
    // from one that names no waves, which it skips.
    track._hasPool = blueprint.TryGetBlueprintNameArray(keys.pool, names) && !names.empty();
    if (!track._hasPool) {
        return Warn(
            fmt::format("Bp supplied missing {} list, or list is empty. BP name:{}", keys.poolNoun, _ourBpName));
    }
    for (const std::string& name : names) {
        if (auto wave = ControllerWave::CreateWaveController(name, kind)) track._waves.push_back(std::move(wave));
    }
    if (track._randomise) ShuffleWaves(track._waves);
    if (kind != ControllerWave::ENEMIES) return;
    // Inserted after the shuffle so that this wave opens the stage. It counts towards the number
    // to start like the others, and a later shuffle may move it.
    if (const std::string opening = ControllerArea::TakeBotsOpeningWave(); !opening.empty()) {
        if (auto wave = ControllerWave::CreateWaveController(opening, kind)) {
            track._waves.insert(track._waves.begin(), std::move(wave));
        }
    }
}

void ControllerStage::ShuffleWaves(Waves& waves) {
    // Swaps each place, from the last down, with a random one at or before it: for three waves,
    // place 2 with one of 0 to 2, then place 1 with one of 0 to 1. The cast comes before the
    // subtraction so that an empty list gives -1 and skips the loop, where an unsigned size would
    // wrap round.
    for (int n = static_cast<int>(waves.size()) - 1; n > 0; --n) std::swap(waves[Random::Range(0, n + 1)], waves[n]);
}

// Sets the counts back so that a stage can be used again; the waves keep the order they were left
// in.
void ControllerStage::StartUse() {
    _hasStarted = true;
    for (WaveData& track : _waves) {
        track._currentWaveIndex = track._currentWaveTotal = 0;
        if (!track._waves.empty()) track._waves.front()->StartUse();
    }
}

// The enemy track's end is reported by one call only: FinishUse clears _hasStarted, after which
// calls return true again, so the caller must act on the false at once.
bool ControllerStage::Update() {
    if (!_hasStarted) return true;
    const bool hasEnemies = !_waves[ControllerWave::ENEMIES]._waves.empty();
    // Without enemy waves the obstacle track's result is the one returned.
    const auto deciding = hasEnemies ? ControllerWave::ENEMIES : ControllerWave::OBSTACLES;

    bool goesOn = true;
    for (const auto kind : {ControllerWave::ENEMIES, ControllerWave::OBSTACLES, ControllerWave::PICKUPS}) {
        WaveData& track = _waves[kind];
        if (!track._hasPool) continue;
        if (!track._waves.empty()) {
            ControllerWave& wave = *track._waves[track._currentWaveIndex];
            wave.Update();
            // A wave short of its length keeps its track as it is. A track whose waves could not
            // be created skips this test and gets false from ContinueToNextWave.
            if (wave._pDistTravelled() < track._length) continue;
        }
        const bool continued = ContinueToNextWave(kind);
        // Results from the other tracks are dropped, so a pickup track that cannot go on does not
        // end the stage.
        if (kind == deciding) goesOn = continued;
    }
    return goesOn;
}

bool ControllerStage::ContinueToNextWave(ControllerWave::Kind kind) {
    WaveData& track = _waves[kind];
    if (track._waves.empty()) return false;
    // Must come before the index moves or the list is shuffled, or a different wave would be
    // finished.
    track._waves[track._currentWaveIndex]->FinishUse();
    ++track._currentWaveTotal;
    // Only enemy waves are counted towards an end. With two waves and a number of 4, the indices
    // run 0, 1, 0, 1, and the stage finishes as the fourth wave ends.
    if (kind == ControllerWave::ENEMIES && track._currentWaveTotal >= track._numberToStart) {
        FinishUse();
        return false;
    }
    if (++track._currentWaveIndex >= std::ssize(track._waves)) {
        track._currentWaveIndex = 0;
        // A new round gets a new order, so the wave that has just ended may come up again at once.
        if (track._randomise) ShuffleWaves(track._waves);
    }
    track._waves[track._currentWaveIndex]->StartUse();
    return true;
}
