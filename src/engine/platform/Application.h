/// The running program: quitting, pausing, frame rate, and its dealings with the desktop.
#pragma once

#include <string>

#include "engine/base/Event.h"

namespace engine::Application {

/// Asks the main loop to end after this frame. Closing the window does the same.
void Quit();
bool IsQuitRequested();
/// Makes SIGINT, SIGTERM and SIGHUP (the terminal closing) ask to quit. Another signal, a second or more after the
/// first, ends the process at once.
void QuitOnSignals();

/// Paused means minimised or in the background. Inject a WindowEvent to bring these about in a test.
bool IsPaused();
Event<bool>& OnPauseChanged();
Event<bool>& OnFocusChanged();

/// Frames a second; 0 or less means the default of 60.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

/// Opens an http, https or mailto link in the user's own program, and refuses any other with a warning.
void OpenUrl(const std::string& url);
/// Raised for each link that is accepted. Without a window nothing else happens.
Event<const std::string&>& OnOpenUrl();

/// Puts a text on the desktop's clipboard. Without a window nothing happens.
void SetClipboardText(const std::string& text);

}  // namespace engine::Application
