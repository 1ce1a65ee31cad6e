/// What all spawners share: after a random delay, an attempt that has a set chance of placing an actor on the road.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "actors/framework/ActorFwd.h"
#include "core/pools/PooledObjects.h"
#include "engine/scene/SceneObject.h"

namespace DataBlueprints {
class DataBlueprint;
}
class RoadPoint;

/// Spawners are dropped with their area, so their spawnees hold them by Ref.
class ControllerSpawnerBase : public engine::Object {
public:
    /// Indices into a road point's spawn markers.
    ENGINE_NESTED_ENUM(eNodesObstacle, LEFT_OUTSIDE, LEFT_INSIDE, RIGHT_INSIDE, RIGHT_OUTSIDE, NUM_NODES);

    /// Tells the blueprint check which properties every spawner reads by name.
    static void DeclareReadProperties();

    /// True while it is busy.
    virtual bool Update() = 0;
    virtual void Reset();

protected:
    using Blueprint = DataBlueprints::DataBlueprint;

    /// The prefix begins each of its warnings.
    ControllerSpawnerBase(const char* logPrefix, std::string bpName)
        : _logPrefix(logPrefix), _spawnerBpName(std::move(bpName)) {}

    virtual void SpawnEntityFromList() = 0;
    void AttemptSpawn();
    void SetSpawnCountDownTimer();
    /// The Update of a spawner that makes one attempt for each start of its wave.
    bool UpdateSingleAttempt();

    /// Reads the nodes and the list of types under that key. Null, with a warning, when either is missing.
    const Blueprint* ReadLists(const char* typesKey, std::string_view typesNoun);
    void ReadChanceAndDelays(const Blueprint& blueprint);
    /// A missing value is warned of, by that description, and left as it is.
    void ReadOptional(const Blueprint& blueprint, const char* key, int& value, std::string_view what) const;
    void ReadOptional(const Blueprint& blueprint, const char* key, float& value, std::string_view what) const;
    void ReadOptional(const Blueprint& blueprint, const char* key, bool& value, std::string_view what) const;

    // The steps of a spawn. Each warns when it fails.
    const std::string& ChooseType() const;
    int ChooseNode() const;
    engine::Ref<RoadPoint> FindPointAhead(float distance, bool withSpawners) const;
    engine::Ref<engine::SceneObject> FindMarkerAhead(float distance, const std::string& type) const;
    const Blueprint* FindBlueprint(const std::string& type) const;
    engine::Ref<ActorLogicBase> CreateActor(const Blueprint& blueprint, engine::Vector3 position) const;
    void Warn(const std::string& text) const;

    bool _hasStarted = false;
    int _numSpawnAttemptsDone = 0;
    float _countDownToSpawn = -1;  // seconds; negative when no attempt is pending

private:
    void WarnOfMissing(std::string_view what) const;

    const char* _logPrefix;
    std::string _spawnerBpName;
    std::vector<int> _nodes;
    std::vector<std::string> _types;
    float _spawnChance = 1;
    float _delayMin = 0;
    float _delayMax = 1;
};
