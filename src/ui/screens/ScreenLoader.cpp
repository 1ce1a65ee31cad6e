/*
 * Copies screen templates under the screen manager's object and registers the copies, spread over
 * frames to avoid one long stall. Starting only resets the counters; the frame callback then
 * handles one list entry at a time. The frame after the last entry closes the registration, tells
 * the screens that all are present, and shows the first one.
 */
#include "ui/screens/ScreenLoader.h"

#include "engine/reflection/Type.h"
#include "ui/screens/ScreenFacade.h"

using namespace engine;

void ScreenLoaderInfo::Describe(Type<ScreenLoaderInfo>& type) {
    type.Field("screenBase", &ScreenLoaderInfo::screenBase)
        .Field("immediatelyShowOnLoad", &ScreenLoaderInfo::immediatelyShowOnLoad);
}

void ScreenLoader::Describe(Type<ScreenLoader>& type) {
    type.Base<InitialisationObject>()
        .Field("dontDestroyOnLoad", &ScreenLoader::dontDestroyOnLoad)
        .Field("screensToLoad", &ScreenLoader::screensToLoad);
}

void ScreenLoader::OnWake() {
    if (dontDestroyOnLoad) Owner()->KeepAcrossScenes();
    InitialisationObject::OnWake();
}

void ScreenLoader::startInitialising() {
    _currentState = InitialisationState::INITIALISING;
    LoadScreens();
}

void ScreenLoader::LoadScreens() {
    _currentScreenLoad = 0;
    _isLoading = true;
    _numScreensToLoad = static_cast<int>(screensToLoad.size());
}

void ScreenLoader::OnFrame() {
    if (!_isLoading) return;
    const Ref<ScreenFacade> facade = Facades<ScreenFacade>::Instance();
    // The index is zero for a single frame of a load, so the job begins once. An empty list begins
    // and ends it in the same frame.
    if (_currentScreenLoad == 0) facade->BeginRegisteringScreens();
    if (_currentScreenLoad >= _numScreensToLoad) return FinishLoading();

    // The index advances even when the entry has no template, so a null entry costs a frame but
    // cannot hold up the load.
    if (const Ref<ScreenBase> original = screensToLoad[_currentScreenLoad++].screenBase) {
        const Ref<SceneObject> copy = Instantiate(original->Owner(), facade->Owner());
        copy->SetName(original->Owner()->Name());
        Guarded(copy, [&] { facade->RegisterScreen(copy->GetComponent<ScreenBase>()); });
        copy->SetActive(false);
    }
}

void ScreenLoader::FinishLoading() {
    const Ref<ScreenFacade> facade = Facades<ScreenFacade>::Instance();
    facade->EndRegisteringScreens();
    Ref<ScreenBase> first;
    for (const ScreenLoaderInfo& info : screensToLoad) {
        // Screens are registered under their class's name but looked up here by the template
        // object's name, so the two must match or the screen is skipped.
        const Ref<ScreenBase> screen = info.screenBase ? facade->FindScreen(info.screenBase->Owner()->Name()) : nullptr;
        if (!screen) continue;
        Guarded(screen, [&] { screen->OnAllScreensLoaded(); });
        // Only the first flagged screen in list order is shown; later flags have no effect.
        if (info.immediatelyShowOnLoad && !first) first = screen;
    }
    Guarded(first, [&] { facade->ShowFirstScreen(first); });
    _isLoading = false;
    _currentState = InitialisationState::FINISHED;
}
