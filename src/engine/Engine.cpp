#include "engine/Engine.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/RegisterEngine.h"
#include "engine/assets/ResourceCache.h"
#include "engine/base/Log.h"
#include "engine/gui/immediate/ImmediateGui.h"
#include "engine/platform/Application.h"
#include "engine/platform/Display.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Folders.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/ProfileLock.h"

namespace engine {
namespace {

/// While start-up waits for the store: the window says why, and a quit ends the wait.
bool ShowStoreWait(KeyValueStore::SaveTrouble trouble, float secondsLeft) {
    Gui::ShowNotice(fmt::format(
        "Waiting for your saved game: {}.\n\nIf that has not passed in {} s, the game starts without it, and will "
        "not save this run's progress.",
        trouble == KeyValueStore::SaveTrouble::Locked ? "another program is using it"
                                                      : "it cannot be written, as when the disk is full",
        std::ceil(secondsLeft)));
    return !Application::IsQuitRequested();
}

}  // namespace

Engine::Engine(Options options, const std::function<void(Registry&)>& registerGame) {
    ResetGlobals();
    Global<Options>() = std::move(options);
    // Before anything can read the store: a second copy on the same folder would write over this one's progress.
    const bool hasFolder = !CurrentOptions().dataFolder.empty();
    if (hasFolder) {
        if (const auto warning = ProfileLock::Held()->Take(Folders::Data())) Log::Warning(*warning);
    }
    // A window opens at once, and before the store, which start-up may wait for: the player then sees why, and may
    // quit.
    const bool isSeen = CurrentOptions().display == DisplayKind::Window && Display::CanDraw();
    Registry& registry = Global<Registry>();
    RegisterEngine(registry);
    if (registerGame) registerGame(registry);
    if (hasFolder && isSeen) KeyValueStore::Open(ShowStoreWait);
    registry.RunHooks(LoadHook::CodeLoaded);
}

Engine::~Engine() {
    Lifecycle& lifecycle = Global<Lifecycle>();
    lifecycle.Quit();
    KeyValueStore::Close();  // while the log still has every listener, to tell what the last save met
    lifecycle.EndQuit();
    lifecycle.DestroyScene(true);
    lifecycle.EndFrame();
    Global<ResourceCache>().Clear();  // while the devices that hold its textures and sounds are still there
    ResetGlobals();
}

bool Engine::Start(std::string_view firstScene) {
    Global<Registry>().RunHooks(LoadHook::BeforeFirstScene);
    for (const Ref<SceneObject> root : SceneRoots()) root->KeepAcrossScenes();
    if (!firstScene.empty() && !Scenes::Load(firstScene)) return false;
    Global<Registry>().RunHooks(LoadHook::AfterFirstScene);
    return true;
}

void Engine::Step(double seconds) { Frame::Run(seconds); }

}  // namespace engine
