/*
 * Hooks Platform::ReadInput into the frame's input phase, and passes the application's pause and
 * focus changes on to the scene's events.
 */
#include "engine/platform/RegisterPlatform.h"

#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/scene/AppEvents.h"
#include "engine/scene/Frame.h"

namespace engine {

void RegisterPlatform() {
    Frame::On(FramePhase::Input).Add(&Platform::ReadInput);
    Application::OnPauseChanged().Add(&AppEvents::Pause);
    Application::OnFocusChanged().Add(&AppEvents::Focus);
}

}  // namespace engine
