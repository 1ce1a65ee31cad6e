#include "engine/platform/Screen.h"

#include <SDL.h>

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/platform/Display.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

constexpr float DefaultDpi = 96;

struct ScreenState {
    Vector2 announcedSize = Screen::Size();
    Event<> onResized;
    ScreenOrientation orientation = ScreenOrientation::AutoRotation;
    int sleepTimeout = Screen::SystemSleepSetting;
};

bool IsLandscape() { return Screen::Width() > Screen::Height(); }

}  // namespace

void Platform::NoticeResize() {
    Global<Window>().RefreshSize();
    ScreenState& state = Global<ScreenState>();
    if (std::exchange(state.announcedSize, Screen::Size()) != Screen::Size()) Guarded(nullptr, state.onResized);
}

namespace Screen {

int Width() { return Display::Width(); }
int Height() { return Display::Height(); }
Vector2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }

float Dpi() {
    const Window& window = Global<Window>();
    float dpi = 0;
    if (window.IsOnDesktop()) SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.Handle()), &dpi, nullptr, nullptr);
    return dpi > 0 ? dpi : DefaultDpi;
}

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
    if (wantLandscape != IsLandscape()) Display::Resize(Height(), Width());
}

int SleepTimeout() { return Global<ScreenState>().sleepTimeout; }

void SetSleepTimeout(int timeout) {
    Global<ScreenState>().sleepTimeout = timeout;
    if (!Global<Window>().IsOnDesktop()) return;
    if (timeout == NeverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace Screen
}  // namespace engine
