/// A set of spawners of one kind. All enemy waves of a scene fill one squad.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ride/encounters/ControllerSpawnerBase.h"

class SquadBikers;

class ControllerWave {
public:
    enum Kind { ENEMIES, OBSTACLES, PICKUPS };

    /// Null when its blueprint is missing or gives no spawner.
    static std::unique_ptr<ControllerWave> CreateWaveController(const std::string& bpName, Kind kind);
    /// Tells the blueprint check which properties it reads by name.
    static void DeclareReadProperties();
    /// What a ride would only warn of as it met the wave: no spawner, which leaves its stretch of road empty. Each
    /// starts with the place in the data.
    static std::vector<std::string> FindProblems(const DataBlueprints::DataBlueprint& wave);
    /// None until the first enemy wave has started.
    static engine::Ref<SquadBikers> _squad();

    /// Logs the start with the wave's name and the distance ridden, to follow the director in play; FinishUse logs
    /// the end in the same way. Only a track that moves on to its next wave finishes the last one, so a wave that its
    /// stage, its area or the ride's end cuts short logs no end.
    void StartUse();
    /// True while any spawner is busy.
    bool Update();
    void FinishUse();

    const std::string& _pWaveName() const { return _nameWave; }
    float _pDistTravelled() const { return _distanceTraveled; }

private:
    bool InitData();
    void CreateSquad() const;

    std::string _nameWave;
    Kind _areaType = ENEMIES;
    bool _hasStarted = false;
    float _distanceStarted = 0;
    float _distanceTraveled = 0;
    std::string _tacticToUse;
    std::vector<std::unique_ptr<ControllerSpawnerBase>> _spawners;
};
