/// The window and its OpenGL ES 3 context, opened on first use as CurrentOptions() says.
#pragma once

#include <string>

/// Touch it before making any global that holds GL objects, so that the context outlives them.
namespace engine::Display {

/// True when a context is current. False when headless, or when the window could not be opened.
bool CanDraw();
/// Why the window could not be opened; empty when nothing went wrong.
const std::string& Failure();

/// The default framebuffer's size in pixels. It has 24 bits of depth and 8 of stencil, and no multisampling.
int Width();
int Height();
/// Changes the size of the window, or of the imagined screen when headless.
void Resize(int width, int height);

/// A message box on the desktop, for a problem that ends the program before its window could tell of it. Its text is
/// wrapped to fit a small screen. It waits for the user, or until the program is asked to quit (see Application);
/// without a desktop it does nothing.
void ShowProblem(const std::string& title, const std::string& text);

/// Shows what was drawn. Read pixels back before calling it.
void Present();
/// Sleeps until the next frame is due at the target frame rate, and for as long as the application is paused.
/// The main loop calls it after each frame.
void WaitForNextFrame();

}  // namespace engine::Display
