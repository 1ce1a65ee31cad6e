/*
 * Runs the registration of each folder on one registry, then makes the connections that cross
 * folders. Both the game's engine and the engine of the start-up check are set up through it, so a
 * class or hook added here reaches both.
 */
#include "app/RegisterGame.h"

#include "actors/RegisterActors.h"
#include "ai/RegisterAi.h"
#include "app/ConnectAppServices.h"
#include "app/ConnectUi.h"
#include "app/DataCheck.h"
#include "core/RegisterCore.h"
#include "debug/RegisterDebug.h"
#include "engine/reflection/Registry.h"
#include "flow/FlowHooks.h"
#include "flow/RegisterFlow.h"
#include "presentation/RegisterPresentation.h"
#include "progression/RegisterProgression.h"
#include "ride/RegisterRide.h"
#include "savedata/RegisterSaveData.h"
#include "screens/RegisterScreens.h"
#include "screens/launch/LoadingScreens.h"
#include "services/RegisterServices.h"
#include "ui/RegisterUi.h"

void RegisterGame(engine::Registry& registry) {
    RegisterCore(registry);
    RegisterSaveData(registry);
    RegisterFlow(registry);
    RegisterServices(registry);
    RegisterUi(registry);
    RegisterPresentation(registry);
    RegisterDebug(registry);
    RegisterActors(registry);
    RegisterAi(registry);
    RegisterRide(registry);
    RegisterProgression(registry);
    RegisterScreens(registry);

    ConnectAppServices(registry);
    // The assignment waits for the hook, so _time is read when the hook runs and not during
    // registration.
    registry.AddHook(engine::LoadHook::CodeLoaded,
                     [] { FlowHooks::Get().loadingToGameShownTime = Screen_LoadingToGame::_time; });
    ConnectUi(registry);
    ConnectDataChecks(registry);
}
