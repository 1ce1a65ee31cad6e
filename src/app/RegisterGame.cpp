#include "app/RegisterGame.h"

#include "actors/RegisterActors.h"
#include "ai/RegisterAi.h"
#include "app/ConnectAppServices.h"
#include "core/RegisterCore.h"
#include "debug/RegisterDebug.h"
#include "flow/RegisterFlow.h"
#include "presentation/RegisterPresentation.h"
#include "progression/RegisterProgression.h"
#include "ride/RegisterRide.h"
#include "savedata/RegisterSaveData.h"
#include "screens/RegisterScreens.h"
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
}
