/*
 * Runs the input steps of a frame in order: polls devices, notices a resize, handles queued window
 * events, then updates rumble.
 */
#include "engine/platform/Platform.h"

#include "engine/base/Global.h"
#include "engine/platform/InputDevices.h"
#include "engine/platform/InputState.h"

namespace engine {

void Platform::ReadInput() {
    Global<InputDevices>().Poll();
    NoticeResize();
    for (const WindowEvent event : Global<InputState>().BeginFrame()) HandleWindowEvent(event);
    UpdateVibrator();
}

}  // namespace engine
