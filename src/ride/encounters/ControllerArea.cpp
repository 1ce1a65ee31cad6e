/*
 * Runs an area of the ride as a chain of stages, one at a time, and creates its successor when the
 * last is done. A new area idles until its blueprint has loaded, builds its stages on the next
 * frame it runs, and then updates the current one until that reports its end. The statics hold the
 * shared parent object and the bots' choices, which outlive a single area. CreateStartingArea
 * begins the chain, and an empty area name ends it.
 */
#include "ride/encounters/ControllerArea.h"

#include <set>

#include "core/blueprints/BlueprintManager.h"
#include "core/collections/CollectionExtensions.h"
#include "debug/drawing/ControllerDebugInfo.h"
#include "engine/base/Global.h"
#include "engine/reflection/Type.h"
#include "ride/GameController.h"
#include "ride/encounters/ControllerStage.h"

using namespace engine;

namespace {

constexpr const char* DEBUG_LOG_PREFIX = "ControllerArea - ";
constexpr const char* NAME_AREA_PARENT = "xxxControllers_AREA";
constexpr const char* NAME_AREA_CHILD_PREFIX = "Area_";

struct AreaStatics {
    Ref<SceneObject> _parentTrans;
    // What the bots chose.
    std::string _botsArea;
    std::string _botsWave;
    std::string _botsWaveToOpen;  // until the first stage of this ride takes it
};

float DistanceRidden() {
    const auto game = GameController::_pInstance();
    return game ? game->Distance : 0;
}

Ref<SceneObject> AreaParent() {
    // Held by reference, so that a newly made parent is stored for the next call.
    Ref<SceneObject>& parent = Global<AreaStatics>()._parentTrans;
    if (!parent) {
        parent = SceneObject::Create(NAME_AREA_PARENT);
        parent->AddComponent<ControllerDebugInfo>();
    }
    return parent;
}

}  // namespace

void ControllerArea::Describe(Type<ControllerArea>& type) {
    type.Base<DataBlueprintBehaviour>()
        .Field("_stageNames", &ControllerArea::_stageNames)
        .Naming("blueprint")
        .Field("_nextAreas", &ControllerArea::_nextAreas)
        .Naming("blueprint");
}

// The header only declares ControllerStage, so the constructor and destructor are defined here,
// where the unique_ptrs can see the full type.
ControllerArea::ControllerArea() = default;

std::vector<std::string> ControllerArea::FindStageProblems() {
    // A set, so that a stage shared by several areas is examined and reported once.
    std::set<std::string> stages;
    for (const DataBlueprints::DataBlueprint& area : DataBlueprints::BlueprintManager::_pBlueprintsReadOnly()) {
        std::vector<std::string> names;
        if (area.TryGetStringArray("_stageNames", names)) stages.insert(names.begin(), names.end());
    }
    std::vector<std::string> problems;
    for (const std::string& name : stages) {
        // One that is not there is told where it is named.
        const DataBlueprints::DataBlueprint* stage = DataBlueprints::BlueprintManager::GetBlueprint(name);
        if (!stage) continue;
        for (std::string& problem : ControllerStage::FindProblems(*stage)) problems.push_back(std::move(problem));
    }
    return problems;
}
ControllerArea::~ControllerArea() = default;

void ControllerArea::CreateAreaController(const std::string& areaBpName) {
    const auto game = GameController::_pInstance();
    if (areaBpName.empty()) {
        if (game && game->_pAreaController()) game->_pAreaController()->StopeUse();
        return;
    }
    const auto parent = AreaParent();
    const auto area = SceneObject::Create(NAME_AREA_CHILD_PREFIX + areaBpName, parent)->AddComponent<ControllerArea>();
    area->_debugInfo = parent->GetComponent<ControllerDebugInfo>();
    area->_pBlueprintName(areaBpName);
    if (game) game->_pAreaController(area);
}

void ControllerArea::CreateStartingArea(const std::string& sceneAreaBpName) {
    AreaStatics& statics = Global<AreaStatics>();
    // The wave is copied for each ride because taking it empties the copy, while the bots' choice
    // stays for the next ride. This comes before the area is made, so that its first stage can
    // find it.
    statics._botsWaveToOpen = statics._botsWave;
    CreateAreaController(statics._botsArea.empty() ? sceneAreaBpName : statics._botsArea);
}

void ControllerArea::BotsOpenRidesWith(const std::string& areaBpName, const std::string& enemyWaveBpName) {
    Global<AreaStatics>()._botsArea = areaBpName;
    Global<AreaStatics>()._botsWave = enemyWaveBpName;
}

std::string ControllerArea::TakeBotsOpeningWave() { return std::exchange(Global<AreaStatics>()._botsWaveToOpen, {}); }

void ControllerArea::StopeUse() {
    // OnFrame checks this flag first, so a stopped area does nothing more even if it gets another
    // frame.
    _finished = true;
    _currentStageIndex = 0;
    Destroy(Owner());
}

void ControllerArea::OnFrame() {
    if (_finished || _paused || !_pHasBlueprintBehaviourInitialised()) return;
    if (!_started) return StartUse();
    // An area can be stopped while its stage updates. The index is then back at 0, and without the
    // second check the area would finish its first stage again and move on to the next.
    if (!_stages[_currentStageIndex]->Update() && !_finished) ContinueToNextStage();
}

void ControllerArea::StartUse() {
    _started = true;
    for (const std::string& name : _stageNames) {
        // Names that yield no controller are skipped, so the index counts the stages made, not the
        // names listed.
        if (auto stage = ControllerStage::CreateStageController(name)) _stages.push_back(std::move(stage));
    }
    if (_stages.empty()) {
        Log::Warning(std::string(DEBUG_LOG_PREFIX) + "No stages defined for new Area, finishing " + Owner()->Name());
        // The next area has not been picked at this point, so the name passed on is empty and no
        // new area is made.
        return FinishUse();
    }
    Log::Info(fmt::format("Area {} begins at {:.0f} m", _blueprintName, DistanceRidden()));
    TellStageStart();
    _stages.front()->StartUse();
    // An area without successors names itself, so it repeats as a new object with its stages built
    // afresh.
    _nextAreaBpName = _nextAreas.empty() ? _blueprintName : CollectionExtensions::GetRandom(_nextAreas);
    Log::Info(fmt::format("Area {} will follow {}", _nextAreaBpName, _blueprintName));
}

void ControllerArea::ContinueToNextStage() {
    _stages[_currentStageIndex]->FinishUse();
    // With three stages the index goes from 2 to 3, which equals the size, and the area ends. The
    // old stage is finished above, while the index still points to it.
    if (++_currentStageIndex >= std::ssize(_stages)) return FinishUse();
    TellStageStart();
    _stages[_currentStageIndex]->StartUse();
}

void ControllerArea::TellStageStart() const {
    Log::Info(fmt::format("Stage {} of area {} begins at {:.0f} m", _stages[_currentStageIndex]->_pBpName(),
                          _blueprintName, DistanceRidden()));
}

void ControllerArea::FinishUse() {
    // CreateAreaController does not stop the old area when given a name, so this has to be done
    // here, before the new one becomes current.
    StopeUse();
    CreateAreaController(_nextAreaBpName);
}
