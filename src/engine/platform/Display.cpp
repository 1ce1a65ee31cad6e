#include "engine/platform/Display.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/base/Global.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"

namespace engine::Display {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int DefaultFrameRate = 60;
constexpr std::chrono::milliseconds PausedPollInterval(50);

struct Pacing {
    SteadyClock::time_point frameDue;
};

}  // namespace

bool CanDraw() { return Global<Window>().Handle() != nullptr; }
const std::string& Failure() { return Global<Window>().Failure(); }

int Width() { return Global<Window>().Width(); }
int Height() { return Global<Window>().Height(); }
void Resize(int width, int height) { Global<Window>().Resize(width, height); }

void SetTitle(const std::string& title) {
    if (CanDraw()) SDL_SetWindowTitle(Global<Window>().Handle(), title.c_str());
}

void ShowProblem(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

void Present() {
    if (CanDraw()) SDL_GL_SwapWindow(Global<Window>().Handle());
}

void WaitForNextFrame() {
    while (Application::IsPaused() && !Application::IsQuitRequested()) {
        std::this_thread::sleep_for(PausedPollInterval);
        Platform::ReadInput();
    }

    const int rate = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : DefaultFrameRate;
    const auto period = SteadyClock::duration(std::chrono::seconds(1)) / rate;
    // Deadlines follow each other, so oversleeping does not add up; time lost to a slow frame is not made good.
    auto& frameDue = Global<Pacing>().frameDue;
    frameDue = std::max(frameDue + period, SteadyClock::now());
    std::this_thread::sleep_until(frameDue);
}

}  // namespace engine::Display

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded: once it is unloaded, the memory it holds for good would count as leaked.
extern "C" int dlclose(void*) { return 0; }
#endif
