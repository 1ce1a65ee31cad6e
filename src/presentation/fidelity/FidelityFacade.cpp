/*
 * Rates the device in the start-up step and, if it counts as weak, changes to the named quality
 * level. The work is done within one call, so the state is already FINISHED when
 * OnStartInitialising returns. Cameras are adjusted only when passed to ApplyCameraSettings.
 */
#include "presentation/fidelity/FidelityFacade.h"

#include "engine/base/Log.h"
#include "engine/reflection/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"

using namespace engine;

void FidelityFacade::Describe(Type<FidelityFacade>& type) {
    type.Base<TavrinMonoSingleton<FidelityFacade>>()
        .Field("_lowFidelityThreshold", &FidelityFacade::_lowFidelityThreshold)
        .Field("_lowFidelityQuality", &FidelityFacade::_lowFidelityQuality)
        .Field("_isApplyFullLoFiQualitySettings", &FidelityFacade::_isApplyFullLoFiQualitySettings)
        .Field("_lowFidelityCameraFarClip", &FidelityFacade::_lowFidelityCameraFarClip)
        .Field("_isForceLowFidelity", &FidelityFacade::_isForceLowFidelity)
        .State("_deviceScore", &FidelityFacade::_deviceScore);
}

void FidelityFacade::ApplyCameraSettings(Ref<Camera> camera) const {
    // Before the rating the default score of -1 counts as low, so a camera passed early may be
    // shortened; nothing here restores it.
    if (camera && _pIsLowFidelity() && _lowFidelityCameraFarClip > 0) camera->SetFarClip(_lowFidelityCameraFarClip);
}

void FidelityFacade::OnStartInitialising() {
    _initState = InitialisationState::INITIALISING;
    DoInit();
    _initState = InitialisationState::FINISHED;
}

void FidelityFacade::DoInit() {
    _deviceAnalyser.CalculateScores();
    // With 4 processors and 3000 and 512 of memory the scores are 500, 1000 and 500; their mean,
    // about 667, is under the default threshold of 750.
    _deviceScore = ToInt(_deviceAnalyser._pOverallScore());
    if (!_pIsLowFidelity() || _lowFidelityQuality.empty()) return;

    const std::vector<std::string> names = Quality::Names();
    // If the name is absent, find returns the end and level equals the number of names.
    const int level = static_cast<int>(std::ranges::find(names, _lowFidelityQuality) - names.begin());
    if (level == std::ssize(names))
        return Log::Error(LOG_TAG + ("Failed to find quality settings: " + _lowFidelityQuality));
    if (level == Quality::Level()) return;
    if (_isApplyFullLoFiQualitySettings) {
        Log::Warning(LOG_TAG + ("Changing quality to '" + _lowFidelityQuality + "', including expensive changes"));
    }
    Quality::SetLevel(level, _isApplyFullLoFiQualitySettings);
}
