#include "engine/platform/Display.h"

#include <SDL.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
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
/// The desktop's box does not wrap its text: lines of this many characters keep it inside an 800x480 screen.
constexpr size_t ProblemLineLength = 64;

struct Pacing {
    SteadyClock::time_point frameDue;
};

/// Breaks lines at spaces, and a word longer than a line, such as a path, wherever it must.
std::string Wrapped(std::string_view text, size_t length) {
    std::string wrapped;
    size_t column = 0;
    const auto isContinuation = [](char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; };
    for (size_t i = 0; i < text.size(); ++i) {
        const char byte = text[i];
        if (byte == '\n') column = 0;
        if (isContinuation(byte) || byte == '\n') {
            wrapped += byte;
            continue;
        }
        if (byte == ' ') {
            const size_t wordEnd = std::min(text.find_first_of(" \n", i + 1), text.size());
            const size_t word = wordEnd - i - 1;
            if (column + 1 + word > length && word <= length) {
                wrapped += '\n';
                column = 0;
                continue;
            }
        } else if (column >= length) {
            wrapped += '\n';
            column = 0;
        }
        wrapped += byte;
        ++column;
    }
    return wrapped;
}

}  // namespace

bool CanDraw() { return Global<Window>().Handle() != nullptr; }
const std::string& Failure() { return Global<Window>().Failure(); }

int Width() { return Global<Window>().Width(); }
int Height() { return Global<Window>().Height(); }
void Resize(int width, int height) { Global<Window>().Resize(width, height); }

void ShowProblem(const std::string& title, const std::string& text) {
    // The box keeps to its own loop until its button is pressed. Shown by a process of its own, it is closed as soon
    // as the game is asked to quit, and goes with the game if that is killed.
    const pid_t game = getpid();
    const pid_t box = fork();
    if (box < 0) return;
    if (box == 0) {
        // SDL may show the box from a process of its own again: the group holds them all.
        setpgid(0, 0);
        for (const int number : {SIGINT, SIGHUP}) std::signal(number, SIG_DFL);
        std::signal(SIGTERM, [](int) { kill(0, SIGKILL); });
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != game) kill(0, SIGKILL);
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Wrapped(text, ProblemLineLength).c_str(),
                                 nullptr);
        _exit(0);
    }
    setpgid(box, box);  // whichever of the two comes first
    while (waitpid(box, nullptr, WNOHANG) == 0) {
        if (Application::IsQuitRequested()) kill(-box, SIGKILL);
        std::this_thread::sleep_for(PausedPollInterval);
    }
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
    // A clock set back, as a time shim does, must not hold a frame for as long as it went back.
    const auto now = SteadyClock::now();
    frameDue = std::clamp(frameDue + period, now, now + period);
    std::this_thread::sleep_until(frameDue);
}

}  // namespace engine::Display

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded: once it is unloaded, the memory it holds for good would count as leaked.
extern "C" int dlclose(void*) { return 0; }
#endif
