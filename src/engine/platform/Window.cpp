#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/base/Options.h"

namespace engine {
namespace {

constexpr int MinimumSide = 320;
/// The share of the desktop that a new window may take in each direction, so that its frame and the panels still fit.
constexpr double DesktopShare = 0.9;

bool WantsDesktop() { return CurrentOptions().display == DisplayKind::Window; }

/// Left to itself SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this list.
std::string DesktopDrivers() {
    std::string drivers;
    if (SDL_getenv("DISPLAY")) drivers += "x11,";
    if (SDL_getenv("WAYLAND_DISPLAY")) drivers += "wayland,";
    return drivers + "kmsdrm";
}

/// The size asked for, turned to the display's shape and shrunk to fit its free area, in points.
std::pair<int, int> FitOnDesktop(int width, int height) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return {width, height};
    if ((usable.h > usable.w) != (height > width)) std::swap(width, height);
    const double scale = std::min({1.0, usable.w * DesktopShare / width, usable.h * DesktopShare / height});
    return {std::max(MinimumSide, static_cast<int>(width * scale)),
            std::max(MinimumSide, static_cast<int>(height * scale))};
}

}  // namespace

Window::Window() : _width(CurrentOptions().width), _height(CurrentOptions().height) {
    if (CurrentOptions().display == DisplayKind::None || Open()) return;
    _failure = _hasVideo ? fmt::format("no OpenGL ES 3 window could be made ({})", SDL_GetError())
                         : fmt::format("no display was found ({})", SDL_GetError());
    Close();
}

Window::~Window() { Close(); }

bool Window::Open() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Input relates the mouse and touches to each other itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (WantsDesktop()) {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, DesktopDrivers().c_str());
    } else {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    _hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!_hasVideo) return false;

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    if (WantsDesktop()) {
        const auto [width, height] = FitOnDesktop(_width, _height);
        _handle = Create(width, height, CurrentOptions().fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    } else {
        _handle = Create(_width, _height, 0);
    }
    if (!_handle) return false;
    _context = SDL_GL_CreateContext(_handle);
    if (!_context) return false;

    if (WantsDesktop()) {
        SDL_SetWindowMinimumSize(_handle, MinimumSide, MinimumSide);
        // Adaptive where there is that, so that a late frame does not halve the rate.
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    }
    RefreshSize();
    return true;
}

void Window::Close() {
    if (_context) SDL_GL_DeleteContext(std::exchange(_context, nullptr));
    if (_handle) SDL_DestroyWindow(std::exchange(_handle, nullptr));
    if (std::exchange(_hasVideo, false)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SDL_Window* Window::Create(int width, int height, uint32_t flags) const {
    return SDL_CreateWindow(CurrentOptions().title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                            height, flags | SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

bool Window::IsOnDesktop() const { return _handle && WantsDesktop(); }

void Window::Resize(int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("A window's size must be positive");
    if (IsOnDesktop()) {
        int widthInPoints = 0;
        SDL_GetWindowSize(_handle, &widthInPoints, nullptr);
        SDL_SetWindowSize(_handle, width * widthInPoints / _width, height * widthInPoints / _width);
    } else if (_handle) {
        // An offscreen surface keeps its size for good, so the context moves to a new one.
        SDL_Window* replacement = Create(width, height, 0);
        if (!replacement) throw std::runtime_error(fmt::format("Cannot resize the display: {}", SDL_GetError()));
        SDL_GL_MakeCurrent(replacement, _context);
        SDL_DestroyWindow(std::exchange(_handle, replacement));
    }
    _width = width;
    _height = height;
    RefreshSize();
}

bool Window::IsFullscreen() const {
    return IsOnDesktop() && (SDL_GetWindowFlags(_handle) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SetFullscreen(bool fullscreen) {
    if (!IsOnDesktop() || fullscreen == IsFullscreen()) return;
    if (SDL_SetWindowFullscreen(_handle, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(fmt::format("Cannot {} full screen: {}", fullscreen ? "go" : "leave", SDL_GetError()));
    }
    RefreshSize();
}

void Window::RefreshSize() {
    if (!_handle) return;
    SDL_GL_GetDrawableSize(_handle, &_width, &_height);
    _width = std::max(_width, 1);
    _height = std::max(_height, 1);
}

}  // namespace engine
