/*
 * Adds the three application service types to the engine's registry in one call, made with the
 * caller's registry.
 */
#include "services/app/RegisterAppServices.h"

#include "engine/reflection/Registry.h"
#include "services/app/AppOpenCloseEvents.h"
#include "services/app/AppSessionEvents.h"
#include "services/app/InternetTime.h"

using namespace TavrinEngine;

void RegisterAppServices(engine::Registry& registry) {
    registry.Add<AppOpenCloseEvents, AppSessionEvents, InternetTime>();
}
