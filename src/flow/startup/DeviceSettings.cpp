/*
 * Applies the configured frame rate as a start-up step that finishes within its own call, and the
 * configured sleep timeout as soon as its component wakes.
 */
#include "flow/startup/DeviceSettings.h"

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/reflection/Type.h"
#include "flow/FlowHooks.h"

using namespace engine;

void SetTargetFrameRate::Describe(Type<SetTargetFrameRate>& type) {
    type.Base<InitialisationObject>()
        .Field("_targetFps", &SetTargetFrameRate::_targetFps)
        .Field("_disableForLoFi", &SetTargetFrameRate::_disableForLoFi);
}

void SetTargetFrameRate::startInitialising() {
    _currentState = InitialisationState::INITIALISING;
    const auto& isLowFidelity = FlowHooks::Get().isLowFidelity;
    // The rate is left alone only if _disableForLoFi is set and the hook exists and returns true;
    // without a hook the rate is applied.
    if (!(_disableForLoFi && isLowFidelity && isLowFidelity())) Application::SetTargetFrameRate(_targetFps);
    _currentState = InitialisationState::FINISHED;
}

void SetScreenSleepTimeout::Describe(Type<SetScreenSleepTimeout>& type) {
    type.Field("_sleepTimeout", &SetScreenSleepTimeout::_sleepTimeout);
}

void SetScreenSleepTimeout::OnWake() { Screen::SetSleepTimeout(static_cast<int>(_sleepTimeout)); }
