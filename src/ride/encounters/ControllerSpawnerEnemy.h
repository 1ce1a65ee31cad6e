/// Sends enemy bikes in from ahead of the player or from behind, up to a number in all and a number at once.
#pragma once

#include <memory>

#include "ride/encounters/ControllerSpawnerBase.h"

class ActorLogicBike;
class SquadBikers;

class ControllerSpawnerEnemy : public ControllerSpawnerBase {
public:
    ENGINE_NESTED_ENUM(eNodes, FRONT_RIGHT, FRONT_MIDDLE, FRONT_LEFT, BACK_RIGHT, BACK_MIDDLE, BACK_LEFT);

    /// Null when its blueprint cannot be used.
    static std::unique_ptr<ControllerSpawnerEnemy> CreateSpawnControllerEnemy(const std::string& bpName);
    /// Tells the blueprint check which properties it reads by name.
    static void DeclareReadProperties();
    /// From -1 at the road's left edge to 1 at its right.
    static float NodeOffsetFromCentreNormalised(int node);

    bool Update() override;
    /// To be called once for each spawnee: when it dies, or when it is returned to its pool alive.
    void OnSpawneeDeath(int actorId);

    void _pSquad(engine::Ref<SquadBikers> squad) { _squadForSpawnees = squad; }
    /// The wave that the log names as sending its riders.
    void _pWaveName(std::string name) { _waveName = std::move(name); }
    int _pNumSpawneesActive() const { return static_cast<int>(_activeSpawnees.size()); }
    bool _pIsComplete() const { return HasMadeAllAttempts() && _activeSpawnees.empty(); }
    bool _pInfiniteSpawnees() const { return _numToSpawnMax <= 0; }
    bool _pInfiniteSpawneesAtOnce() const { return _numAtOnceMax <= 0; }

private:
    explicit ControllerSpawnerEnemy(std::string bpName);

    bool HasMadeAllAttempts() const { return !_pInfiniteSpawnees() && _numSpawnAttemptsDone >= _numToSpawnMax; }
    void SpawnEntityFromList() override;
    std::optional<engine::Vector3> FindNextNodePosition() const;
    void Enlist(engine::Ref<ActorLogicBike> bike);

    int _spawnerId;
    int _numToSpawnMax = -1;
    int _numAtOnceMax = -1;
    bool _immediateSpawn = false;
    std::vector<int> _activeSpawnees;  // actor ids
    engine::Ref<SquadBikers> _squadForSpawnees;
    std::string _waveName;
};
