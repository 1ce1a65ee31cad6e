/// What the flow needs of the folders above it. The app fills it in; an empty hook counts as "not there".
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Global.h"
#include "engine/scene/Routine.h"

class FlowFacade;

struct FlowHooks {
    static FlowHooks& Get() { return engine::Global<FlowHooks>(); }

    /// Fetches the scene bundle at a file URL, and leaves its text in `sceneText` on success.
    std::function<engine::Routine(std::string url, std::optional<std::string>* sceneText)> fetchBundle;
    /// Subscribes the facade's OnDeviceBackButtonPressed to the device's back button.
    std::function<void(FlowFacade* facade)> listenToBackButton;
    std::function<bool()> isLowFidelity;
    /// The unscaled time at which the loading-to-game screen was last shown.
    std::function<float()> loadingToGameShownTime;
    std::function<std::string()> appVersion;
    /// Why a flow location may not show a screen of that name ("which is no screen"); empty when it may.
    std::function<std::string(const std::string& name)> screenProblem;
};
