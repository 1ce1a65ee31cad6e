/// The top of the encounter director: runs its stages in order, and then hands over to the next area.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/blueprints/DataBlueprintBehaviour.h"

class ControllerDebugInfo;
class ControllerStage;

class ControllerArea : public DataBlueprints::DataBlueprintBehaviour {
public:
    static void Describe(engine::Type<ControllerArea>& type);

    ControllerArea();
    ~ControllerArea() override;

    /// Makes a new area current without stopping the old one. An empty name stops the current area instead.
    static void CreateAreaController(const std::string& areaBpName);
    /// What the stages that the areas' blueprints name would leave empty of the road (see
    /// ControllerStage::FindProblems).
    static std::vector<std::string> FindStageProblems();
    /// Begins a ride's encounters: in the scene's starting area, unless the bots have chosen another.
    static void CreateStartingArea(const std::string& sceneAreaBpName);

    // For the playtest bots alone (`--area`, `--wave`), so that an addition can be watched in play at once; nothing
    // in the game sets them.
    /// Has every ride of this run begin in that area, and its first stage open with that enemy wave. Empty names
    /// leave the scene's choice.
    static void BotsOpenRidesWith(const std::string& areaBpName, const std::string& enemyWaveBpName);
    /// The enemy wave that the bots asked for, given once a ride; empty after that.
    static std::string TakeBotsOpeningWave();

    void StopeUse();
    void _pPause(bool paused) { _paused = paused; }

private:
    void OnFrame() override;
    void StartUse();
    void ContinueToNextStage();
    void FinishUse();
    /// The log tells where a ride is: its area and stage.
    void TellStageStart() const;

    std::vector<std::string> _stageNames;
    std::vector<std::string> _nextAreas;

    std::vector<std::unique_ptr<ControllerStage>> _stages;
    int _currentStageIndex = 0;
    bool _started = false;
    bool _finished = false;
    bool _paused = false;
    std::string _nextAreaBpName;
    engine::Ref<ControllerDebugInfo> _debugInfo;
};
