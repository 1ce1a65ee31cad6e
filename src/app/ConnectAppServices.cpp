#include "app/ConnectAppServices.h"

#include "engine/reflection/Registry.h"
#include "flow/FlowHooks.h"
#include "flow/SafeTimer.h"
#include "presentation/fidelity/FidelityFacade.h"
#include "services/app/AppOpenCloseEvents.h"
#include "services/app/AppVersionFacade.h"

using namespace engine;
using namespace TavrinEngine;

namespace {

void TellTimersOfOpening() {
    const bool wasPopup = AppOpenCloseEvents::_pClosedForPopup();
    SafeTimer::OnAppOpen(wasPopup ? std::optional(AppOpenCloseEvents::_pAppClosedTimeSpan()) : std::nullopt);
}

bool IsLowFidelity() { return FidelityFacade::_pExists() && FidelityFacade::_pInstance()->_pIsLowFidelity(); }

}  // namespace

void ConnectAppServices(Registry& registry) {
    registry.AddHook(LoadHook::CodeLoaded, [] {
        FlowHooks::Get().appVersion = AppVersionFacade::_pAppVersionString;
        FlowHooks::Get().isLowFidelity = IsLowFidelity;
    });
    registry.AddHook(LoadHook::BeforeFirstScene, [] {
        AppOpenCloseEvents::_pOnAppOpen().Add(&TellTimersOfOpening);
        AppOpenCloseEvents::_pOnAppClose().Add(&SafeTimer::OnAppClose);
        AppOpenCloseEvents::_pOnAppClose().Add(&SaveData::SaveDataFacade::OnAppClose);
    });
}
