#include "app/ConnectAppServices.h"

#include "engine/reflection/Registry.h"
#include "flow/FlowHooks.h"
#include "flow/SafeTimer.h"
#include "services/app/AppOpenCloseEvents.h"
#include "services/app/AppVersionFacade.h"

using namespace engine;
using namespace TavrinEngine;

namespace {

void TellTimersOfOpening() {
    const bool wasPopup = AppOpenCloseEvents::_pClosedForPopup();
    SafeTimer::OnAppOpen(wasPopup ? std::optional(AppOpenCloseEvents::_pAppClosedTimeSpan()) : std::nullopt);
}

}  // namespace

void ConnectAppServices(Registry& registry) {
    registry.AddHook(LoadHook::CodeLoaded, [] { FlowHooks::Get().appVersion = AppVersionFacade::_pAppVersionString; });
    registry.AddHook(LoadHook::BeforeFirstScene, [] {
        AppOpenCloseEvents::_pOnAppOpen().Add(&TellTimersOfOpening);
        AppOpenCloseEvents::_pOnAppClose().Add(&SafeTimer::OnAppClose);
        AppOpenCloseEvents::_pOnAppClose().Add(&SaveData::SaveDataFacade::OnAppClose);
    });
}
