/*
 * Registers the flow folder's classes by type with the engine, and adds two hooks that run when
 * the code is loaded.
 */
#include "flow/RegisterFlow.h"

#include "engine/reflection/Registry.h"
#include "flow/FlowController.h"
#include "flow/FlowFacade.h"
#include "flow/SafeTimer.h"
#include "flow/scenes/FlowSceneLoader.h"
#include "flow/scenes/SceneLoader.h"
#include "flow/startup/BootParams.h"
#include "flow/startup/DeviceSettings.h"
#include "flow/startup/FirstLaunchChecker.h"
#include "flow/startup/LoadingDelayers.h"
#include "flow/utility/FrameMessages.h"
#include "flow/utility/SceneObjectReference.h"

using namespace TavrinEngine;

void RegisterFlow(engine::Registry& registry) {
    registry.Add<FlowFacade, FlowController, FlowSceneLoader, SceneLoader>();
    registry.Add<LoadingScreenDelayer, LoadingToGameDelayer, SetTargetFrameRate, SetScreenSleepTimeout, WebGLBootParams,
                 RunFromMain, FirstLaunchCheckerSettings>();
    registry.Add<StaticFrameMessages::FrameMessagesImpl, UpdateForwarder, SceneObjectReference>();
    registry.Add<SafeTimer::Updater>();
    // Both hooks share one load stage, so neither should count on the other having run.
    // SafeTimer::StaticInit attaches a SafeTimer::Updater to a new scene object, and that class is
    // registered just above.
    registry.AddHook(engine::LoadHook::CodeLoaded, StaticFrameMessages::Init);
    registry.AddHook(engine::LoadHook::CodeLoaded, SafeTimer::StaticInit);
}
