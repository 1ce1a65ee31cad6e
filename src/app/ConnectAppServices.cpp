/*
 * Links the app's services to the flow, the timers and the save data by registering two load
 * hooks. The first fills in the flow's hooks and the source of the save backend's user id; the
 * second subscribes the timers and the save data to openings and closings before the first scene.
 */
#include "app/ConnectAppServices.h"

#include "engine/reflection/Registry.h"
#include "flow/FlowHooks.h"
#include "flow/SafeTimer.h"
#include "presentation/fidelity/FidelityFacade.h"
#include "savedata/backends/SaveDataBackend_RemoteSaveSerializedBase.h"
#include "services/app/AppOpenCloseEvents.h"
#include "services/app/AppVersionFacade.h"
#include "services/downloads/GlobalDownloadQueue.h"
#include "services/identity/UserTrackingFacade.h"

using namespace engine;
using namespace TavrinEngine;

namespace {

void TellTimersOfOpening() {
    const bool wasPopup = AppOpenCloseEvents::_pClosedForPopup();
    // The time away is passed on only after a closing for a popup; otherwise the timers get
    // nullopt.
    SafeTimer::OnAppOpen(wasPopup ? std::optional(AppOpenCloseEvents::_pAppClosedTimeSpan()) : std::nullopt);
}

bool IsLowFidelity() { return FidelityFacade::_pExists() && FidelityFacade::_pInstance()->_pIsLowFidelity(); }

// A coroutine may outlive the statement that calls it, so url is taken by value, and sceneText
// must stay valid until the routine ends.
Routine FetchBundle(std::string url, std::optional<std::string>* sceneText) {
    const auto request = std::make_shared<DownloadRequest_LocalOnly>();
    const auto hasEnded = std::make_shared<bool>(false);
    request->requestUrl(url);
    request->SetAssetType(EDownloadAssetType::ASSET_BUNDLE);
    // Set before the download starts, so that an immediate result is not missed. The callback
    // shares ownership of the flag, which therefore outlasts the routine if need be.
    request->_pOnResult([hasEnded] { *hasEnded = true; });
    GlobalDownloadQueue::_pInstance()->Download(request);
    co_await Until([&hasEnded] { return *hasEnded; });
    // On any other status sceneText is left as it was.
    if (request->_pCurrentStatus() == DownloadStatus::SUCCEEDED) *sceneText = request->_pAssetBundle();
}

}  // namespace

void ConnectAppServices(Registry& registry) {
    registry.AddHook(LoadHook::CodeLoaded, [] {
        FlowHooks::Get().appVersion = AppVersionFacade::_pAppVersionString;
        FlowHooks::Get().isLowFidelity = IsLowFidelity;
        FlowHooks::Get().fetchBundle = FetchBundle;
        SaveData::SaveDataBackend_RemoteSaveSerializedBase::SetDefaultUserIdSource(
            [] { return UserTrackingFacade::_pUserID(); });
    });
    registry.AddHook(LoadHook::BeforeFirstScene, [] {
        AppOpenCloseEvents::_pOnAppOpen().Add(&TellTimersOfOpening);
        AppOpenCloseEvents::_pOnAppClose().Add(&SafeTimer::OnAppClose);
        AppOpenCloseEvents::_pOnAppClose().Add(&SaveData::SaveDataFacade::OnAppClose);
    });
}
