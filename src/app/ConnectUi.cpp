/*
 * Gives the flow its links to the UI once the code is loaded: the back button, a check of screen
 * names, the loading screen and the main camera. The links are callbacks that look up the facades
 * when they run, so these need not exist yet when Connect does.
 */
#include "app/ConnectUi.h"

#include "core/extensions/UiExtensions.h"
#include "engine/assets/Resources.h"
#include "engine/reflection/Registry.h"
#include "flow/FlowFacade.h"
#include "flow/FlowHooks.h"
#include "flow/scenes/FlowSceneLoader.h"
#include "ui/input/BackButtonHandler.h"
#include "ui/screens/ScreenFacade.h"
#include "ui/screens/ScreenLoader.h"

namespace {

/// The screen manager knows its screens by their class's name, and has those that a screen loader makes.
std::string ScreenProblem(const std::string& name) {
    const engine::TypeInfo* type = engine::FindClass(name);
    // The result is a clause that explains the problem; an empty string means none was found.
    if (!type || !type->DerivesFrom(engine::TypeOf<ScreenBase>())) return "which is no screen";
    bool isLoaders = false;
    for (const auto& loaded : engine::Resources::Loaded()) {
        const auto root = loaded.As<engine::SceneObject>();
        if (!root) continue;
        // Inactive objects count too, since a loader that is switched off still lists its screens.
        for (const auto loader : root->GetComponentsInChildren<ScreenLoader>(engine::Inactive::Include)) {
            isLoaders = true;
            for (const ScreenLoaderInfo& screen : loader->_pScreensToLoad()) {
                if (screen.screenBase && screen.screenBase->ClassName() == name) return {};
            }
        }
    }
    // With no loader among the loaded resources there is no list to check against, so the name is
    // accepted.
    if (!isLoaders) return {};
    // Doubled braces print as single ones: for a class Shop the hint reads {"screenBase":
    // "screens/Shop"}.
    return fmt::format(R"(which no screen loader makes: add {{"screenBase": "screens/{}"}} to screensToLoad in )"
                       "boot/Screens.json",
                       name);
}

void Connect() {
    FlowHooks::Get().listenToBackButton = [](FlowFacade* facade) {
        BackButtonHandler::_pOnDeviceBackButtonPressed().Add(facade, &FlowFacade::OnDeviceBackButtonPressed);
    };
    FlowHooks::Get().screenProblem = ScreenProblem;
    ScreenFacade::_pOnActiveScreensChanged().Add([] {
        const auto loader = FlowSceneLoader::_pInstance();
        const auto screens = Facades<ScreenFacade>::Instance();
        // Either may be absent when the screens change, and that change is then not passed on.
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
