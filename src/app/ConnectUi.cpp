#include "app/ConnectUi.h"

#include "core/extensions/UiExtensions.h"
#include "engine/reflection/Registry.h"
#include "flow/FlowFacade.h"
#include "flow/FlowHooks.h"
#include "flow/scenes/FlowSceneLoader.h"
#include "ui/input/BackButtonHandler.h"
#include "ui/screens/ScreenFacade.h"

namespace {

void Connect() {
    FlowHooks::Get().listenToBackButton = [](FlowFacade* facade) {
        BackButtonHandler::_pOnDeviceBackButtonPressed().Add(facade, &FlowFacade::OnDeviceBackButtonPressed);
    };
    // The screen manager knows its screens by their class's name.
    FlowHooks::Get().isScreen = [](const std::string& name) {
        const engine::TypeInfo* type = engine::FindClass(name);
        return type && type->DerivesFrom(engine::TypeOf<ScreenBase>());
    };
    ScreenFacade::_pOnActiveScreensChanged().Add([] {
        const auto loader = FlowSceneLoader::_pInstance();
        const auto screens = Facades<ScreenFacade>::Instance();
        if (loader && screens)
            loader->OnScreenChanged(screens->FindActiveScreenOfType<FlowSceneLoader::ILoadingScreen>());
    });
    Extensions::SetMainUICameraSource([] {
        const auto facade = Facades<ScreenFacade>::Instance();
        return facade ? facade->_pMainUICamera() : nullptr;
    });
}

}  // namespace

void ConnectUi(engine::Registry& registry) { registry.AddHook(engine::LoadHook::CodeLoaded, Connect); }
