// The parts of the debug menu's manager that need more than the engine and the core.
#include "debug/pages/TavrinDebugMenuManager.h"
#include "engine/scene/Scenes.h"
#include "ui/input/UGUIInputBlocker.h"

using namespace engine;

namespace {

TavrinDebugMenuManager::Page SceneLoaderPage() {
    const auto page = std::make_shared<TavrinDebugMenu>("SCENE LOADER");
    for (const std::string& scene : Scenes::BuiltIn()) {
        page->AddButton(std::filesystem::path(scene).stem().string(), [scene] { Scenes::LoadAsync(scene); });
    }
    return page;
}

}  // namespace

void TavrinDebugMenuManager::CreateBuiltInMenus() {
    _mainMenu = std::make_shared<TavrinDebugMenu>("MAIN DEBUG MENU");
    _coreMenu = std::make_shared<TavrinDebugMenu>("CORE TECH");
    RegisterRootDebugMenu(_coreMenu);
    RegisterCoreDebugMenu(SceneLoaderPage());
}

void TavrinDebugMenuManager::OnShow() {
    _mainMenu->RemoveAllButtons();
    _coreMenu->RemoveAllButtons();
    for (const Page& page : RootMenus()) _mainMenu->AddPageButton(page);
    for (const Page& page : CoreMenus()) _coreMenu->AddPageButton(page);
    NavigateTo(_mainMenu);
    RequestInputBlocked(true);
}

void TavrinDebugMenuManager::RequestInputBlocked(bool wantBlocked) {
    UGUIInputBlocker::RequestInputBlocked(wantBlocked, this, 0);
}
