// The parts of the debug menu's manager that need more than the engine and the core.
#include "debug/menu/AssetReportPage.h"
#include "debug/menu/InfoPages.h"
#include "debug/menu/TavrinDebugMenu_SceneHierarchy.h"
#include "debug/pages/TavrinDebugMenuManager.h"
#include "debug/profiling/DebugProfilerBase.h"
#include "engine/scene/Scenes.h"
#include "ui/input/UGUIInputBlocker.h"

using namespace engine;
using TavrinEngine::MainProfiler;

namespace {

// Labels show only the file name without its extension, so "levels/Arena.scene" reads "Arena".
// Each button keeps the full path for loading.
TavrinDebugMenuManager::Page SceneLoaderPage() {
    const auto page = std::make_shared<TavrinDebugMenu>("SCENE LOADER");
    for (const std::string& scene : Scenes::BuiltIn()) {
        page->AddButton(std::filesystem::path(scene).stem().string(), [scene] { Scenes::LoadAsync(scene); });
    }
    return page;
}

}  // namespace

// Must run before OnShow, which uses both menus made here. The core menu is registered as a root
// page and so gets its button on the main menu. The null root makes the hierarchy page show the
// whole scene.
void TavrinDebugMenuManager::CreateBuiltInMenus() {
    _mainMenu = std::make_shared<TavrinDebugMenu_MainMenu>("MAIN DEBUG MENU");
    _coreMenu = std::make_shared<TavrinDebugMenu>("CORE TECH");
    RegisterRootDebugMenu(_coreMenu);
    RegisterCoreDebugMenu(std::make_shared<TavrinDebugMenu_SystemInfo>("SYSTEM INFO"));
    RegisterCoreDebugMenu(std::make_shared<TavrinDebugMenu_BuildInfo>("BUILD INFO"));
    RegisterCoreDebugMenu(std::make_shared<TavrinDebugMenu_SceneHierarchy>("SCENE HIERARCHY", nullptr));
    RegisterCoreDebugMenu(SceneLoaderPage());
    RegisterCoreDebugMenu(CreateAssetReportPage());
}

// Rebuilds both menus from the registered pages on each show. Clearing them first prevents double
// buttons, and pages registered since the last show appear.
void TavrinDebugMenuManager::OnShow() {
    _mainMenu->RemoveAllButtons();
    _coreMenu->RemoveAllButtons();
    // Added again here because the clearing above removed it too. The label reads the profiler's
    // state whenever it is asked for.
    _coreMenu->AddButton([] { return MainProfiler::_pInstance()->_pIsEnabled() ? "PROFILER [X]" : "PROFILER [ ]"; },
                         [] { MainProfiler::_pInstance()->_pIsEnabled(!MainProfiler::_pInstance()->_pIsEnabled()); });
    for (const Page& page : RootMenus()) _mainMenu->AddPageButton(page);
    for (const Page& page : CoreMenus()) _coreMenu->AddPageButton(page);
    NavigateTo(_mainMenu);
    RequestInputBlocked(true);
}

// A call with false carries the same last two arguments as the one with true from OnShow.
void TavrinDebugMenuManager::RequestInputBlocked(bool wantBlocked) {
    UGUIInputBlocker::RequestInputBlocked(wantBlocked, this, 0);
}
