#include "engine/Engine.h"

#include "engine/RegisterEngine.h"
#include "engine/assets/ResourceCache.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Folders.h"
#include "engine/storage/ProfileLock.h"

namespace engine {

Engine::Engine(Options options, const std::function<void(Registry&)>& registerGame) {
    ResetGlobals();
    Global<Options>() = std::move(options);
    // Before anything can read the store: a second copy on the same folder would write over this one's progress.
    if (!CurrentOptions().dataFolder.empty()) Global<ProfileLock>().Take(Folders::Data());
    Registry& registry = Global<Registry>();
    RegisterEngine(registry);
    if (registerGame) registerGame(registry);
    registry.RunHooks(LoadHook::CodeLoaded);
}

Engine::~Engine() {
    Lifecycle& lifecycle = Global<Lifecycle>();
    lifecycle.Quit();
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
