/// A stretch of road with three tracks of waves side by side: enemies, obstacles and pickups.
#pragma once

#include <array>

#include "ride/encounters/ControllerWave.h"

class ControllerStage {
public:
    using Waves = std::vector<std::unique_ptr<ControllerWave>>;

    /// Null when its blueprint is missing.
    static std::unique_ptr<ControllerStage> CreateStageController(const std::string& bpName);
    /// Tells the blueprint check which properties it reads by name.
    static void DeclareReadProperties();
    /// What a ride would only warn of as it met the stage, which would leave its road empty: no length, or a track
    /// with no waves; and the same of its waves. Each starts with the place in the data.
    static std::vector<std::string> FindProblems(const DataBlueprints::DataBlueprint& stage);
    static void ShuffleWaves(Waves& waves);

    void StartUse();
    /// False once the stage is over.
    bool Update();
    /// False when the stage or the track cannot go on.
    bool ContinueToNextWave(ControllerWave::Kind kind);
    void FinishUse() { _hasStarted = false; }
    const std::string& _pBpName() const { return _ourBpName; }

private:
    struct WaveData {
        bool _hasPool = false;  // its blueprint names waves, whether or not they could be made
        Waves _waves;
        int _currentWaveIndex = 0;
        int _currentWaveTotal = 0;  // that have ended
        int _numberToStart = 1;
        bool _randomise = true;
        float _length = 0;  // of each wave, in distance ridden
    };

    bool InitData();
    void InitTrack(const DataBlueprints::DataBlueprint& blueprint, ControllerWave::Kind kind);

    std::string _ourBpName;
    float _stageLength = 0;
    bool _hasStarted = false;
    std::array<WaveData, 3> _waves;  // by kind
};
