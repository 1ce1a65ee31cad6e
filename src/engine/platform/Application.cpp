/*
 * Holds the program's quit, pause, focus and frame rate state in one global object and raises
 * events when it changes. Window events change it directly. A signal only leaves a flag, which
 * becomes a request to quit when the main loop next asks.
 */
#include "engine/platform/Application.h"

#include <SDL.h>

#include <time.h>

#include <atomic>
#include <csignal>

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

// A handler can safely touch nothing else.
volatile std::sig_atomic_t wasSignalled = 0;
std::atomic<long> firstSignalMilliseconds{-1};  // on the monotonic clock
// With a lock inside, the handler could wait forever for the very thread it interrupted.
static_assert(std::atomic<long>::is_always_lock_free);

/// The first signal asks to quit. A signal within a second of it is the same request sent twice (`timeout` sends one
/// to the process and one to its group); a later one ends the process at once.
void OnQuitSignal(int number) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long milliseconds = now.tv_sec * 1000 + now.tv_nsec / 1'000'000;
    long first = -1;
    // Only one signal can replace the -1, even if another interrupts this handler. The others get
    // the stored time in first: after one at 5000, a signal at 5400 is ignored and one at 6200
    // ends the process.
    if (firstSignalMilliseconds.compare_exchange_strong(first, milliseconds)) {
        wasSignalled = 1;
        return;
    }
    if (milliseconds - first < 1000) return;
    std::signal(number, SIG_DFL);
    // The signal is blocked while its own handler runs, so the default action strikes on return.
    std::raise(number);
}

struct ApplicationState {
    bool isQuitRequested = false;
    bool isPaused = false;
    bool hasFocus = true;
    int targetFrameRate = -1;
    Event<bool> onPauseChanged;
    Event<bool> onFocusChanged;
    Event<const std::string&> onOpenUrl;
};

ApplicationState& State() { return Global<ApplicationState>(); }

void Change(bool& flag, bool value, const Event<bool>& onChanged) {
    // The flag is set before the event is raised, so listeners read the new state; a repeated
    // value raises nothing.
    if (std::exchange(flag, value) != value) Guarded(nullptr, [&] { onChanged(value); });
}

}  // namespace

void Platform::HandleWindowEvent(WindowEvent event) {
    ApplicationState& state = State();
    switch (event) {
        case WindowEvent::Close: return Application::Quit();
        case WindowEvent::Minimise: return Change(state.isPaused, true, state.onPauseChanged);
        case WindowEvent::Restore: return Change(state.isPaused, false, state.onPauseChanged);
        case WindowEvent::LoseFocus: return Change(state.hasFocus, false, state.onFocusChanged);
        case WindowEvent::GainFocus: return Change(state.hasFocus, true, state.onFocusChanged);
    }
}

namespace Application {

void Quit() { State().isQuitRequested = true; }

bool IsQuitRequested() {
    if (wasSignalled) {
        // Once passed on, the request lives in the state, and later calls still answer true.
        wasSignalled = 0;
        Quit();
    }
    return State().isQuitRequested;
}

void QuitOnSignals() {
    // Forgets an earlier signal, so that the next one counts as the first again.
    firstSignalMilliseconds = -1;
    struct sigaction action = {};
    action.sa_handler = OnQuitSignal;
    // System calls that a signal interrupts are resumed where possible instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaction(number, &action, nullptr);
}

bool IsPaused() { return State().isPaused; }
Event<bool>& OnPauseChanged() { return State().onPauseChanged; }
Event<bool>& OnFocusChanged() { return State().onFocusChanged; }

int TargetFrameRate() { return State().targetFrameRate; }
void SetTargetFrameRate(int rate) { State().targetFrameRate = rate; }

void OpenUrl(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://") && !url.starts_with("mailto:")) {
        Log::Warning("Refusing to open the link " + url);
        return;
    }
    State().onOpenUrl(url);
    if (Global<Window>().IsOnDesktop() && SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
    }
}

Event<const std::string&>& OnOpenUrl() { return State().onOpenUrl; }

void SetClipboardText(const std::string& text) {
    if (Global<Window>().IsOnDesktop()) SDL_SetClipboardText(text.c_str());
}

}  // namespace Application
}  // namespace engine
