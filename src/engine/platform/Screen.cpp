/*
 * Answers questions about the screen from Display's size and keeps the state that the size does
 * not tell. NoticeResize compares the current size with the last one announced and raises the
 * event when they differ. The orientation is a stored wish: setting one may turn the window, while
 * HeldOrientation goes by the shape alone.
 */
#include "engine/platform/Screen.h"

#include <SDL.h>

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/platform/Display.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

struct ScreenState {
    Vector2 announcedSize = Screen::Size();
    Event<> onResized;
    ScreenOrientation orientation = ScreenOrientation::AutoRotation;
};

bool IsLandscape() { return Screen::Width() > Screen::Height(); }

}  // namespace

void Platform::NoticeResize() {
    Global<Window>().RefreshSize();
    ScreenState& state = Global<ScreenState>();
    // The new size is stored before the event goes out, so one change is announced once.
    if (std::exchange(state.announcedSize, Screen::Size()) != Screen::Size()) Guarded(nullptr, state.onResized);
}

namespace Screen {

int Width() { return Display::Width(); }
int Height() { return Display::Height(); }
Vector2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }

Event<>& OnResized() { return Global<ScreenState>().onResized; }

DeviceOrientation HeldOrientation() {
    return IsLandscape() ? DeviceOrientation::LandscapeLeft : DeviceOrientation::Portrait;
}

ScreenOrientation Orientation() { return Global<ScreenState>().orientation; }

void SetOrientation(ScreenOrientation orientation) {
    Global<ScreenState>().orientation = orientation;
    if (orientation == ScreenOrientation::AutoRotation) return;
    const bool wantLandscape =
        orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
    // A 720 by 1280 window locked to landscape becomes 1280 by 720; one that already fits is left
    // alone.
    if (wantLandscape != IsLandscape()) Display::Resize(Height(), Width());
}

void SetSleepTimeout(int timeout) {
    if (!Global<Window>().IsOnDesktop()) return;
    if (timeout == NeverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace Screen
}  // namespace engine
