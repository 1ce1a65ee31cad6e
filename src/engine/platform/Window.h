/// The SDL window and GL context behind Display.
#pragma once

#include <cstdint>
#include <string>

struct SDL_Window;

namespace engine {

/// Reached through Global<Window>(). When headless it is only a size.
class Window {
public:
    Window();
    Window(const Window&) = delete;
    ~Window();

    /// None when headless or failed.
    SDL_Window* Handle() const { return _handle; }
    /// A person can see it: it is neither headless nor offscreen.
    bool IsOnDesktop() const;
    const std::string& Failure() const { return _failure; }

    int Width() const { return _width; }
    int Height() const { return _height; }
    void Resize(int width, int height);
    /// Takes up a size that the user or the system has given it.
    void RefreshSize();

    /// Whether a window on the desktop covers its whole display.
    bool IsFullscreen() const;
    /// Covers the display, or goes back to the size and place it had. Only a window on the desktop changes.
    void SetFullscreen(bool fullscreen);

private:
    bool Open();
    void Close();
    SDL_Window* Create(int width, int height, uint32_t flags) const;

    SDL_Window* _handle = nullptr;
    void* _context = nullptr;
    bool _hasVideo = false;
    int _width = 0;
    int _height = 0;
    std::string _failure;
};

}  // namespace engine
